/*
 * Reduces a control's flag, its groups, presses, hover and focus to one state, and eases its look
 * towards that state's entry. Pointer handlers and LateUpdate go through RefreshState, which calls
 * OnStateChanged only when the state differs; that sets a target, and LateUpdate moves the look
 * towards it. LateUpdate's check is also what notices a change of focus or of a group, for which
 * there is no handler here.
 */
#include "engine/ui/control.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

namespace vantorel::engine {
namespace {

// Per second: a change of look is all but over after a tenth of one.
constexpr float LookEaseRate = 30;

}  // namespace

void Control::SetInteractable(bool interactable) {
  // While the control is inactive only the flag is stored; OnEnable works out the state later.
  if (std::exchange(_interactable, interactable) == interactable || !IsActiveAndEnabled()) return;
  // Even when a group keeps the state at Disabled, since the look follows this flag.
  _state = FindState();
  OnStateChanged(_state, false);
}

bool Control::CanInteract() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractableAt(Object());
}

void Control::OnStateChanged(ControlState state, bool instant) {
  _targetLook = state == ControlState::Disabled && _interactable ? looks.normal : looks[state];
  if (instant) _look = _targetLook;
}

void Control::RefreshState() {
  if (!IsActiveAndEnabled()) return;
  const ControlState state = FindState();
  if (std::exchange(_state, state) != state) OnStateChanged(state, false);
}

void Control::OnEnable() {
  GetRect().parts.control = this;
  _state = FindState();
  OnStateChanged(_state, true);
}

void Control::OnDisable() { GetRect().parts.control = nullptr; }

void Control::LateUpdate() {
  RefreshState();
  // At 60 frames a second the step is 0.5: each frame halves what is left, and six frames leave
  // 1/64.
  const float step = Time::UnscaledDeltaTime() * LookEaseRate;
  _look = {Lerp(_look.tint, _targetLook.tint, step), Lerp(_look.scale, _targetLook.scale, step)};
}

void Control::OnPointerDown(const PointerEvent&) {
  // A count, not a flag: with two pointers down, lifting one leaves 1 and the control stays
  // pressed.
  ++_pressCount;
  RefreshState();
}

void Control::OnPointerUp(const PointerEvent&) {
  --_pressCount;
  RefreshState();
}

void Control::OnHoverChanged(bool hovered) {
  _isHovered = hovered;
  RefreshState();
}

ControlState Control::FindState() const {
  // The order is the precedence: a control with the focus shows Selected even while hovered, and
  // Pressed while held.
  if (!CanInteract()) return ControlState::Disabled;
  if (_pressCount > 0) return ControlState::Pressed;
  if (GetScene().Service<PointerRouter>().Focus() == this) return ControlState::Selected;
  return _isHovered ? ControlState::Highlighted : ControlState::Normal;
}

}  // namespace vantorel::engine
