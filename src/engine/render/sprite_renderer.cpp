/*
 * Draws one sprite through the object's transform, reading the sprite and color afresh on each
 * call, so the stage needs no word of a change.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace vantorel::engine {

Bounds SpriteRenderer::DrawnBounds() const { return ToWorld(sprite ? sprite->LocalRect() : Rect{}); }

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen) const {
  if (sprite) list.AddSprite(*sprite, worldToScreen * GetTransform().LocalToWorld(), color);
}

}  // namespace vantorel::engine
