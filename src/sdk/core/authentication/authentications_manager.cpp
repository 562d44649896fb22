/*
 * Drives the login platforms and keeps the one current session, which is a platform id and a
 * token. Initialize subscribes to each platform and then starts it; a platform that reports ready
 * may set off an automatic login, whose success event leads to BeginSession, where the session is
 * recorded and the user id stored. Calls that need a session go to the current platform, looked up
 * by its id. Logout drops both the session and the stored id.
 */
#include "sdk/core/authentication/authentications_manager.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "sdk/core/authentication/dummy_authentication_platform.h"
#include "sdk/core/common/platform_lookup.h"
#include "sdk/core/common/relay.h"
#include "sdk/core/device/device_utils.h"
#include "sdk/core/user/key_stores.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

using Store = CloudKeyValueStorageController;

// Facebook gives "facebookUserId". The key depends on the enumerator's name, so renaming one would
// lose the ids already stored under it.
std::string UserIdKey(AuthPlatform authPlatform) { return ToLower(NameOf(authPlatform)) + "UserId"; }

}  // namespace

AuthenticationsManager::AuthenticationsManager(SdkContext& context)
    : ManagerBase(context, "AuthenticationsManager", ManagerInitializeTime::ConsentResult),
      PlatformList(CreatePlatformList<AuthenticationsPlatformBase, DummyAuthenticationPlatform>(
          context, ModuleType::Authentication, "authentication")) {
  // Needs at least one platform in the list, since front() on an empty one is undefined.
  if (IsDummyPlatform<DummyAuthenticationPlatform>(*_platforms.front())) {
    SDKLog::Info("Authentication to use Dummy platform, since platform is {}",
                 DeviceUtils::GetRuntimePlatform());
  }
  SDKLog::Info("Authentication Manager created.");
}

void AuthenticationsManager::Initialize(UnifiedConsentStatus consentStatus, bool, DateTime) {
  SDKLog::Info("Initializing Authentication Manager.");
  for (const auto& platform : _platforms) {
    _platformsUserId[platform->PlatformID()] = GetUserId(platform->PlatformID());
    // Comes before the platform's Initialize, so that a platform which reports ready from inside
    // that call is still heard.
    Subscribe(*platform);
    platform->Initialize(consentStatus);
  }
  _isInitialized = true;
}

void AuthenticationsManager::Subscribe(AuthenticationsPlatformBase& platform) {
  // The handler keeps a reference to the platform, which is valid for as long as the platform list
  // owns it.
  platform.OnInitializeFinished.Add([this, &platform](AuthPlatform) {
    if (GetSettings().AutoLogin) CheckAutoLogin(platform);
  });
  platform.OnLoginSuccessfully.Add([this](const std::string& token, const std::string& userId,
                                          AuthPlatform authPlatform,
                                          const std::string&) { BeginSession(authPlatform, token, userId); });
  platform.OnLoginFailed.Add([this](const std::string&) { _loggedInPlatform = AuthPlatform::None; });

  Relay(platform.OnLoginSuccessfully, OnLoginSuccessfully);
  Relay(platform.OnLoginFailed, OnLoginFailed);
  Relay(platform.OnFriendsFetched, OnFriendsFetched);
  Relay(platform.OnUserFetched, OnUserFetched);
  Relay(platform.OnGetCustomApiCallResponse, GetCustomApiCallResponse);
  Relay(platform.OnRefreshedCurrentAccessToken, OnRefreshedCurrentAccessToken);
}

AuthenticationsPlatformBase* AuthenticationsManager::GetAuthenticationPlatform(
    AuthPlatform authPlatform) const {
  for (const auto& platform : _platforms) {
    if (platform->PlatformID() == authPlatform) return platform.get();
  }
  return nullptr;
}

std::string AuthenticationsManager::GetUserId(AuthPlatform authPlatform) {
  return Store::GetString(UserIdKey(authPlatform), "");
}

// While logged out, Current() looks for the id None. That is the dummy's id, so the dummy is found
// when it is in use and its own field is returned; otherwise the lookup gives null and the result
// is empty.
std::optional<User> AuthenticationsManager::GetUser() const {
  return Current() ? Current()->User : std::nullopt;
}

std::vector<Friend> AuthenticationsManager::Friends() const {
  return Current() ? Current()->Friends : std::vector<Friend>{};
}

void AuthenticationsManager::Login(AuthPlatform authPlatform, LoginCallback onComplete,
                                   const std::string& source) {
  // With a no-op in place of an empty callback, the branches below can call it unchecked, and the
  // platform is never handed an empty one.
  if (!onComplete) onComplete = [](bool) {};
  AuthenticationsPlatformBase* platform = GetAuthenticationPlatform(authPlatform);
  if (!platform) {
    SDKLog::Error("There is not {} Authentication platform.", authPlatform);
    onComplete(false);
  } else if (IsLoggedIn()) {
    SDKLog::Warning("User is already logged in with {}", _loggedInPlatform);
    // Any open session counts as success, even one with a platform other than the one asked for.
    onComplete(true);
  } else {
    // The login leaves the app for the platform's own screen.
    SendPauseReason();
    platform->Login(std::move(onComplete), source);
  }
}

void AuthenticationsManager::AutoLogin() {
  for (const auto& platform : _platforms) CheckAutoLogin(*platform);
}

// An open session is adopted and announced. Failing that, a stored id starts a login. With
// neither, nothing happens, so a player who has never logged in is not sent to a login screen.
void AuthenticationsManager::CheckAutoLogin(AuthenticationsPlatformBase& platform) {
  const AuthPlatform id = platform.PlatformID();
  if (platform.IsLoggedIn()) {
    BeginSession(id, platform.GetCurrentAccessToken(), platform.UserId);
    OnAlreadyLoggedIn.Raise(id);
  } else if (!GetUserId(id).empty()) {
    SDKLog::Info("Login triggered automatically for {}.", id);
    Login(id, nullptr, "auto_login");
  }
}

void AuthenticationsManager::BeginSession(AuthPlatform authPlatform, const std::string& token,
                                          const std::string& userId) {
  _token = token;
  _loggedInPlatform = authPlatform;
  // The store is written and synced only when the id has changed, so a repeated login by the same
  // user costs no write.
  if (GetUserId(authPlatform) != userId) {
    Store::SetString(UserIdKey(authPlatform), userId);
    Store::Sync();
  }
  _platformsUserId[authPlatform] = userId;
}

void AuthenticationsManager::Logout() {
  if (!IsLoggedIn()) return;
  Current()->LogOut();
  // This and the LogOut above both depend on _loggedInPlatform, so it is reset only after them.
  // Were it already None, the key would be "noneUserId", and the real id would stay behind and log
  // the player in at the next start.
  Store::Remove(UserIdKey(_loggedInPlatform));
  Store::Sync();
  _loggedInPlatform = AuthPlatform::None;
  _token.clear();
}

void AuthenticationsManager::GetUserInfo() {
  if (Current()) Current()->GetUserInfo();
}

void AuthenticationsManager::RefreshCurrentAccessToken() {
  if (Current()) Current()->RefreshCurrentAccessToken();
}

void AuthenticationsManager::GetFriends(FriendsCallback onComplete) {
  if (!IsLoggedIn()) return SDKLog::Error("You have to Login to get Friends.");
  Current()->GetFriends(std::move(onComplete));
}

void AuthenticationsManager::CallCustomApi(const std::string& query) {
  if (!IsLoggedIn()) return SDKLog::Error("You have to Login to make api call.");
  Current()->CallCustomApi(query);
}

void AuthenticationsManager::SetRequestLimit(int limit, const std::vector<AuthPlatform>& platforms) {
  for (const auto& platform : _platforms) {
    if (platforms.empty() || std::ranges::count(platforms, platform->PlatformID()))
      platform->requestLimit = limit;
  }
}

void AuthenticationsManager::OnDataSharableChanged(UnifiedConsentStatus status) {
  for (const auto& platform : _platforms) platform->DataSharableChanged(status);
}

void AuthenticationsManager::OnApplicationPause(bool pause, bool) {
  for (const auto& platform : _platforms) platform->OnApplicationPause(pause);
}

void AuthenticationsManager::OnNetworkReachabilityChanged(NetworkReachability before,
                                                          NetworkReachability now) {
  // Before Initialize the platforms have no handlers yet, so starting one here would lose its
  // events.
  if (!_isInitialized) return;
  // Coming back online starts the platforms that have not yet reported ready. A move between two
  // reachable states does not, though the platforms are still told of it below.
  if (before == NetworkReachability::NotReachable && now != NetworkReachability::NotReachable) {
    for (const auto& platform : _platforms) {
      if (!platform->IsInitialized()) platform->Initialize(ConsentStatus());
    }
  }
  for (const auto& platform : _platforms) platform->OnNetworkReachabilityChanged(before, now);
}

}  // namespace vantorel::sdk
