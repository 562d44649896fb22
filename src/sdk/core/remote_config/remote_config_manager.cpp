/*
 * Owns one remote-configuration platform, passes calls down to it and raises its events again for
 * the manager's own subscribers. Initialize hands the platform its consent status and starts it,
 * and the fetch result comes back later as an event. The dummy platform acts out that sequence
 * with timed waits. Separately, the game reports the end of its loading, and a delayed check warns
 * if it has not.
 */
#include "sdk/core/remote_config/remote_config_manager.h"

#include "engine/scene/waits.h"
#include "sdk/core/common/platform_lookup.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

// Counted from the manager's construction, so the time before Initialize is part of it.
constexpr double LoadingCheckSeconds = 12;

// Takes about as long as a real service, and leaves every key at its default.
class DummyRemoteConfigPlatform final : public RemoteConfigPlatformBase {
 public:
  explicit DummyRemoteConfigPlatform(SdkContext& context) : RemoteConfigPlatformBase(context) {}

  std::string PlatformID() const override { return "Dummy"; }
  void Initialize(UnifiedConsentStatus status) override {
    SDKLog::DummyCall(__func__, status);
    MonoHandler().StartRoutine(PretendToFetch());
  }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void OnNetworkReachabilityChanged(NetworkReachability before, NetworkReachability now) override {
    SDKLog::DummyCall(__func__, before, now);
  }

 private:
  Routine PretendToFetch() {
    // Between the two waits the platform is initialized but not yet fetched, a state that callers
    // have to cope with.
    co_await WaitForSeconds(1);
    InitializeFinished();
    co_await WaitForSeconds(1);
    RemoteFetched();
  }
};

}  // namespace

RemoteConfigManager::RemoteConfigManager(SdkContext& context)
    : ManagerBase(context, "RemoteConfigManager"),
      _platform(CreateSinglePlatform<RemoteConfigPlatformBase, DummyRemoteConfigPlatform>(
          context, ModuleType::RemoteConfig)) {
  // Subscribed before Initialize can start a fetch, so that no event is missed.
  _platform->OnRemoteFetched.Add(this, &RemoteConfigManager::RemoteConfigPlatform_OnRemoteFetched);
  _platform->OnUserABDataUpdated.Add(this, &RemoteConfigManager::RemoteConfigPlatform_OnUserABDataUpdated);
  SDKLog::Info("Remote Config Manager created.");
  MonoHandler().CallAfter(LoadingCheckSeconds, [this] { LoadingCompletedCheck(); });
}

void RemoteConfigManager::SetLoadingCompleted() {
  // The flag goes first, so that subscribers already find loading completed. A fetch that ends
  // after this reports isInLoading as false.
  _platform->SetLoadingCompleted();
  OnLoadingCompleted.Raise();
}

void RemoteConfigManager::Initialize(UnifiedConsentStatus consentStatus, bool, DateTime) {
  SDKLog::Info("Initializing Remote Config Manager.");
  _platform->Initialize(consentStatus);
}

void RemoteConfigManager::OnDataSharableChanged(UnifiedConsentStatus status) {
  // A change that comes earlier is dropped here, as the platform gets its status through
  // Initialize.
  if (_platform->IsInitialized()) _platform->DataSharableChanged(status);
}

void RemoteConfigManager::LoadingCompletedCheck() const {
  if (!IsLoadingCompleted()) SDKLog::Warning("Loading completed flag not set for Remote Config Manager!");
}

void RemoteConfigManager::RemoteConfigPlatform_OnRemoteFetched(bool isInLoading, float totalFetchTime) {
  // Catches a platform that raises the event directly and not through RemoteFetched, which sets
  // the flag. The event is passed on even then.
  if (!_platform->IsRemoteFetched())
    SDKLog::Error("IsRemoteFecthed must be true after OnRemoteFetched event.");
  SDKLog::Info("Remote config fetched.");
  OnRemoteFetched.Raise(isInLoading, totalFetchTime);
}

void RemoteConfigManager::RemoteConfigPlatform_OnUserABDataUpdated() {
  SDKLog::Info("Updated UserABData at RemoteConfigManager from remote config platform!");
  OnUserABDataUpdated.Raise();
}

}  // namespace vantorel::sdk
