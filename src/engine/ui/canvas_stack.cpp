/*
 * Draws a scene's canvases from back to front, and looks for the pointer's target from front to
 * back through the same object trees. Draw runs Arrange first, so that order, canvas sizes and
 * layouts are settled before the first graphic is drawn. On the way down, each branch gets its own
 * copy of the look, while the clip scope is shared by reference: once one graphic has had it
 * pushed, it holds for the graphics after it, until the object that owns the clip pops it.
 */
#include "engine/ui/canvas_stack.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace vantorel::engine {
namespace {

// A clip costs two batches, so the draw list only hears of it once something crosses its edge.
struct ClipScope {
  // In screen space, and already cut to the clips around it, so it can be pushed even when those
  // were not.
  Rect area;
  bool isPushed = false;
};

// What a branch inherits from the groups and controls above it.
struct BranchLook {
  Color tint;
  // From one screen point to another.
  Affine distortion;
};

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

void DrawGraphic(DrawList& list, Graphic& graphic, const BranchLook& look, ClipScope& clip) {
  // GetMesh comes first because it brings up to date the mesh that MeshBounds and Draw then use as
  // it stands.
  if (graphic.GetMesh().Indices().empty()) return;
  const Affine localToScreen = look.distortion * graphic.GetTransform().LocalToWorld();
  const Rect bounds = MapBounds(localToScreen, graphic.MeshBounds());
  if (!bounds.Overlaps(clip.area)) return;
  if (!clip.isPushed && !Encloses(clip.area, bounds)) {
    list.PushClip(clip.area);
    clip.isPushed = true;
  }
  graphic.Draw(list, localToScreen, look.tint);
}

void DrawBranch(DrawList& list, const SceneObject& object, BranchLook look, ClipScope& clip) {
  if (!object.IsActive()) return;
  const RectTransform* rect = RectTransform::Find(object);
  const RectTransform::Parts parts = rect ? rect->parts : RectTransform::Parts{};
  if (parts.group) look.tint.a *= Clamp01(parts.group->alpha);
  if (look.tint.a <= 0) return;
  if (parts.control) {
    const auto [tint, scale] = parts.control->CurrentLook();
    look.tint = look.tint * tint;
    // Scales about the rectangle's centre: with the centre at 100 and a scale of 0.95, a point at
    // 200 goes to 190 + 5 = 195, and 100 stays put.
    look.distortion = look.distortion * Affine{{scale, 0}, {0, scale}, rect->ScreenCenter() * (1 - scale)};
  }
  // Drawn before the object's own clip is set up, so only the clips above it bound this graphic.
  if (parts.graphic) Guarded(object.Name(), [&] { DrawGraphic(list, *parts.graphic, look, clip); });

  ClipScope inner;
  if (parts.clip) {
    const Rect own = MapBounds(look.distortion, rect->ScreenBounds());
    // Nothing has been pushed for `inner` yet, so leaving here owes no PopClip.
    if (!own.Overlaps(clip.area)) return;
    inner.area = {glm::max(own.min, clip.area.min), glm::min(own.max, clip.area.max)};
  }
  // Without a clip of its own, the object passes on its caller's scope; a push made below is then
  // the caller's to pop.
  for (const SceneObject* child : object.Children())
    DrawBranch(list, *child, look, parts.clip ? inner : clip);
  if (inner.isPushed) list.PopClip();
}

Graphic* HitBranch(const SceneObject& object, Vector2 point) {
  if (!object.IsActive()) return nullptr;
  const RectTransform* rect = RectTransform::Find(object);
  const RectTransform::Parts parts = rect ? rect->parts : RectTransform::Parts{};
  if (parts.group && !parts.group->blocksPointer) return nullptr;
  if (parts.clip && !rect->ScreenBounds().Contains(point)) return nullptr;
  // The reverse of the drawing order: the last child lies on top, and all children lie over the
  // object's own graphic.
  for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
    if (Graphic* hit = HitBranch(**child, point)) return hit;
  }
  const bool catches = parts.graphic && (parts.graphic->catchesPointer || parts.control);
  return catches && rect->ContainsScreenPoint(point) && parts.graphic->IsHitAt(point) ? parts.graphic
                                                                                      : nullptr;
}

}  // namespace

CanvasStack::CanvasStack(Scene& scene) {
  scene.Service<Stage>().OnDrawOverlay.Add([this](DrawList& list) { Draw(list); });
}

// The layouts come last, so that they work with the canvas sizes of this frame.
void CanvasStack::Arrange() {
  Sort();
  for (Canvas* canvas : _canvases) canvas->Fit();
  for (LayoutGroup* layout : _layouts) layout->Rebuild();
}

Graphic* CanvasStack::HitTest(Vector2 screenPoint) const {
  for (auto canvas = _canvases.rbegin(); canvas != _canvases.rend(); ++canvas) {
    if (Graphic* hit = HitBranch((*canvas)->Object(), screenPoint)) return hit;
  }
  return nullptr;
}

void CanvasStack::Add(Canvas& canvas) {
  _canvases.push_back(&canvas);
  Sort();
}

void CanvasStack::Sort() {
  // Sorting allocates, and is nearly never needed.
  if (std::ranges::is_sorted(_canvases, {}, &Canvas::sortingOrder)) return;
  // Must be stable: a canvas added with order 0 to the orders 0, 0, 5 lands third, in front of its
  // equals.
  std::ranges::stable_sort(_canvases, {}, &Canvas::sortingOrder);
}

void CanvasStack::Draw(DrawList& list) {
  // LateUpdate may have changed things, and a paused game has had no Update since the window was resized.
  Arrange();
  // Marked as pushed because the list already has this clip; only inner scopes are popped, so it
  // stays.
  ClipScope screen{list.Clip(), true};
  for (const Canvas* canvas : _canvases) DrawBranch(list, canvas->Object(), {}, screen);
}

}  // namespace vantorel::engine
