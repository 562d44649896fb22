/*
 * Stands in for a crash-reporting service: it finishes initialising inside the call and turns the
 * rest into log lines, keeping no user id, key or message.
 */
#pragma once

#include "sdk/core/crash/crash_monitoring_platform_base.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

// Reports ready at once, and otherwise only logs.
class DummyCrashMonitoringPlatform : public CrashMonitoringPlatformBase {
 public:
  explicit DummyCrashMonitoringPlatform(SdkContext& context) : CrashMonitoringPlatformBase(context) {}

  // The value-initialised enum is its first enumerator, Firebase, so the id does not tell this
  // dummy from the real platform.
  CrashesPlatform PlatformID() const override { return {}; }
  std::string UserId() const override { return ""; }

  // Listeners of OnInitializeFinished have to be added before this call, since it finishes before
  // returning.
  void Initialize(UnifiedConsentStatus) override { InitializeFinished(); }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void SetUserId(const std::string& userId) override {
    SDKLog::Debug("Set user id for DummyPlatform. UserId: {}", userId);
  }
  void LogCustomException(const std::exception& exception) override {
    SDKLog::Debug("Log custom exception for DummyPlatform. exception message: {}", exception.what());
  }
  void SetCustomKey(const std::string& key, const std::string& value) override {
    SDKLog::Debug("Set custom key for DummyPlatform. key: {}, value: {}", key, value);
  }
  void SetCustomLog(const std::string& message) override {
    SDKLog::Debug("Set custom log for DummyPlatform crashes. message: {}", message);
  }
};

}  // namespace vantorel::sdk
