// Logs the player in through one social platform at a time. Only the platform's user id is stored, and it is
// what makes the next start log in again. Every callback may be empty. Main thread only.
#pragma once

#include <map>

#include "engine/render/bitmap.h"
#include "sdk/core/authentication/authentications_platform_base.h"
#include "sdk/core/common/manager_base.h"
#include "sdk/core/common/platform_list.h"

namespace vantorel::sdk {

// A downloaded picture.
struct Texture {
  std::string name;
  engine::Bitmap pixels;
};

class AuthenticationsManager final : public ManagerBase, public PlatformList<AuthenticationsPlatformBase> {
 public:
  explicit AuthenticationsManager(SdkContext& context);

  // Null when there is none of that kind.
  AuthenticationsPlatformBase* GetAuthenticationPlatform(AuthPlatform authPlatform) const;
  // The stored id; empty when there is none.
  static std::string GetUserId(AuthPlatform authPlatform);
  // As they were stored at the start, or given by a login since.
  const std::map<AuthPlatform, std::string>& PlatformsUserId() const { return _platformsUserId; }

  bool IsLoggedIn() const { return _loggedInPlatform != AuthPlatform::None; }
  AuthPlatform LoggedInPlatform() const { return _loggedInPlatform; }
  const std::string& Token() const { return _token; }
  std::optional<User> GetUser() const;
  std::vector<Friend> Friends() const;

  void Login(AuthPlatform authPlatform, LoginCallback onComplete, const std::string& source);
  // Takes over each platform's open session, or logs in again where an id is stored.
  void AutoLogin();
  void Logout();

  void GetUserInfo();
  void RefreshCurrentAccessToken();
  // While logged out, these two log an error and make no callback.
  void GetFriends(FriendsCallback onComplete);
  void CallCustomApi(const std::string& query);
  // An empty list means every platform.
  void SetRequestLimit(int limit, const std::vector<AuthPlatform>& platforms = {});

  // A failure is logged, and gives none or makes no callback.
  using TextureCallback = std::function<void(Texture)>;
  static engine::Task<std::optional<Texture>> GetUrlTextureAsync(std::string url,
                                                                 std::string textureName = {});
  static engine::Task<std::optional<Texture>> GetPictureTextureAsync(const Picture& picture,
                                                                     std::string textureName = {}) {
    return GetUrlTextureAsync(picture.data.url, std::move(textureName));
  }
  void GetUrlTexture(std::string url, TextureCallback onComplete, std::string textureName = {});
  void GetPictureTexture(const Picture& picture, TextureCallback onComplete, std::string textureName = {}) {
    GetUrlTexture(picture.data.url, std::move(onComplete), std::move(textureName));
  }

  void Initialize(UnifiedConsentStatus consentStatus, bool, engine::DateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus status) override;
  void OnRemoteConfigLoaded() override {}
  void OnApplicationPause(bool pause, bool) override;
  void OnNetworkReachabilityChanged(engine::NetworkReachability before,
                                    engine::NetworkReachability now) override;

  // With the arguments of the platforms' events.
  decltype(AuthenticationsPlatformBase::OnLoginSuccessfully) OnLoginSuccessfully;
  decltype(AuthenticationsPlatformBase::OnLoginFailed) OnLoginFailed;
  decltype(AuthenticationsPlatformBase::OnFriendsFetched) OnFriendsFetched;
  decltype(AuthenticationsPlatformBase::OnUserFetched) OnUserFetched;
  decltype(AuthenticationsPlatformBase::OnGetCustomApiCallResponse) GetCustomApiCallResponse;
  decltype(AuthenticationsPlatformBase::OnRefreshedCurrentAccessToken) OnRefreshedCurrentAccessToken;
  engine::Event<AuthPlatform> OnAlreadyLoggedIn;

 private:
  AuthenticationsPlatformBase* Current() const { return GetAuthenticationPlatform(_loggedInPlatform); }
  void Subscribe(AuthenticationsPlatformBase& platform);
  void CheckAutoLogin(AuthenticationsPlatformBase& platform);
  void BeginSession(AuthPlatform authPlatform, const std::string& token, const std::string& userId);

  AuthPlatform _loggedInPlatform = AuthPlatform::None;
  std::string _token;
  std::map<AuthPlatform, std::string> _platformsUserId;
  bool _isInitialized = false;
};

}  // namespace vantorel::sdk
