/*
 * Answers what a player can see and tap, without sending any input. IsVisible looks at the object,
 * its canvas and its clips; CheckTap goes on to hit-test the object's centre and follows the hit
 * to the handler that would get the tap. TappableObjects and VisibleTexts apply these checks to
 * the game and the system layer together. Canvases are arranged before anything is examined, but
 * IsVisible does not do that itself.
 */
#include "engine/ui/ui_queries.h"

#include "engine/core/screen.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"

namespace vantorel::engine {
namespace {

// Climbs from the parent upwards, so an object's own clip does not count against it. At the root,
// the screen is the last clip.
bool IsWithinClips(const SceneObject& object, const Rect& bounds) {
  const SceneObject* parent = object.Parent();
  if (!parent) return bounds.Overlaps({{}, Screen::Size()});
  const RectTransform* rect = RectTransform::Find(*parent);
  if (rect && rect->parts.clip && !bounds.Overlaps(rect->ScreenBounds())) return false;
  return IsWithinClips(*parent, bounds);
}

bool IsDisabledControl(const Component* handler) {
  const auto* control = dynamic_cast<const Control*>(handler);
  // No handler, or one that is not a Control, counts as not disabled.
  return control && !control->CanInteract();
}

template <class Handler>
Component* OwnHandler(const SceneObject& object) {
  // The search can end at another object's handler, which is no handler of this one's own.
  Component* handler = PointerRouter::FindHandler<Handler>(object);
  return handler && &handler->Object() == &object ? handler : nullptr;
}

template <class T>
std::vector<T*> InBothScenes() {
  std::vector<T*> found;
  for (Scene* scene : {&Runtime::Current().Game(), &Runtime::Current().SystemLayer()}) {
    scene->Service<CanvasStack>().Arrange();
    const std::vector<T*> inScene = scene->Root().GetComponentsInChildren<T>();
    found.insert(found.end(), inScene.begin(), inScene.end());
  }
  return found;
}

}  // namespace

std::string TapCheck::Reason() const {
  switch (result) {
    case Result::Reaches: return "can be tapped";
    case Result::Hidden: return "is hidden";
    case Result::Disabled: return "is disabled";
    case Result::Covered: return "is covered by \"" + cover->Name() + "\"";
    case Result::Paused: return "is in the game, which is paused";
    case Result::Untouchable: break;
  }
  return "takes no pointer input";
}

bool IsVisible(const SceneObject& object) {
  const RectTransform* rect = RectTransform::Find(object);
  const Canvas* canvas = object.GetComponentInParent<Canvas>();
  // A determinant of 0 means that the object is scaled flat and covers no area.
  return rect && canvas && canvas->IsActiveAndEnabled() && object.IsActiveInHierarchy() &&
         CanvasGroup::AlphaAt(object) > 0 && rect->LocalToWorld().Determinant() != 0 &&
         IsWithinClips(object, rect->ScreenBounds());
}

TapCheck CheckTap(const SceneObject& object) {
  using enum TapCheck::Result;
  Scene& scene = object.GetScene();
  scene.Service<CanvasStack>().Arrange();
  if (!IsVisible(object)) return {Hidden};
  const Vector2 point = RectTransform::Of(object).ScreenCenter();
  // An item scrolled halfway out can be visible while its centre, where the tap would land, is
  // clipped away.
  if (!IsWithinClips(object, {point, point})) return {Hidden, point};

  const Component* ownHandler = OwnHandler<PointerHandler>(object);
  if (IsDisabledControl(ownHandler)) return {Disabled, point};

  const Graphic* hit = scene.Service<PointerRouter>().TopGraphicAt(point);
  // A hit on an ancestor means that the tap went through the object to what lies behind, as with a
  // plain label on a panel.
  if (!hit || object.Parent()->IsSelfOrDescendantOf(hit->Object())) return {Untouchable, point};
  // A hit on a descendant, such as a button's icon, still counts as the object's.
  if (!hit->Object().IsSelfOrDescendantOf(object)) return {Covered, point, &hit->Object()};
  if (&scene == &Runtime::Current().Game() && Runtime::Current().IsGamePaused()) return {Paused, point};

  const Component* handler = PointerRouter::FindHandler<PointerHandler>(hit->Object());
  // A child with a handler of its own takes the tap away from the object around it. An object
  // without a handler passes on, and the handler found from the hit decides.
  if (ownHandler && handler != ownHandler) return {Covered, point, &handler->Object()};
  // A list can be dragged by a disabled button.
  if (IsDisabledControl(handler) && !OwnHandler<DragHandler>(object)) return {Disabled, point};
  return {Reaches, point};
}

std::vector<SceneObject*> TappableObjects() {
  std::vector<SceneObject*> objects;
  for (Component* component : InBothScenes<Component>()) {
    SceneObject& object = component->Object();
    // Keeps only the component that the router would choose, so an object with several handlers is
    // listed once.
    if (!dynamic_cast<PointerHandler*>(component) || OwnHandler<PointerHandler>(object) != component)
      continue;
    if (CheckTap(object)) objects.push_back(&object);
  }
  return objects;
}

std::vector<Text*> VisibleTexts() {
  std::vector<Text*> texts = InBothScenes<Text>();
  std::erase_if(texts, [](const Text* text) {
    return !text->IsActiveAndEnabled() || text->GetText().empty() || text->GetColor().a <= 0 ||
           !IsVisible(text->Object());
  });
  return texts;
}

}  // namespace vantorel::engine
