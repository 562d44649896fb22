// Passes each call on to every crash-reporting platform, and keeps two keys of its own on them: the kind of
// network and the installing store. Main thread only.
#pragma once

#include "sdk/core/common/manager_base.h"
#include "sdk/core/common/platform_list.h"
#include "sdk/core/crash/crash_monitoring_platform_base.h"

namespace vantorel::sdk {

class CrashMonitoringManager final : public ManagerBase, public PlatformList<CrashMonitoringPlatformBase> {
 public:
  explicit CrashMonitoringManager(SdkContext& context);

  static std::string GetNetworkStatus(engine::NetworkReachability reachability);

  void SetUserId(const std::string& userId);
  void LogCustomException(const std::exception& exception);
  void SetCustomKey(const std::string& key, const std::string& value);
  void SetCustomLog(const std::string& message);

  void Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus status) override;
  void OnRemoteConfigLoaded() override {}
  void OnNetworkReachabilityChanged(engine::NetworkReachability before,
                                    engine::NetworkReachability now) override;
};

}  // namespace vantorel::sdk
