// Takes a scene's input to its UI: `scene.Service<PointerRouter>()`. A press, with its moves and its
// release, is used up only when it began on a graphic, so the system layer lets all others through to the
// game. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/input_handlers.h"

namespace vantorel::engine {

class Graphic;

class PointerRouter final : public SceneService {
 public:
  static constexpr int MouseId = 0;
  // Virtual pointers have ids from here up; the host's stay below.
  static constexpr int FirstVirtualId = 1 << 20;

  explicit PointerRouter(Scene& scene) : _scene(scene) {}

  bool HandleInput(const InputEvent& event) override;
  void CancelInput() override;
  void Update() override;

  // Ends that pointer's press without a click.
  void Cancel(int pointerId);
  bool IsPressing(int pointerId) const;
  // Whether the mouse or a first finger went down in this frame of the game, on the UI or beside it.
  bool WasPrimaryPressed() const;

  // The component, a KeyHandler, that takes all keys; or null. A press anywhere else takes the focus away.
  Component* Focus() const { return _focus.Get(); }
  void SetFocus(Component* handler);

  // The graphic that a pointer would land on, counting the system layer's when this is the game.
  Graphic* TopGraphicAt(Vector2 screenPoint) const;

  // The component that would get a Handler's events from a hit on `object`.
  template <class Handler>
  static Component* FindHandler(const SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return component.get();
    }
    return object.Parent() ? FindHandler<Handler>(*object.Parent()) : nullptr;
  }

 private:
  struct Press {
    PointerEvent event;
    Handle<Component> pressed;
    Handle<Component> dragged;
    bool isDragging = false;
  };

  bool Route(const PointerInput& input);
  bool Route(const WheelInput& input);
  bool Route(const KeyInput& input);
  bool Route(const TextInput& input);

  bool BeginPress(const PointerInput& input);
  bool MovePress(const PointerInput& input);
  void EndPress(int pointerId, bool mayClick);
  Press* FindPress(int pointerId);
  Component* PointerHandlerAt(Vector2 screenPoint) const;

  Scene& _scene;
  std::vector<Press> _presses;
  std::optional<Vector2> _mousePosition;
  Handle<Component> _hovered;
  Handle<Component> _focus;
  int64_t _primaryPressFrame = -1;
};

}  // namespace vantorel::engine
