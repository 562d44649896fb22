/*
 * Fills the place of a login service by logging the calls made to it, with the player permanently
 * logged out and the token empty. Since Initialize raises no event, the automatic login that
 * follows a ready platform is not set off. GetFriends is the one request that still answers its
 * callback.
 */
#pragma once

#include "sdk/core/authentication/authentications_platform_base.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

// Never reports ready, and never answers a login.
class DummyAuthenticationPlatform : public AuthenticationsPlatformBase {
 public:
  explicit DummyAuthenticationPlatform(SdkContext& context) : AuthenticationsPlatformBase(context) {}

  // The manager also uses None for "logged out", so its lookup of the current platform finds this
  // object, although the manager's IsLoggedIn stays false.
  AuthPlatform PlatformID() const override { return AuthPlatform::None; }
  bool IsLoggedIn() const override { return false; }
  std::string GetCurrentAccessToken() const override { return ""; }

  void Initialize(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void OnNetworkReachabilityChanged(engine::NetworkReachability before,
                                    engine::NetworkReachability now) override {
    SDKLog::DummyCall(__func__, ToString(before), ToString(now));
  }
  void Login(LoginCallback onComplete, const std::string& source) override {
    SDKLog::DummyCall(__func__, onComplete, source);
  }
  void SetPermissions(const std::vector<std::string>& permissions) override {
    SDKLog::DummyCall(__func__, permissions);
  }
  void LogOut() override { SDKLog::DummyCall(__func__); }
  void GetFriends(FriendsCallback onComplete) override {
    SDKLog::DummyCall(__func__, onComplete);
    // An empty list lets the caller carry on as for a player without friends. The test is needed
    // because calling an empty std::function throws.
    if (onComplete) onComplete({});
  }
  void CallCustomApi(const std::string& query) override { SDKLog::DummyCall(__func__, query); }
  void RefreshCurrentAccessToken() override { SDKLog::DummyCall(__func__); }
  void GetUserInfo() override { SDKLog::DummyCall(__func__); }
};

}  // namespace vantorel::sdk
