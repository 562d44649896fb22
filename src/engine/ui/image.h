// A sprite that fills its rectangle, nine-sliced when it has a border; without a sprite, plain colour.
// Main thread only.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace vantorel::engine {

// Which way the shown part grows with the fill amount. The radial ones start at twelve o'clock.
enum class FillMethod { Right, Left, Up, Down, Clockwise, CounterClockwise };

class Image : public Graphic {
 public:
  // A sprite with this many pixels per unit has one nominal pixel to a layout unit.
  static constexpr float ReferencePixelsPerUnit = 100;

  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { Change(_sprite, sprite); }
  // Draws the sprite unsliced, as large as fits without distortion.
  void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }
  // Multiplies the width of a sliced sprite's border, and so the radius of its corners.
  void SetBorderScale(float scale) { Change(_borderScale, scale); }

  void SetFillMethod(FillMethod method) { Change(_fillMethod, method); }
  // The share that is shown, from 0 to 1.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }

  // The sprite's own size.
  Vector2 PreferredSize() override;
  void SetNativeSize() { GetRect().SetSize(PreferredSize()); }
  const Sprite* MeshSprite() const override { return _sprite; }

 protected:
  void PopulateMesh(Mesh& mesh) override;

 private:
  const Sprite* _sprite = nullptr;
  bool _preserveAspect = false;
  float _borderScale = 1;
  FillMethod _fillMethod = FillMethod::Right;
  float _fillAmount = 1;
};

}  // namespace vantorel::engine
