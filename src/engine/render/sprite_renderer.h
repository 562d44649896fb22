#pragma once

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace vantorel::engine {

// Shows a sprite with its pivot at the object's place. The fields may change at any time.
class SpriteRenderer final : public Renderer {
 public:
  explicit SpriteRenderer(const Sprite* shown = nullptr) : sprite(shown) {}

  const Sprite* sprite;
  Color color;

  // Follows the object's scale and rotation; a point without a sprite.
  Bounds DrawnBounds() const override;
  void Draw(DrawList& list, const Affine& worldToScreen) const override;
};

}  // namespace vantorel::engine
