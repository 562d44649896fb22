/*
 * Forwards crash reporting calls to Crashlytics and notes each one in the SDK's log. Initialize
 * joins the shared Firebase start and reports this adapter ready when that is done. The reporting
 * methods do not wait for it, as the port accepts calls before the start.
 */
#include "sdk/modules/firebase_crashlytics/firebase_crash_monitoring_platform.h"

#include <typeinfo>

#include "sdk/core/log/sdk_log.h"
#include "sdk/modules/firebase_core/firebase_sdk_controller.h"

namespace vantorel::sdk {

void FirebaseCrashMonitoringPlatform::Initialize(UnifiedConsentStatus consentStatus) {
  FirebaseSDKController::Initialize(_firebase, MonoHandler(), consentStatus.dataSharable, GetSettings(),
                                    [self = engine::Handle(this)] {
                                      // The start may end after this adapter is gone, so the
                                      // handle is checked before use.
                                      if (!self) return;
                                      self->InitializeFinished();
                                      SDKLog::Info({"Firebase, crashlytics initialized.", "PostInitialize"});
                                    });
}

void FirebaseCrashMonitoringPlatform::SetUserId(const std::string& userId) {
  _crashlytics.SetUserId(userId);
  SDKLog::Debug("Set user id for Firebase Crashlytics. UserId: {}", userId);
}

void FirebaseCrashMonitoringPlatform::LogCustomException(const std::exception& exception) {
  // typeid on a reference to a polymorphic class gives the real type: a std::runtime_error passed
  // in is reported under its own name, not std::exception's. The text of name() depends on the
  // compiler.
  _crashlytics.LogException(typeid(exception).name(), exception.what());
  SDKLog::Info("Log custom exception for Firebase Crashlytics. exception message: {}", exception.what());
}

void FirebaseCrashMonitoringPlatform::SetCustomKey(const std::string& key, const std::string& value) {
  _crashlytics.SetCustomKey(key, value);
  SDKLog::Info("Set custom key for Firebase Crashlytics. key: {}, value: {}", key, value);
}

void FirebaseCrashMonitoringPlatform::SetCustomLog(const std::string& message) {
  _crashlytics.Log(message);
  SDKLog::Info("Set custom log for Firebase Crashlytics crashes. message: {}", message);
}

}  // namespace vantorel::sdk
