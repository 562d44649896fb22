/*
 * Derives the visible part of the world and the mapping to the screen from the object's position,
 * and signs the camera on and off at its scene's Stage.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/render/stage.h"
#include "engine/scene/runtime.h"

namespace vantorel::engine {

Camera* Camera::Main() { return Runtime::Current().Game().Service<Stage>().GetCamera(); }

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

Rect Camera::View() const {
  const Vector2 half = Vector2{Aspect(), 1} * orthographicSize;
  const Vector2 center = GetTransform().Position();
  return {center - half, center + half};
}

Affine Camera::WorldToScreen() const {
  // Screen pixels to a world unit: a screen 1080 high and a size of 5 give 108.
  const float scale = Screen::Size().y / (2 * orthographicSize);
  return {{scale, 0}, {0, scale}, Screen::Size() * 0.5f - GetTransform().Position() * scale};
}

void Camera::OnEnable() { GetScene().Service<Stage>().Add(*this); }

void Camera::OnDisable() { GetScene().Service<Stage>().Remove(*this); }

}  // namespace vantorel::engine
