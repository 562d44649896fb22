/*
 * Ties the backend platform to its manager and to the login manager. The constructor relays the
 * platform's events and subscribes to the logins before anything is started, and the two
 * initialize calls then pass on the consent status. A Facebook login leads to a fetch of the
 * friends, whose ids are sent to the backend.
 */
#include "sdk/core/backend/backend_service_manager.h"

#include "sdk/core/authentication/authentications_manager.h"
#include "sdk/core/backend/dummy_backend_service_platform.h"
#include "sdk/core/common/platform_lookup.h"
#include "sdk/core/common/relay.h"

namespace vantorel::sdk {

BackendServiceManager::BackendServiceManager(SdkContext& context, AuthenticationsManager& authentication)
    : ManagerBase(context, "BackendServiceManager"),
      _platform(CreateSinglePlatform<BackendServicePlatformBase, DummyBackendServicePlatform>(
          context, ModuleType::BackendService)) {
  Relay(_platform->OnUserDataUpdated, OnUserDataUpdated);
  Relay(_platform->OnConnected, OnConnected);
  Relay(_platform->OnInitializeFinished, OnInitialized);
  FollowFacebookFriends(authentication);
  SDKLog::Info("Backend Service Manager created.");
}

void BackendServiceManager::Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) {
  SDKLog::Info("Initializing Backend Service Manager.");
  _platform->Initialize(consentStatus);
}

void BackendServiceManager::ForceInitialize(UnifiedConsentStatus status) {
  SDKLog::Info("Forced Initializing Backend Service Manager.");
  _platform->ForceInitialize(status);
}

void BackendServiceManager::FollowFacebookFriends(AuthenticationsManager& authentication) {
  // The callback is left empty because the friends come back through the event handled below. Both
  // handlers hold a reference to the login manager, which must exist whenever they run.
  authentication.OnLoginSuccessfully.Add(this, [&authentication](const std::string&, const std::string&,
                                                                 AuthPlatform platform, const std::string&) {
    if (platform == AuthPlatform::Facebook) authentication.GetFriends({});
  });
  authentication.OnFriendsFetched.Add(this, [this, &authentication](const std::vector<Friend>& friends) {
    // The event does not say which platform the friends came from, so the current login is checked
    // instead.
    if (authentication.LoggedInPlatform() != AuthPlatform::Facebook) return;
    BackendKeys ids;
    for (const Friend& each : friends) ids.push_back(each.id);
    // The list is sent even when it is empty, with replaceKnown set, and the reply is ignored.
    FeedFacebookFriends(ids, true, [](const auto&) {});
  });
}

}  // namespace vantorel::sdk
