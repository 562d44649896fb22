/*
 * Clamps each axis of the camera's position by itself, from the level bounds and the current view
 * size.
 */
#include "game/arena/game_camera.h"

#include "engine/scene/scene_object.h"

namespace voravelle {

using namespace engine;

void GameCamera::Awake() { _camera = Object().GetComponent<Camera>(); }

void GameCamera::SetTargetPosition(Vector2 target) {
  const Vector2 halfView = Vector2{_camera->Aspect(), 1} * _camera->orthographicSize;
  // With extents of 25, a half view of 10 and an offset of 1.5, the centre may move 16.5 each way.
  const Vector2 leeway = _levelBounds.extents - halfView + borderOffset;
  for (int axis : {0, 1}) {
    const float reach = std::max(leeway[axis], 0.0f);
    target[axis] = Clamp(target[axis], _levelBounds.center[axis] - reach, _levelBounds.center[axis] + reach);
  }
  GetTransform().SetPosition(target);
}

}  // namespace voravelle
