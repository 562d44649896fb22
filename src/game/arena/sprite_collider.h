#pragma once

#include <memory>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "game/collision/circle_collider.h"

namespace voravelle {

// A collider at the renderer's place, as wide as the longer side of what it draws at this moment.
inline std::shared_ptr<CircleCollider> CreateColliderAround(const engine::SpriteRenderer& renderer,
                                                            bool isTrigger, ICollisionListener& listener,
                                                            int layer) {
  const engine::Vector2 extents = renderer.DrawnBounds().extents;
  auto collider = CircleCollider::Create(renderer.GetTransform().Position(), std::max(extents.x, extents.y),
                                         isTrigger, &listener);
  collider->SetLayer(layer);
  return collider;
}

}  // namespace voravelle
