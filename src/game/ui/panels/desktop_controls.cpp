/*
 * Turns keys and mouse into presses, drags and releases of a virtual pointer. The pointer handlers
 * merely note where the mouse is; Update does the rest, and only while the panel is shown and the
 * player alive. A wanted direction that is too far round is kept and approached over several
 * frames.
 */
#include "game/ui/panels/desktop_controls.h"

#include "engine/render/camera.h"
#include "engine/ui/pointer_router.h"
#include "game/arena/snake/snake.h"
#include "game/ui/panels/gameplay_panel.h"
#include "game/ui/widgets/booster_button_widget.h"
#include "game/ui/widgets/virtual_joystick_widget.h"

namespace voravelle {

using namespace engine;

namespace {

// A pull from straight behind does not turn a snake at all, so the joystick stays this close to its heading
// until it has come round.
constexpr float WidestTurn = 145 * DegreesToRadians;

Vector2 KeyDirection() {
  const auto down = [](Key arrow, Key letter) {
    // WasPressed also catches a key that went down and up again between two frames.
    const auto isDown = [](Key key) { return Keyboard::IsHeld(key) || Keyboard::WasPressed(key); };
    return isDown(arrow) || isDown(letter) ? 1.0f : 0.0f;
  };
  // Opposite keys cancel out, and two neighbouring ones give a diagonal of length 1.
  return Normalized(
      {down(Key::Right, Key::D) - down(Key::Left, Key::A), down(Key::Up, Key::W) - down(Key::Down, Key::S)});
}

// Zero while the point is on the head, where the direction would jitter.
Vector2 DirectionFromHead(const Snake& snake, Vector2 screenPoint) {
  const Vector2 way = Camera::Main()->ScreenToWorldPoint(screenPoint) - snake.Position();
  return Length(way) > snake.BodySize() / 2 ? Normalized(way) : Vector2{};
}

float AngleOf(Vector2 direction) { return std::atan2(direction.y, direction.x); }

}  // namespace

void DesktopControls::OnDrag(const PointerEvent& event) {
  if (event.pointerId == PointerRouter::MouseId) _mousePosition = event.position;
}

void DesktopControls::OnPointerUp(const PointerEvent& event) {
  if (event.pointerId == PointerRouter::MouseId) _mousePosition.reset();
}

void DesktopControls::Update() {
  const Snake* player = gameplayPanel->IsShown() ? gameplayPanel->PlayerSnake() : nullptr;
  if (!player || player->IsDead()) {
    // Forgotten here, so that an old turn is not carried into the next life.
    _wantedDirection = {};
    return;
  }
  Steer(*player);
  if (Keyboard::WasPressed(Key::Space)) Tap(*gameplayPanel->dashButton);
  if (Keyboard::WasPressed(Key::Digit1)) Tap(*gameplayPanel->ghostBoosterButton);
  if (Keyboard::WasPressed(Key::Digit2)) Tap(*gameplayPanel->doubleGrowBoosterButton);
}

void DesktopControls::Steer(const Snake& player) {
  Vector2 asked = KeyDirection();
  // Keys come before the mouse.
  if (asked == Vector2{} && _mousePosition) asked = DirectionFromHead(player, *_mousePosition);
  if (asked != Vector2{}) _wantedDirection = asked;
  if (_wantedDirection == Vector2{}) return;

  const float heading = AngleOf(player.Direction());
  // Takes the short way round: from 170 to -170 degrees the difference of -340 becomes 20.
  const float turn = std::remainder(AngleOf(_wantedDirection) - heading, 2 * Pi);
  // For a turn of 180 degrees the push goes to 145 and the wish is kept for the next frame. Within
  // 145 it is pushed directly and cleared.
  const Vector2 push = std::abs(turn) > WidestTurn ? DirectionAt(heading + std::copysign(WidestTurn, turn))
                                                   : std::exchange(_wantedDirection, {});
  Tap(*gameplayPanel->moveJoystick, push * gameplayPanel->moveJoystick->moveRadius);
}

void DesktopControls::Tap(const Component& control, Vector2 dragBy) {
  // Without a press there is nothing to drag or let go.
  if (!_pointer.Press(control.Object())) return;
  _pointer.DragTo(dragBy);
  _pointer.Release();
}

}  // namespace voravelle
