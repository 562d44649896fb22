/*
 * Holds a scene's enabled renderers unsorted, and for each drawing collects those in view, sorts
 * them and lets them draw. DrawFrame begins the list once and then appends the game scene and the
 * system layer, in that order.
 */
#include "engine/render/stage.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"

namespace vantorel::engine {

void Stage::Add(Renderer& renderer) {
  // The serial outlives disabling, so a renderer that is enabled again keeps its place among equal
  // orders.
  if (renderer._serial == 0) renderer._serial = ++_lastSerial;
  renderer._slot = _renderers.size();
  _renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
  // The last entry fills the gap and learns its new slot, which makes removal cheap at any length.
  // It also works when the renderer is itself the last.
  _renderers[renderer._slot] = _renderers.back();
  _renderers[renderer._slot]->_slot = renderer._slot;
  _renderers.pop_back();
}

void Stage::Draw(DrawList& list) {
  if (const Camera* camera = GetCamera()) DrawWorld(list, *camera);
  OnDrawOverlay.Raise(list);
}

void Stage::DrawWorld(DrawList& list, const Camera& camera) {
  const Rect view = camera.View();
  _visible.clear();
  for (const Renderer* renderer : _renderers) {
    if (!renderer->drawnByCamera) continue;
    const Bounds bounds = renderer->DrawnBounds();
    if (!view.Overlaps({bounds.Min(), bounds.Max()})) continue;
    // The sorting order fills the upper half and the serial the lower, so one comparison does
    // both: order 1 with serial 2 comes after order 0 with serial 9.
    _visible.push_back({int64_t{renderer->sortingOrder} << 32 | renderer->_serial, renderer});
  }
  std::ranges::sort(_visible, [](const Visible& a, const Visible& b) { return a.order < b.order; });

  const Affine worldToScreen = camera.WorldToScreen();
  for (const Visible& visible : _visible) visible.renderer->Draw(list, worldToScreen);
}

void DrawFrame(Runtime& runtime, DrawList& list) {
  Atlas::Instance().Trim();
  const Camera* camera = runtime.Game().Service<Stage>().GetCamera();
  list.Begin(Screen::Size(), camera ? camera->backgroundColor : Color::Black());
  for (Scene* scene : {&runtime.Game(), &runtime.SystemLayer()}) {
    Guarded("drawing", [&] { scene->Service<Stage>().Draw(list); });
  }
}

}  // namespace vantorel::engine
