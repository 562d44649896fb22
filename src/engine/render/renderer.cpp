/*
 * Keeps a renderer in its scene's stage while it is enabled, and boxes local rectangles in the
 * world.
 */
#include "engine/render/renderer.h"

#include <glm/common.hpp>

#include "engine/render/stage.h"

namespace vantorel::engine {

void Renderer::OnEnable() { GetScene().Service<Stage>().Add(*this); }

void Renderer::OnDisable() { GetScene().Service<Stage>().Remove(*this); }

Bounds Renderer::ToWorld(const Rect& local) const {
  const Affine& toWorld = GetTransform().LocalToWorld();
  // A 2 by 2 box turned by 45 degrees gets half sizes of 1.41.
  const Vector2 half = local.Size() * 0.5f;
  return {toWorld.MapPoint(local.Center()),
          glm::abs(toWorld.xAxis) * half.x + glm::abs(toWorld.yAxis) * half.y};
}

}  // namespace vantorel::engine
