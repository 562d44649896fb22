// Draws a Renderer, such as a particle system, at this place in a canvas's order and not through the camera.
// The renderer is on the same object or below it, so its units are layout units. Main thread only.
#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace vantorel::engine {

class RendererGraphic final : public Graphic {
 public:
  explicit RendererGraphic(Renderer& renderer) : _renderer(renderer) { renderer.drawnByCamera = false; }

  // A renderer has colours of its own: a group above it hides it at alpha 0, but does not fade it.
  void Draw(DrawList& list, const Affine&, Color) const override {
    if (_renderer && _renderer->IsActiveAndEnabled()) _renderer->Draw(list, {});
  }

 private:
  Handle<Renderer> _renderer;
};

}  // namespace vantorel::engine
