// Crash reports through Firebase Crashlytics. Ready once Firebase has started; the calls go straight to the
// reporter whether or not it is, and consent changes are not passed on. Main thread only.
#pragma once

#include "sdk/core/crash/crash_monitoring_platform_base.h"
#include "sdk/modules/firebase_core/firebase_port.h"
#include "sdk/modules/firebase_crashlytics/crashlytics_port.h"

namespace vantorel::sdk {

class FirebaseCrashMonitoringPlatform final : public CrashMonitoringPlatformBase {
 public:
  FirebaseCrashMonitoringPlatform(SdkContext& context, FirebasePort& firebase, CrashlyticsPort& crashlytics)
      : CrashMonitoringPlatformBase(context), _firebase(firebase), _crashlytics(crashlytics) {}

  CrashesPlatform PlatformID() const override { return CrashesPlatform::Firebase; }
  // The adapter keeps no user id of its own.
  std::string UserId() const override { return {}; }

  void Initialize(UnifiedConsentStatus consentStatus) override;
  void DataSharableChanged(UnifiedConsentStatus) override {}
  void SetUserId(const std::string& userId) override;
  void LogCustomException(const std::exception& exception) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void SetCustomLog(const std::string& message) override;

 private:
  FirebasePort& _firebase;
  CrashlyticsPort& _crashlytics;
};

}  // namespace vantorel::sdk
