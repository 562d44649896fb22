/*
 * Converts pointer positions into a knob offset and a value, and fades the base by the time since
 * the last release. Presses and drags both end in UpdateKnob, which limits the offset, moves the
 * knob and raises the value. The pointer handlers only record the press state and release time;
 * LateUpdate turns them into the base's alpha.
 */
#include "widgets/input/virtual_joystick_widget.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace vantorel::widgets {

using namespace engine;

void VirtualJoystickWidget::Awake() {
  _rectTransform = &GetRect();
  _contentContainer = &contentCanvasGroup->GetRect();
  knobImage->GetRect().SetAnchors(align::Center);
  // Half the base's size, which is its centre as measured from the corner; UpdateKnob subtracts
  // it.
  _anchorDifference = _contentContainer->Size() / 2.0f;
}

void VirtualJoystickWidget::OnEnable() {
  _isInitialInputDone = false;
  _isPointerDown = false;
}

void VirtualJoystickWidget::Reset() {
  knobImage->GetRect().SetAnchoredPosition({});
  _value = {};
  OnValueChanged.Raise(_value);
}

void VirtualJoystickWidget::OnPointerDown(const PointerEvent& event) {
  // Set before the position is mapped, so even a press that cannot be mapped keeps the base
  // visible.
  _isPointerDown = true;
  _isInitialInputDone = true;
  if (useDynamicPositioning) {
    const std::optional<Vector2> local = _rectTransform->ScreenToLocal(event.position);
    if (!local) return;
    _contentContainer->SetAnchoredPosition(*local);
  }
  UpdateKnob(event.position);
}

void VirtualJoystickWidget::OnDrag(const PointerEvent& event) {
  _isPointerDown = true;
  UpdateKnob(event.position);
}

void VirtualJoystickWidget::OnPointerUp(const PointerEvent&) {
  if (resetOnInputUp) Reset();
  _isPointerDown = false;
  _lastPointerUpTime = Time::GameTime();
}

void VirtualJoystickWidget::UpdateKnob(Vector2 screenPosition) {
  const std::optional<Vector2> local = _contentContainer->ScreenToLocal(screenPosition);
  if (!local) return;
  // The local point is relative to the pivot, so this moves its origin to the corner. On a 200 by
  // 200 base with a central pivot, (30, 0) becomes (130, 100), and the offset from the centre is
  // (30, 0) again.
  const Vector2 fromCorner = *local + _contentContainer->Size() * _contentContainer->Pivot();
  const Vector2 offset = ClampLength(fromCorner - _anchorDifference, knobMoveRadius);
  knobImage->GetRect().SetAnchoredPosition(offset);
  if (SquaredLength(offset) <= std::numeric_limits<float>::denorm_min()) return;
  _value = offset / knobMoveRadius;
  OnValueChanged.Raise(_value);
}

void VirtualJoystickWidget::LateUpdate() {
  const bool mayHide = autoHideAtDynamicPositioning && useDynamicPositioning && !_isPointerDown &&
                       !(!_isInitialInputDone && autoHideWaitInitialInput);
  if (!mayHide) {
    if (contentCanvasGroup->alpha != 1) contentCanvasGroup->alpha = 1;
    return;
  }
  // Before the first release the stored time is hugely negative, so a base that does not wait for
  // a touch is hidden at once.
  const double sinceRelease = Time::GameTime() - _lastPointerUpTime;
  if (sinceRelease < autoHideFadeDelay) return;
  // With the default times, 0.625 seconds after the release gives 1 - 0.375 / 0.75 = 0.5.
  contentCanvasGroup->alpha =
      Clamp01(1 - static_cast<float>(sinceRelease - autoHideFadeDelay) / autoHideFadeDuration);
}

}  // namespace vantorel::widgets
