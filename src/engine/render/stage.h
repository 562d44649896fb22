// What one scene shows, as `scene.Service<Stage>()`, and the drawing of a whole frame. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace vantorel::engine {

class Camera;
class DrawList;
class Renderer;
class Runtime;

class Stage final : public SceneService {
 public:
  Camera* GetCamera() const { return _cameras.empty() ? nullptr : _cameras.back(); }

  // The renderers that the camera sees, in their order, and then the overlay.
  void Draw(DrawList& list);

  // For what lies over the scene's world in screen points: its canvases. Raised also while the game is
  // paused.
  Event<DrawList&> OnDrawOverlay;

 private:
  friend class Camera;
  friend class Renderer;

  struct Visible {
    int64_t order;
    const Renderer* renderer;
  };

  void Add(Camera& camera) { _cameras.push_back(&camera); }
  void Remove(Camera& camera) { std::erase(_cameras, &camera); }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void DrawWorld(DrawList& list, const Camera& camera);

  std::vector<Camera*> _cameras;
  // In no order: only what is in view gets sorted, once a frame.
  std::vector<Renderer*> _renderers;
  std::vector<Visible> _visible;
  uint32_t _lastSerial = 0;
};

// Fills the list with the game scene and, above it, the system layer. It is valid until the next call.
void DrawFrame(Runtime& runtime, DrawList& list);

}  // namespace vantorel::engine
