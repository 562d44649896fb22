/*
 * Fits canvases to the screen and works out what their groups impose. A canvas is laid out in
 * reference units and scaled up to pixels, and is in its scene's CanvasStack only while enabled.
 * Alpha and interactability are not stored per object but found by walking up to the root.
 */
#include "engine/ui/canvas.h"

#include <glm/common.hpp>

#include "engine/core/screen.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/pointer_router.h"

namespace vantorel::engine {
namespace {

// A minimised window can report no size at all.
Vector2 ScreenSize() { return glm::max(Screen::Size(), Vector2{1, 1}); }

const CanvasGroup* GroupOn(const SceneObject& object) {
  const RectTransform* rect = RectTransform::Find(object);
  return rect ? rect->parts.group : nullptr;
}

}  // namespace

float Canvas::ScaleFactor() {
  const Vector2 ratio = ScreenSize() / ReferenceSize;
  // The smaller ratio wins, so the whole reference area stays visible: a screen 2 times as wide
  // and 1.5 times as high scales by 1.5.
  return std::min(ratio.x, ratio.y);
}

Rect Canvas::SafeArea() {
  const Rect area = Screen::SafeArea();
  return {area.min / ScaleFactor(), area.max / ScaleFactor()};
}

void Canvas::Fit() {
  RectTransform& rect = GetRect();
  const float scale = ScaleFactor();
  // Setting the scale makes everything below stale, so an equal one is left alone.
  if (rect.LocalScale() != Vector2(scale)) rect.SetLocalScale(scale);
  rect.SetSize(ScreenSize() / scale);
  // On a 1000 by 600 screen a pivot of {0.5, 0.5} goes to {500, 300}.
  rect.SetAnchoredPosition(ScreenSize() * rect.Pivot());
}

void Canvas::OnEnable() {
  GetScene().Service<CanvasStack>().Add(*this);
  // A scene routes input from its first canvas on.
  GetScene().Service<PointerRouter>();
}

void Canvas::OnDisable() { GetScene().Service<CanvasStack>().Remove(*this); }

float CanvasGroup::AlphaAt(const SceneObject& object) {
  float alpha = 1;
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    // Nested groups multiply: 0.5 within 0.5 gives 0.25.
    if (const CanvasGroup* group = GroupOn(*at)) alpha *= Clamp01(group->alpha);
  }
  return alpha;
}

// One group that is off, at any height, outweighs all others.
bool CanvasGroup::IsInteractableAt(const SceneObject& object) {
  const CanvasGroup* group = GroupOn(object);
  if (group && !group->interactable) return false;
  return !object.Parent() || IsInteractableAt(*object.Parent());
}

void CanvasGroup::SetShown(bool shown) {
  alpha = shown ? 1 : 0;
  interactable = blocksPointer = shown;
}

void SafeAreaFitter::Update() {
  const Rect area = Screen::SafeArea();
  // Anchors are shares of the screen, so the parent must cover all of it.
  GetRect().SetAnchors(area.min / ScreenSize(), area.max / ScreenSize());
  GetRect().SetSizeDelta({});
}

}  // namespace vantorel::engine
