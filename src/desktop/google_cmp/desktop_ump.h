// The stand-in for the User Messaging Platform, for one launch. No form is required, unless the knobs put the
// device where one is; the player's answer then stays in the preferences. The debug geography moves nothing,
// as the service knows its test devices by other ids. Main thread only.
#pragma once

#include "desktop/journal.h"
#include "engine/io/json_reader.h"
#include "engine/scene/scene_object.h"
#include "sdk/modules/google_cmp/ump_port.h"

namespace vantorel::desktop {

// In a settings file: "Desktop": {"ConsentForm": {"Required": true}}.
struct UmpKnobs {
  static UmpKnobs FromSettings(const std::vector<engine::JsonReader>& desktopSections);

  bool Required = false;
  bool FailUpdate = false;
  bool FailForm = false;
};

class DesktopUmp final : public sdk::UmpPort {
 public:
  explicit DesktopUmp(Journal& journal, UmpKnobs initialKnobs = {})
      : knobs(initialKnobs), _journal(journal) {}

  void Update(const sdk::ConsentRequestParameters& request, Callback onUpdated) override;
  sdk::CMPConsentStatus ConsentStatus() override;
  bool CanRequestAds() override;
  sdk::PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() override;
  void LoadAndShowConsentFormIfRequired(Callback onDismissed) override;
  void ShowPrivacyOptionsForm(Callback onDismissed) override;

  UmpKnobs knobs;

 private:
  sdk::CMPConsentStatus Status() const;
  bool HasForm() const;
  void ShowForm(const Callback& onDismissed);

  Journal& _journal;
  // What the last update that succeeded found out.
  std::optional<bool> _isRequired;
  engine::Handle<engine::SceneObject> _form;
};

}  // namespace vantorel::desktop
