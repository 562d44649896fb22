// A progress that the fill image's own copy of its material draws, such as a locked item that reveals itself
// from the bottom up. The widget writes two properties of the copy:
//   "_Progress"    the progress, 0 to 1 (the first float);
//   "_SpriteRect"  where the sprite lies in what its texture coordinates run over: left, bottom, right, top.
// See TimedFillWidget for the rest. Main thread only.
#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "widgets/progress/timed_fill_widget.h"

namespace vantorel::widgets {

class UnlockProgressWidget final : public TimedFillWidget {
 public:
  engine::Image* fillImage = nullptr;

  // The material that a designer gives the fill image: below the progress the sprite as it is, above it a
  // dark silhouette.
  static std::shared_ptr<engine::Material> RevealMaterial();

  float FillAmount();
  // The copy, made on first use.
  const std::shared_ptr<engine::Material>& FillImageMaterial();
  void SetSprite(const engine::Sprite* sprite);

 private:
  float CurrentProgress() override { return FillAmount(); }
  void DrawProgress(float progress) override;
  void WriteSpriteRect();

  std::shared_ptr<engine::Material> _fillImageMaterial;
};

}  // namespace vantorel::widgets
