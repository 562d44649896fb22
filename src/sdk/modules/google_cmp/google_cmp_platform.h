// The consent form of Google's User Messaging Platform. Each request ends in exactly one report, also after
// an error. Main thread only.
#pragma once

#include "sdk/core/consent/consent_platforms.h"
#include "sdk/modules/google_cmp/ump_port.h"

namespace vantorel::sdk {

class GoogleCMPPlatform final : public CMPPlatformBase {
 public:
  GoogleCMPPlatform(SdkContext& context, UmpPort& ump) : CMPPlatformBase(context), _ump(ump) {}

  std::string_view TypeName() const override { return "GoogleCMPPlatform"; }
  bool IsPrivacyOptionsRequired() const override;
  void Initialize() override {}
  void ShowConsentWindow() override;
  void ShowPrivacyOptions(const std::string& gameScreen) override;

 private:
  using Error = std::optional<FormError>;

  void SendCMPConsentResult(const std::string& gameScreen) override;

  // Calls `step` unless the platform is gone by then.
  UmpPort::Callback Then(void (GoogleCMPPlatform::*step)(const Error&));
  void OnConsentUpdated(const Error& error);
  void OnConsentFormDismissed(const Error& error);
  void OnPrivacyOptionsDismissed(const Error& error);
  void ReportWhatUmpHolds();

  UmpPort& _ump;
  bool _consentGiven = false;
  std::string _gameScreen;
};

}  // namespace vantorel::sdk
