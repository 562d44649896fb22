// Without modules nothing is known of the user's country, and no form applies.
#pragma once

#include "sdk/core/consent/consent_platforms.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

// Answers inside Fetch, so WaitForGdprConsent finds its flag already set when it starts to wait.
class DummyGDPRPlatform final : public GDPRPlatformBase {
 public:
  explicit DummyGDPRPlatform(SdkContext& context) : GDPRPlatformBase(context) {}

  std::string_view TypeName() const override { return "DummyGDPRPlatform"; }
  void Initialize() override { SDKLog::DummyCall(__func__); }
  void Fetch() override {
    SDKLog::DummyCall(__func__);
    // Unknown shows no GDPR panel: the check saves None, goes on to the form, and asks again at
    // the next start.
    SendGdprComplianceResult(GDPRComplianceResult::Unknown, UnknownCountry);
  }
};

class DummyCMPPlatform final : public CMPPlatformBase {
 public:
  explicit DummyCMPPlatform(SdkContext& context) : CMPPlatformBase(context) {}

  std::string_view TypeName() const override { return "DummyCMPPlatform"; }
  bool IsPrivacyOptionsRequired() const override { return false; }
  void Initialize() override {
    SetInitialized(true);
    // Set before the first send, because SendCMPConsentResult passes on whatever this field holds.
    _consentResult = {.isApplicable = false, .isConsentGiven = true};
    SendCMPConsentResult({});
  }
  void ShowConsentWindow() override {
    SDKLog::Info("DummyCMPPlatform: ShowConsentWindow");
    // Has to answer although no form is shown: a repeated check clears its flag and then waits for
    // this without a limit.
    SendCMPConsentResult({});
  }
  void ShowPrivacyOptions(const std::string& gameScreen) override {
    SDKLog::Info("DummyCMPPlatform: ShowPrivacyOptions");
    SendCMPConsentResult(gameScreen);
  }
};

class DummyATTPlatform final : public ATTPlatformBase {
 public:
  explicit DummyATTPlatform(SdkContext& context) : ATTPlatformBase(context) {}

  void Initialize() override { SDKLog::DummyCall(__func__); }
  ATTStatus GetATTStatus() override {
    SDKLog::DummyCall(__func__);
    return ATTStatus::NotAvailable;
  }
  void ShowATTDialogOrGetStatus(StatusCallback callback) override {
    SDKLog::DummyCall(__func__, callback);
    // Calling an empty std::function would throw. The callback runs before this method returns, so
    // the caller must have reset its flag beforehand.
    if (callback) callback(ATTStatus::NotAvailable);
  }
};

}  // namespace vantorel::sdk
