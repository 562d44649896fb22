// The consent dialog, in a GDPR form and a shorter privacy-policy form. It exists only while it is open.
// Main thread only.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/core/settings/settings_enums.h"

namespace vantorel::engine {
class Button;
class Text;
}  // namespace vantorel::engine

namespace vantorel::sdk {

class PrivacyPolicyPanel final : public engine::Component {
 public:
  struct Form {
    engine::SceneObject* panel = nullptr;
    engine::Button* rejectButton = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::Button* termsOfUseButton = nullptr;
    engine::Button* privacyPolicyButton = nullptr;
  };

  // Anything but GDPR shows the privacy-policy form.
  void ShowPanel(ConsentRequirement requirement);

  Form gdprPanel;
  engine::Text* gdprPanelTitleText = nullptr;
  Form privacyPanel;
  std::string productName;

  // Whether the user accepted. Raised once; the panel is then destroyed.
  engine::Event<bool> OnPanelClosed;
  engine::Event<> OnTermsOfUseRequested;
  engine::Event<> OnPrivacyPolicyRequested;

 protected:
  void Awake() override;

 private:
  void Close(bool accepted);
};

}  // namespace vantorel::sdk
