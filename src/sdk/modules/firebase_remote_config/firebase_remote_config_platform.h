// Remote configuration through Firebase Remote Config. Once Firebase has started it registers every key's
// default, writes what Firebase holds into the keys, fetches, and on success activates and writes again,
// as long as the game is loading. A fetch that ends later is activated all the same, for the next launch.
// Whatever the outcome, the fetch is reported. Main thread only.
#pragma once

#include "sdk/core/remote_config/remote_config_platform_base.h"
#include "sdk/modules/firebase_core/firebase_port.h"
#include "sdk/modules/firebase_remote_config/remote_config_port.h"

namespace vantorel::sdk {

class FirebaseRemoteConfigPlatform final : public RemoteConfigPlatformBase {
 public:
  FirebaseRemoteConfigPlatform(SdkContext& context, FirebasePort& firebase, RemoteConfigPort& remoteConfig)
      : RemoteConfigPlatformBase(context), _firebase(firebase), _remoteConfig(remoteConfig) {}

  std::string PlatformID() const override { return "Firebase"; }
  void Initialize(UnifiedConsentStatus consentStatus) override;
  void DataSharableChanged(UnifiedConsentStatus consentStatus) override;
  void OnNetworkReachabilityChanged(engine::NetworkReachability, engine::NetworkReachability) override {}

 private:
  void FirebaseSDKPostInitialize();
  void SetValues();
  void UpdateUserAbConfigs();
  void DisplayData();
  void FetchDataAsync();
  void FetchComplete(const TaskOutcome& task);

  FirebasePort& _firebase;
  RemoteConfigPort& _remoteConfig;
};

}  // namespace vantorel::sdk
