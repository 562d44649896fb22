#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantorel::engine {

// An upright orthographic view that fills the screen, centred on its object. A scene is seen through the
// camera that was enabled last; without one, only its canvases show.
class Camera final : public Component {
 public:
  // Half the view's height, in world units.
  float orthographicSize = 5;
  Color backgroundColor = Color::Black();

  // The game scene's camera, or null.
  static Camera* Main();

  // Width over height.
  float Aspect() const;
  // The part of the world that shows.
  Rect View() const;
  Affine WorldToScreen() const;
  Vector2 WorldToScreenPoint(Vector2 world) const { return WorldToScreen().MapPoint(world); }
  Vector2 ScreenToWorldPoint(Vector2 screen) const { return WorldToScreen().UnmapPoint(screen); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vantorel::engine
