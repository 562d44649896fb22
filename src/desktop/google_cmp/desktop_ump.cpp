/*
 * Plays the consent service by deriving a status from two facts: the result of the last successful
 * update and the answer stored in the preferences. Status() combines them, and the other queries
 * and the forms go by it. Update and the two form calls do their work on the next frame, so the
 * knobs and the network count as they are then, and this object must still exist.
 */
#include "desktop/google_cmp/desktop_ump.h"

#include <nlohmann/json.hpp>

#include "desktop/google_cmp/consent_form.h"
#include "desktop/next_frame.h"
#include "engine/io/network.h"
#include "engine/io/preferences.h"

namespace vantorel::desktop {

using namespace engine;
using namespace sdk;

namespace {

constexpr const char* Service = "google_ump";
constexpr const char* AnswerKey = "Desktop_ConsentFormAnswer";

// Empty until the player has answered; 1 is consent and any other number a refusal.
std::optional<bool> StoredAnswer() {
  return Preferences::HasKey(AnswerKey) ? std::optional(Preferences::GetInt(AnswerKey) == 1) : std::nullopt;
}

}  // namespace

UmpKnobs UmpKnobs::FromSettings(const std::vector<JsonReader>& desktopSections) {
  UmpKnobs knobs;
  for (const JsonReader& section : desktopSections) {
    const auto own = section.Find("ConsentForm");
    if (!own) continue;
    own->AllowOnly({"Required", "FailUpdate", "FailForm"});
    own->Read("Required", knobs.Required);
    own->Read("FailUpdate", knobs.FailUpdate);
    own->Read("FailForm", knobs.FailForm);
  }
  return knobs;
}

void DesktopUmp::Update(const ConsentRequestParameters& request, Callback onUpdated) {
  Json parameters = Json::object();
  if (const auto& debug = request.debugSettings) {
    parameters["DebugGeography"] =
        debug->debugGeography == ConsentDebugSettings::Geography::EEA ? "EEA" : "Disabled";
    parameters["TestDeviceIds"] = debug->testDeviceIds;
  }
  _journal.Record(Service, "Update", parameters);
  OnNextFrame([this, onUpdated] {
    // A failed update leaves _isRequired as an earlier one set it.
    if (knobs.FailUpdate || !Network::IsReachable())
      return onUpdated(FormError{"The consent service cannot be reached."});
    _isRequired = knobs.Required;
    onUpdated(std::nullopt);
  });
}

CMPConsentStatus DesktopUmp::Status() const {
  // True only after an update has found false; before any update the optional is empty and
  // compares unequal.
  if (_isRequired == false) return CMPConsentStatus::NotRequired;
  if (StoredAnswer()) return CMPConsentStatus::Obtained;
  // A value can only be true here, since false has returned above, so this merely asks whether an
  // update has succeeded.
  return _isRequired ? CMPConsentStatus::Required : CMPConsentStatus::Unknown;
}

bool DesktopUmp::HasForm() const {
  return Status() == CMPConsentStatus::Required || Status() == CMPConsentStatus::Obtained;
}

CMPConsentStatus DesktopUmp::ConsentStatus() {
  _journal.Record(Service, "ConsentStatus");
  return Status();
}

bool DesktopUmp::CanRequestAds() {
  _journal.Record(Service, "CanRequestAds");
  // A stored refusal gives the status Obtained but no ads; a stored consent allows them even
  // before an update.
  return Status() == CMPConsentStatus::NotRequired || StoredAnswer() == true;
}

PrivacyOptionsRequirementStatus DesktopUmp::GetPrivacyOptionsRequirementStatus() {
  using enum PrivacyOptionsRequirementStatus;
  _journal.Record(Service, "PrivacyOptionsRequirementStatus");
  if (Status() == CMPConsentStatus::Unknown) return Unknown;
  // HasForm() includes Obtained, so a player who has answered can still open the options.
  return HasForm() ? Required : NotRequired;
}

void DesktopUmp::LoadAndShowConsentFormIfRequired(Callback onDismissed) {
  _journal.Record(Service, "LoadAndShowConsentFormIfRequired");
  OnNextFrame([this, onDismissed] {
    if (Status() != CMPConsentStatus::Required) return onDismissed(std::nullopt);
    ShowForm(onDismissed);
  });
}

void DesktopUmp::ShowPrivacyOptionsForm(Callback onDismissed) {
  _journal.Record(Service, "ShowPrivacyOptionsForm");
  OnNextFrame([this, onDismissed] {
    if (!HasForm()) return onDismissed(FormError{"No privacy options are required."});
    ShowForm(onDismissed);
  });
}

void DesktopUmp::ShowForm(const Callback& onDismissed) {
  if (_form) return onDismissed(FormError{"A form is showing already."});
  if (knobs.FailForm || !Network::IsReachable())
    return onDismissed(FormError{"The form could not be loaded."});
  _form = ShowConsentForm(StoredAnswer(), [onDismissed](bool consents) {
    // Stored before the callback runs, so a handler that asks for the status already gets
    // Obtained. A refusal is not an error either.
    Preferences::SetInt(AnswerKey, consents ? 1 : 0);
    Preferences::Save();
    onDismissed(std::nullopt);
  });
}

}  // namespace vantorel::desktop
