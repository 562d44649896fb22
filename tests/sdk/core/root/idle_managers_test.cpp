/*
 * Runs the SDK's smaller managers on dummy or test platforms and follows what passes between them,
 * such as a login that ends in a call to the backend. Most tests create or start the SDK, raise an
 * event or call a manager, and compare the dummies' debug lines with the expected calls in order.
 * Test modules must be installed before the start. The last test needs no running SDK and checks
 * the integration checker on a table of modules built by hand.
 */
#include <type_traits>

#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/authentication/authentications_manager.h"
#include "sdk/core/authentication/dummy_authentication_platform.h"
#include "sdk/core/backend/backend_service_manager.h"
#include "sdk/core/help_desk/help_desk_manager.h"
#include "sdk/core/integration/integration_checker.h"
#include "sdk/core/native_ads/dummy_native_ad_platform.h"
#include "sdk/core/notifications/notification_manager.h"
#include "sdk/core/root/dummy_calls.h"
#include "sdk/core/social_group/social_group_manager.h"
#include "sdk/core/threnvia/threnvia_manager.h"
#include "sdk/core/user/user_utils.h"

namespace vantorel::sdk {
namespace {

using testing::ElementsAre;

using IdleManagersTest = DummyCallsTest;

// Calls the operation with a default value for each parameter.
template <class... Parameters>
void CallWithDefaults(AnalyticsPlatformBase& platform,
                      void (AnalyticsPlatformBase::*operation)(Parameters...)) {
  (platform.*operation)(std::decay_t<Parameters>()...);
}

// It must stay abstract: a platform that leaves a report unanswered cannot be created, so a gap
// shows when compiling and not as a silently lost report.
struct StartsAndNothingElse : AnalyticsPlatformBase {
  void Initialize(UnifiedConsentStatus) override {}
};

TEST_F(IdleManagersTest, AnAnalyticsPlatformAnswersEveryReportAndTheDummyLogsEach) {
  EXPECT_TRUE(std::is_abstract_v<StartsAndNothingElse>);

  StartSdk();
  AnalyticsPlatformBase& dummy = *ZividiruvAVE::Analytics()->GetAnalyticsPlatform(AnalyticPlatform::Dummy);
  log.Clear();
  std::vector<std::string> reports;
// Expands to one call and one name for each entry of the report list, so a report added to the
// list is tested without a change here.
#define VANTOREL_CALL_REPORT(Result, Name, Parameters, Arguments) \
  CallWithDefaults(dummy, &AnalyticsPlatformBase::Name);          \
  reports.push_back(#Name);
  VANTOREL_ANALYTICS_REPORTS(VANTOREL_CALL_REPORT)
#undef VANTOREL_CALL_REPORT
  for (const std::string& report : reports) {
    // The text holds the whole name between "Dummy " and " triggered ", so a report whose name
    // merely begins the same is not counted.
    EXPECT_EQ(log.Count("Dummy " + report + " triggered "), 1) << report;
  }
}

TEST_F(IdleManagersTest, CallsReachTheDummiesWithTheirArguments) {
  // The SDK is created but not yet run, which leaves time to add the listeners. The start happens
  // during the ten steps below; listeners added after them would miss it.
  CreateSdk();
  BackendServiceManager& backend = *ZividiruvAVE::GetBackendServiceManager();
  std::string raised;
  backend.OnInitialized.Add([&] { raised += "initialized "; });
  backend.OnUserDataUpdated.Add([&](const BackendKeys& keys) { raised += "updated " + ToText(keys); });
  Step(10);

  backend.SyncData({{"coins", "3"}}, {}, "win", "", true, {});
  ZividiruvAVE::GetSocialGroupManager()->JoinTeam("red", {});
  ZividiruvAVE::Threnvia()->SendClickEvent("menu", "play");
  EXPECT_FALSE(backend.IsAdmin());
  EXPECT_EQ(raised, "initialized updated []");
  // The dummies write a map as a bracketed list, an empty string as nothing, true as "True" and a
  // callback as "object".
  EXPECT_THAT(DummyCalls({"SyncData", "JoinTeam", "SendClick"}),
              ElementsAre("SyncData([coins: 3], [], win, , True, object)", "JoinTeam(red, object)",
                          "SendClickEvent(menu, play)"));
  EXPECT_TRUE(ZividiruvAVE::Threnvia()->IsDummy() && ZividiruvAVE::Threnvia()->IsInitialized());
}

TEST_F(IdleManagersTest, TheHelpDeskLearnsUserServerAndPushesButTheTokenStaysOutOfTheLog) {
  CreateSdk();
  const std::string userField = "AddCustomIssueField(user_id, sl, " + UserUtils::UserId() + ")";
  // The user field is sent on creation, before a single frame has run.
  EXPECT_THAT(DummyCalls({"AddCustom"}), ElementsAre(userField));
  Step(10);
  UserUtils::OnUserIdChangedTempToConstant().Raise();
  ZividiruvAVE::GetNotificationManager()->OnTokenReceived.Raise("secret-token");
  ZividiruvAVE::GetNotificationManager()->OnMessageReceived.Raise({{"origin", "support"}});

  // The log has not been cleared since the creation, so the first user field appears again here.
  // The second one comes from the change of the user ID.
  EXPECT_THAT(DummyCalls({"AddCustom", "OnToken", "OnMessage"}),
              ElementsAre(userField, "AddCustomIssueField(environment, sl, prod)", userField,
                          "OnTokenReceived((hidden))", "OnMessageReceived([origin: support])"));
  // Searches the whole log, since a line from any other listener could give the token away just as
  // well.
  EXPECT_FALSE(log.Contains("secret-token"));
}

struct TestNativeAds : DummyNativeAdPlatform {
  explicit TestNativeAds(SdkContext& context) : DummyNativeAdPlatform(context) { SetPlatformID("Walls"); }
  // The events are raised while the platform is still initializing, so they reach analytics only
  // if the manager listens before it calls this.
  void Initialize(UnifiedConsentStatus) override {
    Ready();
    ChannelPlaybackStarted("north");
    ChannelImpressionEarned("north");
    Failed("no fill");
  }
};

TEST_F(IdleManagersTest, ANativeAdModulesEventsReachAnalytics) {
  Install<NativeAdPlatformBase, TestNativeAds>(ModuleType::NativeAd, "Walls");
  StartSdk();
  EXPECT_THAT(DummyCalls({"LogNative"}),
              ElementsAre("LogNativeAdReady(Walls)", "LogNativeAdPlaybackStarted(Walls, north)",
                          "LogNativeAdImpressionEarned(Walls, north)", "LogNativeAdFailed(Walls, no fill)"));
}

struct TestFacebook : DummyAuthenticationPlatform {
  using DummyAuthenticationPlatform::DummyAuthenticationPlatform;
  AuthPlatform PlatformID() const override { return AuthPlatform::Facebook; }
  // Succeeds at once and ignores the callback, so what follows in the test is driven by the login
  // event alone.
  void Login(LoginCallback, const std::string& source) override { LoginSuccessfully("token", "me", source); }
  void GetFriends(FriendsCallback) override { FriendsFetched({{.id = "ann"}, {.id = "bo"}}); }
};

TEST_F(IdleManagersTest, AFacebookLoginFeedsTheFriendsToTheBackend) {
  Install<AuthenticationsPlatformBase, TestFacebook>(ModuleType::Authentication, "Facebook");
  StartSdk();
  // The test never asks for friends. The SDK fetches them itself after the login and hands their
  // IDs to the backend.
  ZividiruvAVE::Authentication()->Login(AuthPlatform::Facebook, {}, "menu");
  EXPECT_THAT(DummyCalls({"Feed"}), ElementsAre(testing::StartsWith("FeedFacebookFriends([ann, bo]")));
}

// On when the settings switch on an analytics module of that name.
struct KeyCheck : IIntegrationCheck {
  explicit KeyCheck(const std::string& module) : module(module) {}
  // A module counts only when it is registered as an analytics one; a bundle that merely carries a
  // check does not switch that check on.
  bool IsShouldIntegrationCheck(const Settings&, const ModuleRegistry::Modules& installed) const override {
    const auto analytics = installed.find(ModuleType::Analytic);
    return analytics != installed.end() &&
           std::ranges::count(analytics->second, module, &ModuleInfo::name) > 0;
  }
  // It reports an error on every run, so a warning in its place proves that the check was not run.
  std::vector<IntegrationCheckMessage> IntegrationCheck(const Settings&) const override {
    return {{this, IntegrationCheckMessage::Type::Error, "no key for " + module}};
  }
  std::string module;
};

TEST_F(IdleManagersTest, TheTablesChecksRunInItsOrderAndOneThatIsOffGivesAWarningInPlaceOfItsFindings) {
  const std::string unlisted = "Unlisted", listed = "Listed";
  // This bundle gets a check but no module, which leaves the check off. The next line registers a
  // module of the matching name, which turns its check on.
  setup.modules.Bundle(unlisted).AddCheck<KeyCheck>("Checks.Unlisted", unlisted);
  InstallModule(ModuleType::Analytic, listed).AddCheck<KeyCheck>("Checks.Listed", listed);
  const auto checkOf = [this](const std::string& bundle) {
    return setup.modules.Find(bundle)->checks[0].check.get();
  };

  using Type = IntegrationCheckMessage::Type;
  // The message of the unlisted bundle comes first because it was added first; sorted by name,
  // "Listed" would lead. The first field ties a message to the very check object it belongs to.
  EXPECT_THAT(IntegrationChecker::GetIntegrationMessages(GetSettings(), setup.package, setup.modules),
              ElementsAre(testing::FieldsAre(checkOf(unlisted), Type::Warning,
                                             testing::StartsWith("Dummy platform selected")),
                          testing::FieldsAre(checkOf(listed), Type::Error, "no key for Listed")));
}

}  // namespace
}  // namespace vantorel::sdk
