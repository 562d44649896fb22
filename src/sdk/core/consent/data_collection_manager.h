// Decides at each start whether the user's data may be shared with the vendors. The check runs: GDPR lookup
// and the SDK's own panel (until the user has answered once), the consent form, the tracking authorisation.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "sdk/core/common/manager_base.h"
#include "sdk/core/consent/consent_platforms.h"

namespace vantorel::sdk {

class DataCollectionManager final : public ManagerBase {
 public:
  explicit DataCollectionManager(SdkContext& context);

  // Accepted and Unknown while the settings require no consent.
  GDPRConsentStatus GetGDPRConsentStatus() const;
  GDPRComplianceResult GetGDPRComplianceResult() const;
  bool GDPRApplies() const { return GetGDPRComplianceResult() == GDPRComplianceResult::Applies; }
  bool IsDataSharable() const {
    return !GDPRApplies() || GetGDPRConsentStatus() != GDPRConsentStatus::Rejected;
  }

  CMPConsentResult GetCMPConsentResult() const { return _cmpPlatform->ConsentResult(); }
  bool IsPrivacyOptionsRequired() const { return _cmpPlatform->IsPrivacyOptionsRequired(); }

  // Only iOS has a tracking authorisation, from version 14.5 on.
  bool IsIOS145OrNewer() const;
  bool ATTConsentRequired() const { return IsIOS145OrNewer(); }
  ATTStatus ATTConsentStatus() const;

  UnifiedConsentStatus GetUnifiedConsentStatus() const;
  // False until the first check has ended, and while an answer in the panel has it run again.
  bool IsConsentCheckFinished() const { return _isConsentCheckFinished; }

  // Does nothing unless the settings require GDPR consent. Neither opens a second panel.
  void ShowGDPRConsentPanel();
  void ShowPrivacyPolicyConsentPanel();
  void ShowPrivacyOptions(const std::string& gameScreen) { _cmpPlatform->ShowPrivacyOptions(gameScreen); }

  void Initialize(UnifiedConsentStatus, bool, engine::DateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus) override {}
  void OnRemoteConfigLoaded() override {}

  engine::Event<GDPRConsentRequirmentReason> OnGDPRConsentPanelShown;
  // Whether the user accepted.
  engine::Event<bool> OnConsentPanelClosed;
  // With the game screen that opened the privacy options, or an empty one.
  engine::Event<CMPConsentResult, const std::string&> OnCMPConsentResultChanged;
  engine::Event<GDPRConsentStatus> OnConsentStatusChanged;
  engine::Event<ATTStatus> OnATTDialogResult;
  // These two are raised, in this order, when the check ends and again after every later change.
  engine::Event<> OnConsentCheckFinished;
  engine::Event<UnifiedConsentStatus> OnAnyConsentStatusChanged;

 private:
  void SetGDPRConsentStatus(GDPRConsentStatus status);

  void StartConsentCheck();
  engine::Routine WaitForGdprConsent();
  void OpenPanel(ConsentRequirement requirement);
  void StartCmpFlow();
  engine::Routine WaitForCmpConsent();
  engine::Routine WaitForATTDialog();
  void CompleteConsentCheck();

  void HandlePanelClosed(bool accepted);
  void HandleGDPRComplianceResult(GDPRComplianceResult result, const std::string& countryCode);
  void HandleCMPConsentResult(CMPConsentResult result, const std::string& gameScreen);

  std::unique_ptr<GDPRPlatformBase> _gdprPlatform;
  std::unique_ptr<ATTPlatformBase> _attPlatform;
  std::unique_ptr<CMPPlatformBase> _cmpPlatform;
  engine::Handle<engine::Component> _panel;
  engine::RoutineHandle _cmpFlow;
  bool _gdprComplianceResultReady = false;
  bool _attDialogResultReady = false;
  bool _cmpConsentResultReady = false;
  bool _isConsentCheckFinished = false;
};

}  // namespace vantorel::sdk
