// A nine-sliced sprite that is filled along a direction, so that a bar with rounded ends keeps its ends
// undistorted while it grows: the corners and edges keep their size, the middle stretches, and the cells are
// cut where the fill amount falls. Without a sprite it is the plain rectangle of a graphic. Main thread only.
//
// Sprites here are never trimmed when they are packed, so a sprite has no padding, and its texture
// coordinates run over the sprite itself (see engine/render/sprite.h).
#pragma once

#include <cstdint>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace vantorel::widgets {

class SlicedFilledImage final : public engine::Graphic {
 public:
  // Right grows from the left edge, Left from the right edge, Up from the bottom, Down from the top.
  enum class FillDirection : int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

  // The least fill amount that draws anything.
  static constexpr float MinimumFill = 0.001f;

  const engine::Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const engine::Sprite* sprite);
  // Drawn instead of the sprite while it is set. Getting it gives the sprite that is drawn.
  const engine::Sprite* OverrideSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
  void SetOverrideSprite(const engine::Sprite* sprite);

  FillDirection GetFillDirection() const { return _fillDirection; }
  void SetFillDirection(FillDirection direction) { Change(_fillDirection, direction); }
  // From 0 to 1; other values are clamped.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { Change(_fillAmount, engine::Clamp01(amount)); }
  // Whether the middle cell of a sliced sprite is drawn.
  bool FillCenter() const { return _fillCenter; }
  void SetFillCenter(bool fillCenter) { Change(_fillCenter, fillCenter); }
  // Above 1 the borders grow thinner, below 1 thicker. At least 0.01. It redraws nothing by itself.
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier) {
    _pixelsPerUnitMultiplier = std::max(multiplier, 0.01f);
  }
  // Sprite pixels to a layout unit.
  float PixelsPerUnit() const;
  bool HasBorder() const;

  // The least opacity at which a point counts as a hit; 0 or less makes the whole rectangle hit, and above 1
  // nothing does.
  float AlphaHitTestMinimumThreshold() const { return _alphaHitTestMinimumThreshold; }
  void SetAlphaHitTestMinimumThreshold(float threshold) { _alphaHitTestMinimumThreshold = threshold; }

  // Whether it waits for its sprite's first texture, to be drawn again then.
  bool IsTracked() const { return _tracked; }

  // The sum of the borders, which a layout gives it.
  engine::Vector2 PreferredSize() override;
  bool IsHitAt(engine::Vector2 screenPoint) const override;
  const engine::Sprite* MeshSprite() const override { return OverrideSprite(); }

 protected:
  void PopulateMesh(engine::Mesh& mesh) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Borders in layout units, scaled down where the two of an axis do not fit in `rect`.
  engine::SpriteBorder AdjustedBorders(const engine::Rect& rect) const;
  void AddSliced(engine::Mesh& mesh, const engine::Rect& rect, const engine::Sprite& sprite) const;
  void AddQuad(engine::Mesh& mesh, engine::Rect quad, engine::Rect uv, float fill) const;

  void TrackSprite();
  void Untrack();
  static void OnSpriteAvailable(const engine::Sprite& sprite);

  const engine::Sprite* _sprite = nullptr;
  FillDirection _fillDirection = FillDirection::Right;
  float _fillAmount = 1;
  bool _fillCenter = true;
  float _pixelsPerUnitMultiplier = 1;
  const engine::Sprite* _overrideSprite = nullptr;
  float _alphaHitTestMinimumThreshold = 0;
  bool _tracked = false;
};

}  // namespace vantorel::widgets
