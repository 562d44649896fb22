// A desktop has one pointer, so its keys work the on-screen controls: arrows or WASD the joystick, Space the
// dash button, 1 and 2 the boosters. The mouse, held down on this object's surface, pushes the joystick from
// the snake's head towards itself. All of it goes through the pointer routing, so a control that is hidden,
// locked or covered does not respond. Main thread only.
#pragma once

#include <optional>

#include "engine/ui/input_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/virtual_pointer.h"
#include "game/namespaces.h"

namespace voravelle {

class GameplayPanel;
class Snake;

class DesktopControls final : public engine::UiComponent,
                              public engine::PointerHandler,
                              public engine::DragHandler {
 public:
  GameplayPanel* gameplayPanel = nullptr;

 private:
  void Update() override;
  void OnPointerDown(const engine::PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  void Steer(const Snake& player);
  void Tap(const engine::Component& control, engine::Vector2 dragBy = {});

  engine::VirtualPointer _pointer;
  // While its button is down.
  std::optional<engine::Vector2> _mousePosition;
  // Kept after the key is let go, until the joystick could be pushed that way. Otherwise zero.
  engine::Vector2 _wantedDirection{};
};

}  // namespace voravelle
