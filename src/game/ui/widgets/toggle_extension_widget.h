#pragma once

#include <vector>

#include "engine/ui/toggle.h"
#include "game/namespaces.h"

namespace voravelle {

// Gives the toggle on its object any number of check marks.
class ToggleExtensionWidget final : public engine::Component {
 public:
  // Active while the toggle is on. Null entries are passed over.
  std::vector<engine::SceneObject*> checkMarks;

  engine::Toggle& GetToggle() {
    if (!_toggle) _toggle = Object().GetComponent<engine::Toggle>();
    return *_toggle;
  }

 private:
  void Start() override {
    ShowMarks(GetToggle().IsOn());
    GetToggle().OnValueChanged.Add(this, &ToggleExtensionWidget::ShowMarks);
  }

  void ShowMarks(bool isOn) {
    for (engine::SceneObject* mark : checkMarks) {
      if (mark) mark->SetActive(isOn);
    }
  }

  engine::Toggle* _toggle = nullptr;
};

}  // namespace voravelle
