// Check boxes and, in a group, tabs. Main thread only.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace vantorel::engine {

class ToggleGroup;

class Toggle : public Control {
 public:
  bool IsOn() const { return _isOn; }
  // A change raises OnValueChanged, after the rest of the group has gone off.
  void SetIsOn(bool isOn);

  Event<bool> OnValueChanged;

  // Optional: a child that is active while the toggle is on.
  SceneObject* checkmark = nullptr;

 protected:
  void OnEnable() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  friend class ToggleGroup;

  bool _isOn = false;
  Handle<ToggleGroup> _group;
};

// At most one of its toggles is on, and a click does not switch that one off.
class ToggleGroup final : public Component {
 public:
  void Add(Toggle& toggle);

 private:
  friend class Toggle;

  void SwitchOffAllBut(const Toggle& toggle);

  std::vector<Handle<Toggle>> _toggles;
};

}  // namespace vantorel::engine
