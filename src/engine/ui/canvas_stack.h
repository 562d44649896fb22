// The canvases of one scene, `scene.Service<CanvasStack>()`: lays them out, draws them over the scene's world
// and finds what lies under a point. Main thread only.
#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace vantorel::engine {

class Canvas;
class DrawList;
class Graphic;
class LayoutGroup;

class CanvasStack final : public SceneService {
 public:
  explicit CanvasStack(Scene& scene);

  // Brings the canvases' order and size and all layout groups up to date.
  void Arrange();
  // The topmost graphic that catches the pointer there, or null.
  Graphic* HitTest(Vector2 screenPoint) const;

  void Update() override { Arrange(); }

 private:
  friend class Canvas;
  friend class LayoutGroup;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
  void Add(LayoutGroup& layout) { _layouts.push_back(&layout); }
  void Remove(LayoutGroup& layout) { std::erase(_layouts, &layout); }
  void Sort();
  void Draw(DrawList& list);

  // From the back to the front.
  std::vector<Canvas*> _canvases;
  std::vector<LayoutGroup*> _layouts;
};

}  // namespace vantorel::engine
