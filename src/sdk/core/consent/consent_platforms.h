// The three platforms that the consent check asks, in this order. The check waits for the first two without
// a time limit, so they must always answer, whatever fails. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/core/common/platform_base.h"

namespace vantorel::sdk {

// Finds out whether the GDPR applies where the user is.
class GDPRPlatformBase : public ServicePlatform {
 public:
  static constexpr const char* UnknownCountry = "ZZ";

  // For the log.
  virtual std::string_view TypeName() const = 0;
  virtual void Initialize() = 0;
  virtual void Fetch() = 0;

  // With the country's two-letter code.
  engine::Event<GDPRComplianceResult, const std::string&> OnGDPRComplianceResult;

 protected:
  using ServicePlatform::ServicePlatform;

  void SendGdprComplianceResult(GDPRComplianceResult result, const std::string& countryCode) {
    OnGDPRComplianceResult.Raise(result, countryCode);
  }
};

// The form of a consent-management platform. A game screen is empty when there is none.
class CMPPlatformBase : public ServicePlatform {
 public:
  // For the log.
  virtual std::string_view TypeName() const = 0;
  virtual bool IsPrivacyOptionsRequired() const = 0;
  virtual void Initialize() = 0;
  // Each of these two ends in one SendCMPConsentResult, whether or not a form was shown.
  virtual void ShowConsentWindow() = 0;
  virtual void ShowPrivacyOptions(const std::string& gameScreen) = 0;

  CMPConsentResult ConsentResult() const { return _consentResult; }

  engine::Event<CMPConsentResult, const std::string&> OnCMPConsentResultChanged;

 protected:
  using ServicePlatform::ServicePlatform;

  virtual void SendCMPConsentResult(const std::string& gameScreen) {
    OnCMPConsentResultChanged.Raise(_consentResult, gameScreen);
  }

  CMPConsentStatus _consentStatus = CMPConsentStatus::Unknown;
  CMPConsentResult _consentResult;
};

// The phone's app-tracking authorisation.
class ATTPlatformBase : public ServicePlatform {
 public:
  using StatusCallback = std::function<void(ATTStatus)>;

  virtual void Initialize() = 0;
  virtual ATTStatus GetATTStatus() = 0;
  // The callback may be empty.
  virtual void ShowATTDialogOrGetStatus(StatusCallback callback) = 0;

  engine::Event<ATTStatus> OnATTStatus;

 protected:
  using ServicePlatform::ServicePlatform;
};

}  // namespace vantorel::sdk
