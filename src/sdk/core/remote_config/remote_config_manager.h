// Drives the remote-configuration platform, and carries the gate through which the game says that its
// loading screen is over. From then on every remote key keeps its value for the rest of the run.
#pragma once

#include <memory>

#include "sdk/core/common/manager_base.h"
#include "sdk/core/remote_config/remote_config_platform_base.h"

namespace vantorel::sdk {

class RemoteConfigManager final : public ManagerBase {
 public:
  explicit RemoteConfigManager(SdkContext& context);

  bool IsInitialized() const { return _platform->IsInitialized(); }
  // True once a fetch has ended, whether or not it succeeded.
  bool IsRemoteFetched() const { return _platform->IsRemoteFetched(); }
  const std::vector<UserABConfigData>& UserAbConfigDataList() const {
    return _platform->UserAbConfigDataList;
  }

  bool IsLoadingCompleted() const { return _platform->IsLoadingCompleted(); }
  void SetLoadingCompleted();

  void SetUserProperties(bool isFirstSession, int64_t firstSessionTime, const std::string& lastExperimentId) {
    _platform->SetUserProperties(isFirstSession, firstSessionTime, lastExperimentId);
  }

  void Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus status) override;
  void OnRemoteConfigLoaded() override {}
  void OnNetworkReachabilityChanged(engine::NetworkReachability before,
                                    engine::NetworkReachability now) override {
    _platform->OnNetworkReachabilityChanged(before, now);
  }
  void OnDestroy() override { _platform->OnDestroy(); }

  engine::Event<> OnLoadingCompleted;
  // Whether the game was still loading, and the seconds that the fetch took from the app's start.
  engine::Event<bool, float> OnRemoteFetched;
  engine::Event<> OnUserABDataUpdated;

 private:
  void LoadingCompletedCheck() const;
  void RemoteConfigPlatform_OnRemoteFetched(bool isInLoading, float totalFetchTime);
  void RemoteConfigPlatform_OnUserABDataUpdated();

  std::unique_ptr<RemoteConfigPlatformBase> _platform;
};

}  // namespace vantorel::sdk
