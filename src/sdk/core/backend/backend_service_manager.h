/*
 * Gives the game one way in to its backend by passing calls to a single owned platform. The data
 * and the layout live in that platform, and the accessors return references into it. Most
 * operations come from a macro list shared with the platform's interface, so the two keep the same
 * signatures. The platform's events are raised again here, so listeners need not know the
 * platform.
 */
#pragma once

#include <memory>

#include "sdk/core/backend/backend_service_platform_base.h"
#include "sdk/core/common/manager_base.h"

namespace vantorel::sdk {

// A declaration is enough, since the type is used here only by reference.
class AuthenticationsManager;

// The game's own server, which is told the player's friends after a Facebook login. No module supplies a
// platform for it, so this runs on its dummy.
class BackendServiceManager final : public ManagerBase {
 public:
  BackendServiceManager(SdkContext& context, AuthenticationsManager& authentication);

  bool IsInitialized() const { return _platform->IsInitialized(); }
  // The reference is mutable, so the game can fill in the layout in place. Like the two below, it
  // must not outlive this manager.
  UserDataLayout& Layout() { return _platform->Layout; }
  const BackendData& UserDataDictionary() const { return _platform->UserDataDictionary; }
  const BackendData& BackendDataDictionary() const { return _platform->BackendDataDictionary; }

  void ForceInitialize(UnifiedConsentStatus status);
  // Stands outside the operation list, so a change to its signature must be made both here and in
  // the platform base.
  void SyncData(const BackendData& setValues, const BackendData& addValues, const std::string& reason,
                const std::string& reasonId, bool immediately, const BackendReply& reply) {
    _platform->SyncData(setValues, addValues, reason, reasonId, immediately, reply);
  }
  VANTOREL_BACKEND_SERVICE_OPERATIONS(VANTOREL_FORWARDED_OPERATION)

  void Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus status) override { _platform->DataSharableChanged(status); }
  void OnRemoteConfigLoaded() override {}
  void OnApplicationFocus(bool hasFocus, bool) override { _platform->OnApplicationFocus(hasFocus); }
  void OnNetworkReachabilityChanged(engine::NetworkReachability before,
                                    engine::NetworkReachability now) override {
    _platform->OnNetworkReachabilityChanged(before, now);
  }
  void OnDestroy() override { _platform->OnDestroy(); }

  // Relays the platform's OnInitializeFinished; the two events below keep the platform's names.
  engine::Event<> OnInitialized;
  engine::Event<const BackendKeys&> OnUserDataUpdated;
  engine::Event<const std::string&, bool, bool> OnConnected;

 private:
  void FollowFacebookFriends(AuthenticationsManager& authentication);

  // Set once by the constructor and used without a null check, so creation must always yield a
  // platform.
  std::unique_ptr<BackendServicePlatformBase> _platform;
};

}  // namespace vantorel::sdk
