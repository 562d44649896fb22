// The three outside analytics services together, as the game runs them.
#include <gmock/gmock.h>

#include "desktop/facebook/desktop_facebook.h"
#include "desktop/firebase/desktop_firebase.h"
#include "desktop/firebase/desktop_firebase_analytics.h"
#include "desktop/game_analytics/desktop_game_analytics.h"
#include "engine/io/preferences.h"
#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/modules/facebook_analytics/facebook_analytics_platform.h"
#include "sdk/modules/facebook_core/facebook_sdk_controller.h"
#include "sdk/modules/firebase_analytics/firebase_analytics_platform.h"
#include "sdk/modules/game_analytics/game_analytics_platform.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsModulesTest : public test::SdkTest {
 protected:
  AnalyticsModulesTest() {
    InstallModule(ModuleType::Analytic, "Analytics")
        .Add<AnalyticsPlatformBase, FirebaseAnalyticsPlatform>("Firebase", firebase, firebaseAnalytics)
        .Add<AnalyticsPlatformBase, FacebookAnalyticsPlatform>("Facebook", facebook)
        .Add<AnalyticsPlatformBase, GameAnalyticsPlatform>("GameAnalytics", gameAnalytics);
  }

  // Dereferences the manager unchecked, so a test must call CreateSdk or StartSdk before using
  // this or Platform.
  static AnalyticsManager& Analytics() { return *ZividiruvAVE::Analytics(); }
  static AnalyticsPlatformBase& Platform(AnalyticPlatform id) {
    return *Analytics().GetAnalyticsPlatform(id);
  }
  // Turns the argument list of each matching call into compact JSON, in call order. Expectations
  // are plain text comparisons, so key order and number form matter: 0.0 and 0 are different
  // results.
  std::vector<std::string> Sent(const char* service, const char* call) const {
    std::vector<std::string> texts;
    for (const Json& args : calls.Args(service, call)) texts.push_back(args.dump());
    return texts;
  }
  // Asks each platform itself, because they become ready independently. Tests assert this first,
  // since a service that is still starting would leave its journal without the expected events.
  bool AllReady() const {
    return std::ranges::all_of(
        std::array{AnalyticPlatform::Firebase, AnalyticPlatform::Facebook, AnalyticPlatform::GameAnalytics},
        [](AnalyticPlatform id) { return Platform(id).IsInitialized(); });
  }

  desktop::DesktopFirebase firebase{journal};
  desktop::DesktopFirebaseAnalytics firebaseAnalytics{journal};
  desktop::DesktopFacebook facebook{journal};
  desktop::DesktopGameAnalytics gameAnalytics{journal};
};

// Reports made between CreateSdk and readiness must be held back and then delivered to all three
// services. The same two reports are then read back in the differing shape each service receives.
TEST_F(AnalyticsModulesTest, AMatchReportedBeforeTheServicesAreReadyReachesEachInItsOwnVocabulary) {
  CreateSdk();
  // The missing level time has a visible result in each service: it arrives as 0.0 in the Firebase
  // and Facebook parameters, and as the trailing 0 of the GameAnalytics id.
  Analytics().LogLevelEvent(3, "level_3", "s1", LevelStatus::Success, std::nullopt, {{"GameMode", "Timed"}});
  Analytics().LogGenericEventWithParams("GameCount", "GameMode", "StandardGameMode");
  // Checked before any step runs. Without this line the test would also pass if Firebase had been
  // called too early.
  EXPECT_THAT(calls.Calls("firebase_analytics"), testing::Not(Contains("LogEvent")));
  Step(10);
  ASSERT_TRUE(AllReady());

  EXPECT_THAT(Sent("firebase_analytics", "LogEvent"),
              Contains(R"(["LevelEvent",{"LevelProgressIndex":3,"LevelID":"level_3","LevelStatus":"Success",)"
                       R"("LevelTime":0.0,"LevelSessionID":"s1","GameMode":"Timed"}])"));
  EXPECT_THAT(Sent("firebase_analytics", "LogEvent"),
              Contains(R"(["GameCount",{"GameMode":"StandardGameMode"}])"));
  // Facebook receives the same parameters as Firebase, but its call has a slot between name and
  // parameters, which stays null for an event that has no value.
  EXPECT_THAT(
      Sent("facebook", "LogAppEvent"),
      Contains(R"(["LevelEvent",null,{"LevelProgressIndex":3,"LevelID":"level_3","LevelStatus":"Success",)"
               R"("LevelTime":0.0,"LevelSessionID":"s1","GameMode":"Timed"}])"));
  // GameAnalytics gets the level in two forms. The progression event turns Success into "Complete"
  // and the index 3 into the text "3"; the design event joins name, index, level id, status and
  // time with colons. The session id and GameMode are absent because the id ends after four
  // values.
  EXPECT_THAT(Sent("gameanalytics", "NewProgressionEvent"), ElementsAre(R"(["Complete","3"])"));
  EXPECT_THAT(Sent("gameanalytics", "NewDesignEvent"),
              Contains(R"(["LevelEvent:3:level_3:Complete:0",null,null])"));
  // A design id holds values without parameter names, so GameMode is lost and only
  // StandardGameMode follows the event name.
  EXPECT_THAT(Sent("gameanalytics", "NewDesignEvent"),
              Contains(R"(["GameCount:StandardGameMode",null,null])"));
}

TEST_F(AnalyticsModulesTest, ARefusedConsentSwitchesEachServiceOff) {
  // The refusal has to be stored before StartSdk so that startup finds it there. Set later, the
  // services would start under a different consent state.
  Preferences::SetInt("GDPRConsentStatus", static_cast<int>(GDPRConsentStatus::Rejected));
  StartSdk();
  ASSERT_TRUE(AllReady());
  EXPECT_THAT(Sent("firebase_analytics", "SetAnalyticsCollectionEnabled"), Contains("[false]"));
  // Together with the line above this allows repeated calls but no moment in which collection was
  // enabled, not even briefly during startup.
  EXPECT_THAT(Sent("firebase_analytics", "SetAnalyticsCollectionEnabled"), testing::Not(Contains("[true]")));
  // Each restricts the value and not the number of calls, so startup may repeat the setting as
  // long as it stays false.
  EXPECT_THAT(Sent("facebook", "SetAutoLogAppEventsEnabled"), testing::Each("[false]"));
  EXPECT_THAT(Sent("facebook", "SetAdvertiserIDCollectionEnabled"), testing::Each("[false]"));
  // The app-tracking status governs this one, and Android has none.
  EXPECT_THAT(Sent("facebook", "SetAdvertiserTrackingEnabled"), ElementsAre("[true]"));
  EXPECT_THAT(Sent("gameanalytics", "SetEnabledEventSubmission"), testing::Each("[false]"));

  // Drops the startup calls, so that the exact matches below see only what the consent change
  // itself sends.
  calls.Clear();
  // The two fields deliberately disagree. The switches that follow dataSharable turn true while
  // Facebook's advertiser tracking turns false, which shows that each flag is taken from its own
  // source.
  Analytics().DataSharableChanged({.dataSharable = true, .attConsentStatus = ATTStatus::Denied});
  EXPECT_THAT(Sent("firebase_analytics", "SetAnalyticsCollectionEnabled"), ElementsAre("[true]"));
  EXPECT_THAT(Sent("facebook", "SetAutoLogAppEventsEnabled"), ElementsAre("[true]"));
  EXPECT_THAT(Sent("facebook", "SetAdvertiserTrackingEnabled"), ElementsAre("[false]"));
  EXPECT_THAT(Sent("gameanalytics", "SetEnabledEventSubmission"), ElementsAre("[true]"));
}

// The same five reports go to each platform directly, bypassing the manager. What a service leaves
// out is therefore the choice of its platform class, and the exact matches below also prove the
// omissions.
TEST_F(AnalyticsModulesTest, EachServiceTakesTheReportsThatItHasAUseFor) {
  StartSdk();
  ASSERT_TRUE(AllReady());
  AdInfo info{.AdUnitID = "unit",
              .AdFormat = "interstitial",
              .NetworkName = "net",
              .Revenue = 0.01,
              .RevenuePrecision = "exact"};
  // The revenue here is 1.5 while info has 0.01, so the impression expected below reveals which of
  // the two records supplied the value.
  AdSuccessEvent click("interstitial_clicked", AdType::Interstitial, "origin", 1.5, "usd", "IronSource",
                       "net", "inst", "name");
  calls.Clear();
  for (AnalyticPlatform id :
       {AnalyticPlatform::Firebase, AnalyticPlatform::Facebook, AnalyticPlatform::GameAnalytics}) {
    AnalyticsPlatformBase& platform = Platform(id);
    platform.LogInterstitialAdImpressionEvent(click, info);
    platform.LogInterstitialAdClickedEvent(click);
    platform.LogGenericEventWithValue("Spent", 2.5f, {});
    // The product type has the word in capitals within a longer text, and Firebase still reports
    // "subscription":"True". An exact comparison with a lower-case word would not find it.
    platform.LogPurchaseEvent("Coins", "coins_1", "Auto-Renewing SUBSCRIPTION", "", "", 1, "EUR", 0.99,
                              "Store", {});
    platform.LogRewardedMissedOpportunityEvent("IronSource", "u", "request_free_coin");
  }

  const std::vector<std::string> firebaseEvents = Sent("firebase_analytics", "LogEvent");
  // Value, unit, format and precision come from info, while the mediation platform comes from the
  // click record. The value is therefore 0.01 and not 1.5.
  const std::string impression =
      R"({"ad_platform":"IronSource","ad_source":"net","ad_unit_name":"unit","ad_format":"interstitial",)"
      R"("value":0.01,"currency":"USD","precision":"exact"})";
  EXPECT_THAT(firebaseEvents, testing::IsSupersetOf({R"(["ad_impression",)" + impression + "]",
                                                     R"(["ad_impression_custom_4",)" + impression + "]"}));
  // One impression is sent to Firebase under several names with the same payload. Two names are
  // compared in full above; this count fixes the total at six, so adding or dropping a name fails
  // here.
  EXPECT_EQ(std::ranges::count_if(firebaseEvents,
                                  [](const std::string& e) { return e.find("ad_impression") != e.npos; }),
            6);
  // Firebase gets the click as a bare name, without a parameter object, unlike Facebook below.
  EXPECT_THAT(firebaseEvents, Contains(R"(["interstitial_clicked"])"));
  EXPECT_THAT(firebaseEvents, Contains(R"(["Spent",{"value":2.5}])"));
  EXPECT_THAT(firebaseEvents, Contains(R"(["in_app_purchase_custom",{"product_id":"coins_1","value":0.99,)"
                                       R"("currency":"EUR","quantity":1,"subscription":"True"}])"));
  EXPECT_THAT(firebaseEvents, Contains(R"(["RewardedMissedOpportunity",{"AdOrigin":"request_free_coin"}])"));

  // Only the click, with the record's parameters.
  const std::vector<std::string> facebookEvents = Sent("facebook", "LogAppEvent");
  // Of the five reports Facebook sends one. This is an ASSERT because the next line indexes the
  // first element, which must not happen on an empty list.
  ASSERT_THAT(facebookEvents, testing::SizeIs(1));
  EXPECT_THAT(facebookEvents[0], testing::StartsWith(R"(["interstitial_clicked",null,{"Network":"net",)"));
  EXPECT_TRUE(log.Contains("Facebook, no parameters found to send with event, use LogGenericEvent instead."));

  // A click and a missed opportunity both become ad events. The latter has no matching action, so
  // it goes out as "Undefined", with the origin request_free_coin in the placement slot and "u"
  // after it.
  EXPECT_THAT(Sent("gameanalytics", "NewAdEvent"),
              ElementsAre(R"(["Clicked","Interstitial","IronSource","inst",null])",
                          R"(["Undefined","RewardedVideo","request_free_coin","u",null])"));
  // The missed opportunity is sent a second time as a design event with no value. The impression
  // and the purchase add neither an ad event nor a design event.
  EXPECT_THAT(Sent("gameanalytics", "NewDesignEvent"),
              ElementsAre(R"(["Spent",2.5,null])", R"(["RewardedMissedOpportunity",null,null])"));
  log.Clear();
}

// Covers how the design id is put together, what happens beyond its limit, and how a valued event
// differs by keeping its parameters as named fields.
TEST_F(AnalyticsModulesTest, GameAnalyticsBuildsItsIdsFromTheFirstFourValues) {
  // The message about too many parameters is looked for in the log, so the level must be high
  // enough to let warnings through.
  GetSettings().LogLevel = LogLevel::Warning;
  StartSdk();
  AnalyticsPlatformBase& platform = Platform(AnalyticPlatform::GameAnalytics);
  calls.Clear();
  platform.LogGenericEventWithParams("k", {{"a", 1}, {"b", 2.5f}, {"c", "x"}});
  // The log accumulates, so the absence after three parameters has to be checked before the
  // five-parameter call writes the warning.
  EXPECT_FALSE(log.Contains("up to four parameters"));
  // The fifth value is dropped and the event still goes out: a=1 to e=5 gives k:1:2:3:4.
  platform.LogGenericEventWithParams("k", {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}});
  EXPECT_TRUE(log.Contains("GameAnalytics, design event only supports up to four parameters."));
  // With a value, the id is just the name and the parameters travel as an object. For the
  // duplicate key the first entry wins, and booleans become numbers: flag true then false gives
  // "flag":1.
  platform.LogGenericEventWithValue("v", 1, {{"flag", true}, {"flag", false}, {"n", 2}});
  // Retry has no progression counterpart and becomes "Undefined". Called on the platform directly,
  // a level report adds no design event, which the three-element match below confirms.
  platform.LogLevelEvent(2, "l", "s", LevelStatus::Retry, 4.5f, {});
  EXPECT_THAT(Sent("gameanalytics", "NewDesignEvent"),
              ElementsAre(R"(["k:1:2.5:x",null,null])", R"(["k:1:2:3:4",null,null])",
                          R"(["v",1.0,{"flag":1,"n":2}])"));
  EXPECT_THAT(Sent("gameanalytics", "NewProgressionEvent"), ElementsAre(R"(["Undefined","2"])"));
}

// One service without its keys must not hold up the others: Firebase starts and receives the
// report, while the two unconfigured services get no event.
TEST_F(AnalyticsModulesTest, WithoutTheirKeysFacebookAndGameAnalyticsNeverStartAndTheReportsWait) {
  GetSettings().LogLevel = LogLevel::Warning;
  GetSettings().SDKConfigs.FacebookClientToken.clear();
  GetSettings().SDKConfigs.GameAnalyticsAndroidSecretKey.clear();
  StartSdk();
  EXPECT_TRUE(Platform(AnalyticPlatform::Firebase).IsInitialized());
  EXPECT_FALSE(Platform(AnalyticPlatform::Facebook).IsInitialized());
  EXPECT_FALSE(Platform(AnalyticPlatform::GameAnalytics).IsInitialized());
  Analytics().LogGenericEvent("Waiting");
  EXPECT_THAT(Sent("firebase_analytics", "LogEvent"), Contains(R"(["Waiting"])"));
  EXPECT_THAT(calls.Calls("facebook"), IsEmpty());
  // GameAnalytics sets the user id and the submission switch before it looks at its keys, so these
  // two calls appear even when initialization is cancelled. Facebook makes no call at all.
  EXPECT_THAT(calls.Calls("gameanalytics"), ElementsAre("SetCustomId", "SetEnabledEventSubmission"));
  EXPECT_TRUE(log.Contains("Facebook Core, Facebook Client Token not set canceling initialization."));
  EXPECT_TRUE(
      log.Contains("GameAnalytics, Game Analytics game key or secret key not set canceling initialization."));
  // A missing token leaves NotInitialized, unlike a failed start, which returns the controller to
  // None and permits another attempt.
  EXPECT_EQ(FacebookSDKController::Status(), InitializeStatus::NotInitialized);
}

TEST_F(AnalyticsModulesTest, GameAnalyticsChecksItsKeysAndItsResourceOnlyWhereItIsInstalled) {
  InstallModule(ModuleType::Analytic, "GameAnalyticsModule");
  StartSdk();
  desktop::DesktopGameAnalytics withoutResource(journal, {.MissingSettings = true});
  const GameAnalyticsIntegrationCheck check(gameAnalytics), unloaded(withoutResource);
  // A copy, so that clearing the game key below changes only what the checks are given and not the
  // SDK's own settings.
  Settings settings = GetSettings();
  EXPECT_TRUE(check.IsShouldIntegrationCheck(settings, ZividiruvAVE::InstalledModules()));
  EXPECT_THAT(check.IntegrationCheck(settings), IsEmpty());

  settings.SDKConfigs.GameAnalyticsAndroidGameKey.clear();
  gameAnalytics.SettingsGA()->platforms.at(0).secretKey.clear();
  std::vector<std::string> found;
  for (const auto& message : check.IntegrationCheck(settings)) found.push_back(message.description);
  for (const auto& message : unloaded.IntegrationCheck(settings)) found.push_back(message.description);
  // The first two messages come from the loaded resource and the last two from the missing one. A
  // missing resource is reported once as a whole instead of key by key.
  EXPECT_THAT(found, ElementsAre("GameAnalytics Android Game Key can not be empty.",
                                 "Resources/GameAnalytics/Settings - Android Secret Key can not be empty.",
                                 "GameAnalytics Android Game Key can not be empty.",
                                 "Resources/GameAnalytics/Settings is empty."));
}

// Drives the static Facebook controller directly, without platforms or manager, to fix how it
// answers several callers and when it permits a new attempt.
class FacebookSDKControllerTest : public test::SdkTest {
 protected:
  struct Root : Component {};

  // The number tags the callback, so that called shows which caller was answered, with what result
  // and in what order.
  void Start(int number) {
    FacebookSDKController::Initialize(facebook, root, false, GetSettings(), [this, number](bool success) {
      called.push_back({number, success});
    });
  }

  desktop::DesktopFacebook facebook{journal};
  Root& root = Spawn<Root>();
  std::vector<std::pair<int, bool>> called;
};

// A missing token is final: the first caller hears false, the second gets no callback, and the
// service is never touched.
TEST_F(FacebookSDKControllerTest, WithoutAClientTokenItAnswersFalseOnceAndThenNothing) {
  GetSettings().SDKConfigs.FacebookClientToken.clear();
  Start(1);
  Start(2);
  Step(3);
  EXPECT_THAT(called, ElementsAre(std::pair(1, false)));
  EXPECT_EQ(FacebookSDKController::Status(), InitializeStatus::NotInitialized);
  EXPECT_THAT(calls.Calls("facebook"), IsEmpty());
}

TEST_F(FacebookSDKControllerTest, AFailedStartIsTriedAgainByTheNextCaller) {
  facebook.knobs.FailStart = true;
  Start(1);
  // Joins the start already under way. One failing Init answers both callers, and the status falls
  // back to None so that a later call can try again.
  Start(2);
  Step(3);
  EXPECT_THAT(called, ElementsAre(std::pair(1, false), std::pair(2, false)));
  EXPECT_EQ(FacebookSDKController::Status(), InitializeStatus::None);

  facebook.knobs.FailStart = false;
  Start(3);
  Step(3);
  // No step follows this call, so caller 4 must be answered at once from the finished start.
  Start(4);
  EXPECT_THAT(called, testing::IsSupersetOf({std::pair(3, true), std::pair(4, true)}));
  // Four callers produce two Init calls: the failed one shared by 1 and 2, and the successful one
  // begun by 3. The settings and ActivateApp follow only the success.
  EXPECT_THAT(calls.Calls("facebook"), ElementsAre("Init", "Init", "SetAutoLogAppEventsEnabled",
                                                   "SetAdvertiserIDCollectionEnabled", "ActivateApp"));
  FacebookSDKController::DataSharableChanged(facebook, true);
  EXPECT_THAT(calls.Args("facebook", "SetAutoLogAppEventsEnabled").back(), Json::parse("[true]"));
  log.Clear();
}

}  // namespace
}  // namespace vantorel::sdk
