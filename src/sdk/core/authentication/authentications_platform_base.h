// A social login service. Its access token is a secret: keep it out of the log. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "sdk/core/authentication/profile_records.h"
#include "sdk/core/common/platform_base.h"

namespace vantorel::sdk {

using LoginCallback = std::function<void(bool succeeded)>;
using FriendsCallback = std::function<void(const std::vector<Friend>&)>;

class AuthenticationsPlatformBase : public ServicePlatform {
 public:
  virtual AuthPlatform PlatformID() const = 0;
  // May be called again, until the platform has reported ready.
  virtual void Initialize(UnifiedConsentStatus consentStatus) = 0;
  virtual void DataSharableChanged(UnifiedConsentStatus consentStatus) = 0;
  virtual void OnNetworkReachabilityChanged(engine::NetworkReachability before,
                                            engine::NetworkReachability now) = 0;
  virtual void OnApplicationPause(bool /*pause*/) {}

  // `source` names what asked for the login, and comes back in its event. The callback is never empty.
  virtual void Login(LoginCallback onComplete, const std::string& source) = 0;
  virtual void SetPermissions(const std::vector<std::string>& permissions) = 0;
  virtual void LogOut() = 0;
  // The callback may be empty.
  virtual void GetFriends(FriendsCallback onComplete) = 0;
  virtual void CallCustomApi(const std::string& query) = 0;
  virtual void RefreshCurrentAccessToken() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string GetCurrentAccessToken() const = 0;
  virtual void GetUserInfo() = 0;

  // The platform fills these three in.
  std::optional<sdk::User> User;
  std::string UserId;
  std::vector<Friend> Friends;
  // The most entries that one request asks for.
  int requestLimit = 0;

  engine::Event<AuthPlatform> OnInitializeFinished;
  // The token, the user's id, the platform and the source.
  engine::Event<const std::string&, const std::string&, AuthPlatform, const std::string&> OnLoginSuccessfully;
  // The source.
  engine::Event<const std::string&> OnLoginFailed;
  engine::Event<const std::vector<Friend>&> OnFriendsFetched;
  engine::Event<const sdk::User&> OnUserFetched;
  engine::Event<const std::string&> OnGetCustomApiCallResponse;
  // The token, the user's id and the platform.
  engine::Event<const std::string&, const std::string&, AuthPlatform> OnRefreshedCurrentAccessToken;

 protected:
  using ServicePlatform::ServicePlatform;

  void InitializeFinished() {
    SetInitialized(true);
    OnInitializeFinished.Raise(PlatformID());
  }
  void LoginSuccessfully(const std::string& token, const std::string& userId, const std::string& source) {
    OnLoginSuccessfully.Raise(token, userId, PlatformID(), source);
  }
  void LoginFailed(const std::string& source) { OnLoginFailed.Raise(source); }
  void FriendsFetched(const std::vector<Friend>& friends) { OnFriendsFetched.Raise(friends); }
  void UserFetched(const sdk::User& user) { OnUserFetched.Raise(user); }
  void GetCustomApiCallResponse(const std::string& response) { OnGetCustomApiCallResponse.Raise(response); }
  void RefreshedAccessToken(const std::string& token, const std::string& userId) {
    OnRefreshedCurrentAccessToken.Raise(token, userId, PlatformID());
  }
};

}  // namespace vantorel::sdk
