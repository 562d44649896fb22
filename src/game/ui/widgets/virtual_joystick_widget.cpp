/*
 * Turns a touch into a knob position and a unit direction; a press and a drag take the same path
 * through OnDrag, and listeners hear of each new direction.
 */
#include "game/ui/widgets/virtual_joystick_widget.h"

#include "engine/ui/text.h"

namespace voravelle {

using namespace engine;

void VirtualJoystickWidget::Awake() {
  knobImage->GetRect().SetAnchors(align::Center);
  _anchorDifference = GetRect().Size() / 2.0f;
}

void VirtualJoystickWidget::Reset() {
  knobImage->GetRect().SetAnchoredPosition({});
  _direction = {};
  OnDirectionChanged.Raise(_direction);
}

void VirtualJoystickWidget::OnDrag(const PointerEvent& event) {
  const std::optional<Vector2> local = GetRect().ScreenToLocal(event.position);
  if (!local) return;
  // Measured from the centre: in a 300 by 300 area, a touch at (290, 150) gives (140, 0), cut to
  // (100, 0) by the default radius.
  const Vector2 offset = ClampLength(*local - _anchorDifference, moveRadius);
  knobImage->GetRect().SetAnchoredPosition(offset);
  // A zero offset has no direction to normalise, so the last heading stands.
  if (SquaredLength(offset) <= std::numeric_limits<float>::denorm_min()) return;
  _direction = Normalized(offset);
  OnDirectionChanged.Raise(_direction);
}

}  // namespace voravelle
