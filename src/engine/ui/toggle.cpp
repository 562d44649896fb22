/*
 * Switches toggles and keeps a group to one that is on: the new state is stored first, then the
 * others go off through SetIsOn, each raising its own event, and the toggle's own event comes
 * last.
 */
#include "engine/ui/toggle.h"

namespace vantorel::engine {

void Toggle::SetIsOn(bool isOn) {
  if (std::exchange(_isOn, isOn) == isOn) return;
  if (checkmark) checkmark->SetActive(isOn);
  if (isOn && _group) _group->SwitchOffAllBut(*this);
  OnValueChanged.Raise(isOn);
}

void Toggle::OnEnable() {
  Control::OnEnable();
  if (checkmark) checkmark->SetActive(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // In a group this is true for either state, so clicking the active tab changes nothing.
  if (CanInteract()) SetIsOn(!_isOn || _group);
}

void ToggleGroup::Add(Toggle& toggle) {
  _toggles.emplace_back(toggle);
  toggle._group = this;
  if (toggle.IsOn()) SwitchOffAllBut(toggle);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& toggle) {
  // A copy, since a handler may add toggles.
  for (const Handle<Toggle>& other : std::vector(_toggles)) {
    if (other && other != &toggle) other->SetIsOn(false);
  }
}

}  // namespace vantorel::engine
