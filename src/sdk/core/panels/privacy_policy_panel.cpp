/*
 * Wires the buttons of both consent forms, shows the form that fits the requirement, and reports
 * the answer once. The forms, the title text and productName must be set before Awake.
 */
#include "sdk/core/panels/privacy_policy_panel.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace vantorel::sdk {

void PrivacyPolicyPanel::Awake() {
  gdprPanelTitleText->SetText("Thanks for Playing\n" + productName);
  // The list copies the forms, but they hold just pointers, so the handlers still land on the real
  // buttons.
  for (const Form& form : {gdprPanel, privacyPanel}) {
    form.rejectButton->OnClick.Add(this, [this] { Close(false); });
    form.acceptButton->OnClick.Add(this, [this] { Close(true); });
    // The links raise an event and leave the dialog open, as the user has yet to answer.
    form.termsOfUseButton->OnClick.Add(this, [this] { OnTermsOfUseRequested.Raise(); });
    form.privacyPolicyButton->OnClick.Add(this, [this] { OnPrivacyPolicyRequested.Raise(); });
  }
}

void PrivacyPolicyPanel::ShowPanel(ConsentRequirement requirement) {
  gdprPanel.panel->SetActive(requirement == ConsentRequirement::GDPR);
  privacyPanel.panel->SetActive(requirement != ConsentRequirement::GDPR);
}

void PrivacyPolicyPanel::Close(bool accepted) {
  // First, so that a handler that throws does not leave the dialog over the game.
  Object().Destroy();
  OnPanelClosed.Raise(accepted);
  // With the subscribers gone, one more click would reach nobody.
  OnPanelClosed.Clear();
  OnTermsOfUseRequested.Clear();
  OnPrivacyPolicyRequested.Clear();
}

}  // namespace vantorel::sdk
