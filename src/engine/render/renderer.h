// The base of the components that show something in the world, through the scene's camera.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantorel::engine {

class DrawList;

class Renderer : public Component {
 public:
  // Higher is drawn later; equal orders are drawn in the order in which the renderers woke. Changing it
  // costs nothing.
  int sortingOrder = 0;
  // Off for one that lies in a canvas, which then calls Draw itself.
  bool drawnByCamera = true;

  // The box around all that is drawn, in the world.
  virtual Bounds DrawnBounds() const = 0;
  virtual void Draw(DrawList& list, const Affine& worldToScreen) const = 0;

 protected:
  // A subclass that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;

  Bounds ToWorld(const Rect& local) const;

 private:
  friend class Stage;

  // The place in the stage's list while enabled.
  size_t _slot = 0;
  uint32_t _serial = 0;
};

}  // namespace vantorel::engine
