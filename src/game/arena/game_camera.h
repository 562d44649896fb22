#pragma once

#include "engine/render/camera.h"
#include "game/namespaces.h"

namespace voravelle {

// Moves the camera on the same object, and keeps its view inside the arena.
class GameCamera : public engine::Component {
 public:
  // How far the view may reach past the arena's edge, in world units.
  float borderOffset = 1.5f;

  engine::Camera& GetCamera() const { return *_camera; }

  void SetLevelBounds(const engine::Bounds& bounds) { _levelBounds = bounds; }
  // As near to `target` as the present size of the view allows. A view wider than the arena is centred.
  void SetTargetPosition(engine::Vector2 target);
  // Half the view's height, in world units.
  void SetOrtographicSize(float size) { _camera->orthographicSize = size; }

 private:
  void Awake() override;

  engine::Camera* _camera = nullptr;
  engine::Bounds _levelBounds{{100, 100}, {25, 25}};
};

}  // namespace voravelle
