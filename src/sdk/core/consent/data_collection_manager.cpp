/*
 * Works out at each start whether the user's data may be shared, without blocking while the user
 * decides. Initialize picks an entry by the saved status, and the paths that go on meet in
 * StartCmpFlow, which runs the consent form, then the tracking dialog, then CompleteConsentCheck.
 * Platform answers arrive in two handlers that set the ready flags polled by the routines, so an
 * answer given before the wait begins still counts. Once the check has finished, the same handlers
 * report later changes themselves.
 */
#include "sdk/core/consent/data_collection_manager.h"

#include "engine/scene/waits.h"
#include "engine/ui/system_services.h"
#include "sdk/core/common/platform_lookup.h"
#include "sdk/core/consent/data_collection_manager_save.h"
#include "sdk/core/consent/dummy_consent_platforms.h"
#include "sdk/core/device/device_utils.h"
#include "sdk/core/panels/privacy_policy_panel.h"
#include "sdk/core/save/save_manager.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

void OpenPage(const std::string& url) {
  if (!url.empty()) SystemServices::Current().OpenUrl(url);
}

}  // namespace

DataCollectionManager::DataCollectionManager(SdkContext& context)
    : ManagerBase(context, "DataCollectionManager", ManagerInitializeTime::SDKInitialize, -1),
      _gdprPlatform(CreatePlatformFromBase<GDPRPlatformBase, DummyGDPRPlatform>(context)),
      _attPlatform(CreatePlatformFromBase<ATTPlatformBase, DummyATTPlatform>(context)),
      _cmpPlatform(CreatePlatformFromBase<CMPPlatformBase, DummyCMPPlatform>(context)) {
  // The handlers must be in place before Initialize, because a platform may answer from inside its
  // own Initialize, as DummyCMPPlatform does.
  _gdprPlatform->OnGDPRComplianceResult.Add(this, &DataCollectionManager::HandleGDPRComplianceResult);
  _cmpPlatform->OnCMPConsentResultChanged.Add(this, &DataCollectionManager::HandleCMPConsentResult);
  SDKLog::Info("DataCollectionManager, created with saved GDPR consent status {}.", GetGDPRConsentStatus());
}

GDPRConsentStatus DataCollectionManager::GetGDPRConsentStatus() const {
  // The save is not read here, so a stored refusal has no effect while nothing is required, but it
  // stays stored and counts again if the requirement returns.
  if (GetSettings().ConsentRequirement == ConsentRequirement::None) return GDPRConsentStatus::Accepted;
  return static_cast<GDPRConsentStatus>(Saved<DataCollectionManagerSave>().ConsentStatus);
}

// Saves before raising, so that a listener that asks for the status gets the new one. It raises
// even when the value is unchanged; HandlePanelClosed filters that case itself.
void DataCollectionManager::SetGDPRConsentStatus(GDPRConsentStatus status) {
  SaveManager::Set(&DataCollectionManagerSave::ConsentStatus, static_cast<int>(status));
  OnConsentStatusChanged.Raise(status);
}

GDPRComplianceResult DataCollectionManager::GetGDPRComplianceResult() const {
  // Unknown makes GDPRApplies false and so the data sharable. It also has StartConsentCheck fetch
  // at each start, since no stored answer is seen.
  if (GetSettings().ConsentRequirement == ConsentRequirement::None) return GDPRComplianceResult::Unknown;
  return static_cast<GDPRComplianceResult>(Saved<DataCollectionManagerSave>().GDPRComplianceResult);
}

// The phone's port tells no iOS version, and every supported one is newer.
bool DataCollectionManager::IsIOS145OrNewer() const { return DeviceUtils::IsIOS(); }

ATTStatus DataCollectionManager::ATTConsentStatus() const {
  return ATTConsentRequired() ? _attPlatform->GetATTStatus() : ATTStatus::NotAvailable;
}

UnifiedConsentStatus DataCollectionManager::GetUnifiedConsentStatus() const {
  return {IsDataSharable(), ATTConsentStatus(), GetCMPConsentResult()};
}

void DataCollectionManager::Initialize(UnifiedConsentStatus, bool, DateTime) {
  _gdprPlatform->Initialize();
  _attPlatform->Initialize();
  _cmpPlatform->Initialize();
  StartConsentCheck();
}

// A saved answer leads straight to the consent form. A fetch made on that path is not waited for;
// HandleGDPRComplianceResult deals with its late result. Without an answer, PrivacyPolicy asks
// wherever the user is, while the remaining case must first learn whether the GDPR applies.
void DataCollectionManager::StartConsentCheck() {
  SDKLog::Info("DataCollectionManager, starting consent check");
  if (GetGDPRConsentStatus() != GDPRConsentStatus::None) {
    if (GetGDPRComplianceResult() == GDPRComplianceResult::Unknown) _gdprPlatform->Fetch();
    StartCmpFlow();
  } else if (GetSettings().ConsentRequirement == ConsentRequirement::PrivacyPolicy) {
    ShowPrivacyPolicyConsentPanel();
    _gdprPlatform->Fetch();
  } else {
    MonoHandler().StartRoutine(WaitForGdprConsent());
  }
}

Routine DataCollectionManager::WaitForGdprConsent() {
  SDKLog::Info("DataCollectionManager, waiting for gdpr consent");
  _gdprPlatform->Fetch();
  // Two things end this wait: the platform's result, or StartCmpFlow setting the flag after a
  // panel was answered.
  co_await WaitUntil([this] { return _gdprComplianceResultReady; });

  // The game may have opened the panel meanwhile. An answer there stands, and has carried the check on.
  if (GetGDPRConsentStatus() != GDPRConsentStatus::None) co_return;
  if (GDPRApplies()) {
    ShowGDPRConsentPanel();
    co_return;
  }
  // None has the next start ask again.
  const bool isKnown = GetGDPRComplianceResult() == GDPRComplianceResult::DoesNotApply;
  SetGDPRConsentStatus(isKnown ? GDPRConsentStatus::NotRequired : GDPRConsentStatus::None);
  StartCmpFlow();
}

void DataCollectionManager::ShowGDPRConsentPanel() {
  if (GetSettings().ConsentRequirement != ConsentRequirement::GDPR) return;
  OpenPanel(ConsentRequirement::GDPR);
  SDKLog::Info("GDPR panel created by request to ask user for consent.");
}

void DataCollectionManager::ShowPrivacyPolicyConsentPanel() {
  OpenPanel(ConsentRequirement::PrivacyPolicy);
  SDKLog::Info("Privacy Policy panel created by request to ask user for consent.");
}

void DataCollectionManager::OpenPanel(ConsentRequirement requirement) {
  // A second panel would give two answers to one question, and HandlePanelClosed would run for
  // both.
  if (_panel) return;
  const Settings& settings = GetSettings();
  if (!settings.PrivacyPolicyPanelTemplate) {
    // Going on would share the data of someone who was never asked.
    SDKLog::Error("The settings have no privacy policy panel template, so consent cannot be asked for.");
    return;
  }
  PrivacyPolicyPanel& panel =
      settings.PrivacyPolicyPanelTemplate.Instantiate(MonoHandler().GetScene().Root());
  _panel = panel;
  panel.ShowPanel(requirement);
  panel.OnPanelClosed.Add(this, &DataCollectionManager::HandlePanelClosed);
  // The reference is to the context's settings, not to a local, so it stays good after this method
  // returns. The address is read when the user taps.
  panel.OnTermsOfUseRequested.Add(this, [&settings] { OpenPage(settings.SDKConfigs.TermsOfUseURL); });
  panel.OnPrivacyPolicyRequested.Add(this, [&settings] { OpenPage(settings.SDKConfigs.PrivacyPolicyURL); });
}

void DataCollectionManager::HandlePanelClosed(bool accepted) {
  SDKLog::Info("GDPR panel closed with result {}", accepted);
  // Cleared before the event, so that a listener may open a new panel at once. During that event
  // the saved status is still the old one.
  _panel = nullptr;
  OnConsentPanelClosed.Raise(accepted);
  const GDPRConsentStatus status = accepted ? GDPRConsentStatus::Accepted : GDPRConsentStatus::Rejected;
  if (status != GetGDPRConsentStatus()) SetGDPRConsentStatus(status);
  // Runs even when the answer is the same as before: accepting twice raises no status change, yet
  // the form and the tracking dialog are gone through again.
  StartCmpFlow();
}

void DataCollectionManager::StartCmpFlow() {
  // Releases WaitForGdprConsent if it is still waiting; it then finds the answer saved and stops,
  // so the flow is not started twice.
  _gdprComplianceResultReady = true;
  // A flow that is under way reads the status when it ends.
  if (_cmpFlow.IsRunning()) return;
  // Only a repeated check drops the earlier form result. In the first one, a result that came
  // during Initialize must survive. The next line clears the flag tested here, so the order
  // matters.
  if (_isConsentCheckFinished) _cmpConsentResultReady = false;
  _isConsentCheckFinished = false;
  _cmpFlow = MonoHandler().StartRoutine(WaitForCmpConsent());
}

Routine DataCollectionManager::WaitForCmpConsent() {
  SDKLog::Info("DataCollectionManager, waiting for cmp consent");
  try {
    _cmpPlatform->ShowConsentWindow();
  } catch (const std::exception& error) {
    SDKLog::Error("CMP consent flow failed with exception: {}", error.what());
    // No result will come from a form that failed to open, and the wait below has no time limit.
    _cmpConsentResultReady = true;
  }
  co_await WaitUntil([this] { return _cmpConsentResultReady; });
  // HandleCMPConsentResult stays silent during a check, so the result is announced here, with an
  // empty game screen.
  OnCMPConsentResultChanged.Raise(GetCMPConsentResult(), {});

  if (ATTConsentRequired()) co_await WaitForATTDialog();
  OnATTDialogResult.Raise(ATTConsentStatus());
  CompleteConsentCheck();
}

Routine DataCollectionManager::WaitForATTDialog() {
  SDKLog::Info("Requesting to show native ATT dialog.");
  // Must precede the call, since the callback may run inside it; resetting afterwards would wipe
  // the answer and wait forever.
  _attDialogResultReady = false;
  _attPlatform->ShowATTDialogOrGetStatus([this](ATTStatus status) {
    SDKLog::Info({"ATT native dialog result received as : {}", "WaitForATTDialog"}, status);
    SDKLog::Info({"Get ATTConsentStatus : {}", "WaitForATTDialog"}, ATTConsentStatus());
    _attDialogResultReady = true;
  });
  co_await WaitUntil([this] { return _attDialogResultReady; });
}

void DataCollectionManager::CompleteConsentCheck() {
  // Set before the events, so that listeners see a finished check. From here on the handlers
  // forward results directly.
  _isConsentCheckFinished = true;
  OnConsentCheckFinished.Raise();
  OnAnyConsentStatusChanged.Raise(GetUnifiedConsentStatus());
}

void DataCollectionManager::HandleGDPRComplianceResult(GDPRComplianceResult result, const std::string&) {
  SDKLog::Info("{}, GDPR compliance result received {}", _gdprPlatform->TypeName(), result);
  // Must be read before the save below. Example: with Rejected saved and the lookup Unknown, data
  // is sharable; when Applies arrives it no longer is, and the listeners are told again.
  const bool wasSharable = IsDataSharable();
  _gdprComplianceResultReady = true;
  SaveManager::Set(&DataCollectionManagerSave::GDPRComplianceResult, static_cast<int>(result));
  // A lookup that the check did not wait for can make an earlier refusal count.
  if (_isConsentCheckFinished && IsDataSharable() != wasSharable) CompleteConsentCheck();
}

void DataCollectionManager::HandleCMPConsentResult(CMPConsentResult result, const std::string& gameScreen) {
  SDKLog::Info("{}, CMP compliance result received {}", _cmpPlatform->TypeName(), result);
  _cmpConsentResultReady = true;
  // While the check runs, the flag is enough: WaitForCmpConsent raises the event and completes the
  // check.
  if (!_isConsentCheckFinished) return;
  OnCMPConsentResultChanged.Raise(result, gameScreen);
  CompleteConsentCheck();
}

}  // namespace vantorel::sdk
