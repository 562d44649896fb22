#pragma once

#include "sdk/core/backend/backend_service_platform_base.h"

namespace vantorel::sdk {

class DummyBackendServicePlatform : public BackendServicePlatformBase {
 public:
  explicit DummyBackendServicePlatform(SdkContext& context) : BackendServicePlatformBase(context) {}

  void Initialize(UnifiedConsentStatus status) override {
    SDKLog::DummyCall(__func__, status);
    InitializeFinished();
  }
  void ForceInitialize(UnifiedConsentStatus status) override {
    SDKLog::DummyCall(__func__, status);
    InitializeFinished();
  }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void OnDestroy() override { SDKLog::DummyCall(__func__); }
  void OnApplicationFocus(bool hasFocus) override { SDKLog::DummyCall(__func__, hasFocus); }
  void OnNetworkReachabilityChanged(engine::NetworkReachability before,
                                    engine::NetworkReachability now) override {
    SDKLog::DummyCall(__func__, before, now);
  }
  void SyncData(const BackendData& setValues, const BackendData& addValues, const std::string& reason,
                const std::string& reasonId, bool immediately, const BackendReply& reply) override {
    SDKLog::DummyCall(__func__, setValues, addValues, reason, reasonId, immediately, reply);
    UserDataUpdated({});
  }
  VANTOREL_BACKEND_SERVICE_OPERATIONS(VANTOREL_DUMMY_OPERATION)
};

}  // namespace vantorel::sdk
