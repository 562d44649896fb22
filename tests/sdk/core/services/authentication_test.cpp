/*
 * Follows a player's login through the authentication manager: logging in, the automatic login at
 * later starts, logging out, taking over a session the platform already has, and the requests that
 * need a login. A test platform stands for the social network and answers at once from an Account
 * that the fixture owns and the tests adjust. Picture downloads go through real HTTP to a local
 * server, so they are awaited in real time.
 */
#include <gmock/gmock.h>

#include "sdk/core/authentication/authentications_manager.h"
#include "sdk/core/authentication/dummy_authentication_platform.h"
#include "support/http/loopback_server.h"
#include "support/render/render_test.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::ElementsAre;

// The state on the network's side. It stays in the fixture, so the sources of all logins collect
// across restarts.
struct Account {
  bool accepts = true;
  bool hasSession = false;
  std::vector<std::string> loginSources;
};

struct Social : DummyAuthenticationPlatform {
  Social(SdkContext& context, Account& account) : DummyAuthenticationPlatform(context), account(account) {
    UserId = "user-1";
  }
  AuthPlatform PlatformID() const override { return AuthPlatform::Facebook; }
  void Initialize(UnifiedConsentStatus) override {
    // Without a network the platform stays uninitialised, and has to be initialised again once a
    // connection is there.
    if (Network::IsReachable()) InitializeFinished();
  }
  bool IsLoggedIn() const override { return account.hasSession; }
  std::string GetCurrentAccessToken() const override { return "kept"; }
  void Login(LoginCallback onComplete, const std::string& source) override {
    account.loginSources.push_back(source);
    // Chosen for its side effect. The manager learns the outcome first and the caller's callback
    // runs after it, so the token is already set when the callback is called.
    account.accepts ? LoginSuccessfully("fresh", UserId, source) : LoginFailed(source);
    onComplete(account.accepts);
  }
  Account& account;
};

class AuthenticationTest : public test::SdkTest {
 protected:
  AuthenticationTest() {
    Install<AuthenticationsPlatformBase, Social>(ModuleType::Authentication, "Social", account);
  }
  static AuthenticationsManager& Auth() { return *ZividiruvAVE::Authentication(); }
  // The callback writes to a local variable, which works because the test platform answers before
  // Login returns. A result without a value would mean that no answer came.
  static std::optional<bool> Login(AuthPlatform platform = AuthPlatform::Facebook) {
    std::optional<bool> result;
    Auth().Login(
        platform, [&](bool succeeded) { result = succeeded; }, "menu");
    return result;
  }

  Account account;
};

TEST_F(AuthenticationTest, ALoginIsRepeatedAtEachStartUntilTheLogout) {
  StartSdk();
  std::string tokenAtEvent;
  Auth().OnLoginSuccessfully.Add([&](auto&&...) { tokenAtEvent = Auth().Token(); });
  EXPECT_EQ(Login(), true);
  // A second login while logged in succeeds without asking the platform, which is why "menu"
  // appears once in the sources below.
  EXPECT_EQ(Login(), true);
  // The token must be stored before the event is raised, since listeners may read it right away.
  EXPECT_EQ(tokenAtEvent, "fresh");

  RestartSdk();
  EXPECT_EQ(Auth().LoggedInPlatform(), AuthPlatform::Facebook);
  Auth().Logout();
  EXPECT_EQ(Auth().Token(), "");
  RestartSdk();
  EXPECT_FALSE(Auth().IsLoggedIn());
  // The first restart adds "auto_login"; the one after the logout adds nothing.
  EXPECT_THAT(account.loginSources, ElementsAre("menu", "auto_login"));
}

TEST_F(AuthenticationTest, FailedLoginsLeaveThePlayerLoggedOut) {
  account.accepts = false;
  StartSdk();
  EXPECT_EQ(Login(), false);
  // No such platform is installed, so the call has to answer false instead of leaving the caller
  // waiting.
  EXPECT_EQ(Login(AuthPlatform::Dummy), false);
  // Without a login the callback must not run at all; the refusal shows up in the log only.
  Auth().GetFriends([](auto&) { FAIL(); });
  Auth().CallCustomApi("me");
  Auth().GetUserInfo();
  EXPECT_EQ(Auth().GetUserId(AuthPlatform::Facebook), "");
  for (const char* error : {"There is not Dummy Authentication platform.",
                            "You have to Login to get Friends.", "You have to Login to make api call."}) {
    EXPECT_TRUE(log.Contains(error)) << error;
  }
}

TEST_F(AuthenticationTest, APlatformStartsWhenTheNetworkReturnsAndItsSessionIsTakenOver) {
  Network::SetReachability(NetworkReachability::NotReachable);
  account.hasSession = true;
  StartSdk();
  int takenOver = 0;
  // Early enough although the SDK has started, because the platform cannot finish its
  // initialisation while the network is missing.
  Auth().OnAlreadyLoggedIn.Add([&](AuthPlatform) { ++takenOver; });
  Network::SetReachability(NetworkReachability::CarrierNetwork);
  Wait(1.1);
  EXPECT_EQ(takenOver, 1);
  // This is the token of the existing session; a login would have given "fresh".
  EXPECT_EQ(Auth().Token(), "kept");
  EXPECT_EQ(Auth().GetUserId(AuthPlatform::Facebook), "user-1");
}

TEST_F(AuthenticationTest, ARequestLimitGoesToTheListedPlatformsOrToAll) {
  StartSdk();
  Auth().SetRequestLimit(5);
  // Names a platform other than the installed one, so the limit of 5 set for all of them has to
  // stay in place.
  Auth().SetRequestLimit(9, {AuthPlatform::Dummy});
  EXPECT_EQ(Auth().GetAuthenticationPlatform(AuthPlatform::Facebook)->requestLimit, 5);
}

TEST_F(AuthenticationTest, APictureIsDownloadedAndAFailureMakesNoCallback) {
  InstallSdlRasteriser();
  // Provides a valid PNG whose size is known, as it matches a captured frame.
  test::SaveScreenshot(dataFolder.Path() / "picture.png");
  test::LoopbackServer server;
  StartSdk();
  std::vector<Texture> textures;
  const auto download = [&] {
    Auth().GetPictureTexture(
        {{.url = server.Url("/me?access_token=secret")}},
        [&](Texture texture) { textures.push_back(std::move(texture)); }, "avatar");
  };

  server.SetReply({.body = dataFolder.Read("picture.png")});
  download();
  // Must stop the test on failure, because the next lines read the first element.
  ASSERT_TRUE(StepInRealTimeUntil([&] { return !textures.empty(); }));
  EXPECT_EQ(textures[0].name, "avatar");
  EXPECT_EQ(textures[0].pixels.Size(), test::CaptureFrame().Size());

  // Covers both ways to fail: an error status, and a successful reply whose body is not an image.
  for (const int status : {404, 200}) {
    // Otherwise the message of the first failure would end the wait for the second one at once.
    log.Clear();
    server.SetReply({.status = status, .body = "no picture"});
    download();
    ASSERT_TRUE(
        StepInRealTimeUntil([&] { return log.Contains("We could not get url:" + server.Url("/me")); }));
    // The address is logged without its query, which carries the access token.
    EXPECT_FALSE(log.Contains("secret"));
  }
  EXPECT_EQ(textures.size(), 1u);
}

}  // namespace
}  // namespace vantorel::sdk
