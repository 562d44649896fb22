/*
 * Runs the whole client against local servers and compares the events it makes with what the game
 * or the SDK's managers reported. An event is held until user records exist, then written to the
 * cache, and sent to the stream once initialization has succeeded; Cached() looks at the middle of
 * that path and Sent() at its end. Step and Wait are enough for events that stay on the device,
 * while anything a server must answer needs StepInRealTimeUntil. RestartSdk keeps the stored data,
 * which is how counts and unsent events are followed from one launch to the next.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/io/network.h"
#include "engine/scene/scene_object.h"
#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/app_tracking/app_tracking_manager.h"
#include "sdk/core/authentication/authentications_manager.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "sdk/core/notifications/notification_manager.h"
#include "sdk/core/threnvia/threnvia_manager.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/modules/threnvia/threnvia_adapter.h"
#include "threnvia_fixture.h"

namespace vantorel::sdk::threnvia {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using ThrenviaClientTest = test::ThrenviaTest;

// Keeps the order of `events`, so index 0 is the oldest match. Each event must have an
// "event_name", because reading a missing key of a const Json is undefined.
std::vector<Json> Named(const std::vector<Json>& events, const std::string& name) {
  std::vector<Json> named;
  std::ranges::copy_if(events, std::back_inserter(named),
                       [&](const Json& event) { return event["event_name"] == name; });
  return named;
}

TEST_F(ThrenviaClientTest, EventsAreCachedFromTheFirstMomentAndSentOnceStarted) {
  // Must come before StartSdk, so that the start finds no network and the status stays None.
  Network::SetReachability(NetworkReachability::NotReachable);
  StartSdk();
  ASSERT_NE(Threnvia::Instance(), nullptr);
  EXPECT_EQ(Threnvia::Status(), InitializationStatus::None);

  // Until the first level report there are no user records, and the event waits for them.
  const size_t held = Client().HeldEventCount();
  Threnvia::SendClickEvent("menu", "play");
  EXPECT_EQ(Client().HeldEventCount(), held + 1);
  // The first level report creates the user records and releases the held events, so the earlier
  // click ends up with level 3 although it was made before the report.
  ZividiruvAVE::Analytics()->UpdateLevel(3);
  EXPECT_EQ(Client().HeldEventCount(), 0u);
  Threnvia::SendClickEvent("menu", "store");
  Wait(5);
  const std::vector<Json> cached = Named(Cached(), "click");
  ASSERT_THAT(cached, SizeIs(2));
  EXPECT_EQ(cached[0]["event_data"]["button_name"], "play");
  // The region is known only after the configuration has been fetched, and an event made before
  // that keeps its empty region.
  EXPECT_EQ(cached[0]["server_region"], "");
  EXPECT_EQ(cached[0]["session_id"], 1);
  // Written when the event is made and not when it is sent: this click goes out over wifi later
  // and still says that there was no network.
  EXPECT_EQ(cached[0]["event_data"]["network_reachability"], "not_reachable");
  EXPECT_EQ(cached[0]["event_data"]["level"]["property_amount"], 3);
  EXPECT_NE(cached[0]["event_uuid"], cached[1]["event_uuid"]);
  EXPECT_THAT(servers.config.Requests(), IsEmpty());

  Network::SetReachability(NetworkReachability::LocalAreaNetwork);
  ASSERT_TRUE(StepInRealTimeUntil([] { return Threnvia::Initialized(); }));
  Threnvia::SendClickEvent("menu", "settings");
  // The two clicks from the cache and the one made after initialization.
  ASSERT_TRUE(StepInRealTimeUntil([&] { return Sent("click").size() == 3; }));
  const std::vector<Json> clicks = Sent("click");
  EXPECT_EQ(clicks[0]["event_data"]["button_name"], "play");
  EXPECT_EQ(clicks[2]["server_region"], "eu-west-1");
  EXPECT_EQ(clicks[2]["event_data"]["network_reachability"], "wifi");
  // The first initialisation signs the user up, once.
  EXPECT_THAT(Sent("sign_up"), SizeIs(1));
  EXPECT_EQ(Sent("sign_up")[0]["event_data"]["client_ip"], "203.0.113.7");
  // Waited for separately, since a batch's file is removed only after the stream has answered: the
  // events can be in the stream while their file still exists.
  ASSERT_TRUE(StepInRealTimeUntil([&] { return Cached().empty(); }));
}

TEST_F(ThrenviaClientTest, InitializeCallsBackOnceTheFetchHasEnded) {
  servers.pings[0]->SetReply({.fault = test::LoopbackServer::Reply::Fault::Hang});
  StartSdk();
  ASSERT_TRUE(StepInRealTimeUntil([] { return Threnvia::Status() == InitializationStatus::InProgress; }));
  ThrenviaLogs::SetLogLevel(LogLevel::Info, true);
  int calls = 0;
  // A call during a fetch only logs. Its callback is dropped, not queued, which the zero count
  // after the fetch confirms.
  Threnvia::Initialize([&](bool) { ++calls; });
  EXPECT_TRUE(log.Contains("Initialization in progress"));
  // Every ping timed out after a second, so the first region is taken.
  ASSERT_TRUE(StepInRealTimeUntil([] { return Threnvia::Status() != InitializationStatus::InProgress; }));
  EXPECT_TRUE(Threnvia::Initialized());
  EXPECT_EQ(calls, 0);
  std::optional<bool> result;
  Threnvia::Initialize([&](bool initialized) { result = initialized; });
  // Once initialized, the callback runs inside the call itself; no step is needed before the
  // result is read.
  EXPECT_EQ(result, true);
  EXPECT_TRUE(log.Contains("SDK successfully initialized"));
  // The level is static, and this fixture does not reset it, so it would carry over into the next
  // test.
  ThrenviaLogs::SetLogLevel(LogLevel::Error, true);
}

TEST(ThrenviaLogsTest, AnExceptionIsWrittenAsItStandsAndAnythingElseAsAnEmptyOne) {
  test::LogCapture log;
  ThrenviaLogs::Exception(std::runtime_error("disk full"), "CacheEvent");
  // Only a std::exception has a text to log; a string gives an empty line, not its contents.
  ThrenviaLogs::Exception(std::string("not an exception"), "CacheEvent");
  EXPECT_THAT(log.Errors(), ElementsAre("disk full", ""));
}

TEST_F(ThrenviaClientTest, ALiveStoreInstallLogsErrorsOnlyUnlessForced) {
  // The package name of Google Play, which marks the app as installed from the store. It has to be
  // in place before the SDK starts.
  phone.facts.Installer = "com.android.vending";
  StartSdk();
  // Asked for without force, so the level stays at Error.
  Threnvia::SetLogLevel(LogLevel::Debug);
  EXPECT_EQ(ThrenviaLogs::GetLogLevel(), LogLevel::Error);
  log.Clear();
  ThrenviaLogs::Warning("hidden", "Tag");
  EXPECT_FALSE(log.Contains("hidden"));
  ThrenviaLogs::SetLogLevel(LogLevel::Debug, true);
  EXPECT_EQ(ThrenviaLogs::GetLogLevel(), LogLevel::Debug);
  ThrenviaLogs::SetLogLevel(LogLevel::Error, true);
}

TEST_F(ThrenviaClientTest, AFailedStartKeepsEventsForALaterLaunch) {
  // The body does not parse, so the fetch ends in Failed instead of being left in progress.
  servers.config.SetReply({.body = "not json"});
  StartSdk();
  ZividiruvAVE::Analytics()->UpdateLevel(1);
  ASSERT_TRUE(StepInRealTimeUntil([] { return Threnvia::Status() == InitializationStatus::Failed; }));
  Threnvia::SendTutorialEvent(1, "move", "basics");
  Wait(3);
  // The sign-up is recorded even when the start fails. The second launch sends this one and makes
  // no other, so the stream has exactly one at the end.
  EXPECT_THAT(Named(Cached(), "sign_up"), SizeIs(1));
  EXPECT_THAT(Named(Cached(), "tutorial"), SizeIs(1));

  servers.ServeConfig(servers.Config());
  RestartSdk();
  ASSERT_TRUE(StepInRealTimeUntil([&] { return Sent("tutorial").size() == 1; }));
  EXPECT_THAT(Sent("sign_up"), SizeIs(1));
  // The event keeps the session in which it was made, not that of the launch that sent it.
  EXPECT_EQ(Sent("tutorial")[0]["session_id"], 1);
}

TEST_F(ThrenviaClientTest, SessionsAndLaunchesAreCountedAcrossLaunches) {
  StartSdk();
  EXPECT_EQ(AppUtils::GetAppLaunchCount(), 1);
  EXPECT_TRUE(AppUtils::IsFirstAppLaunch());
  SessionHelper& sessions = Client().Sessions();
  EXPECT_EQ(sessions.SessionCount(), 1);
  int newSessions = 0;
  Threnvia::OnNewSession().Add([&] { ++newSessions; });

  Wait(10);
  const double before = sessions.SessionLength();
  // Pauses of 40 and 60 seconds. Each is measured alone, and exactly 60 does not yet start a
  // session; the 60.5 further down does.
  sessions.OnApplicationPause(true);
  clock.Advance(TimeSpan::FromSeconds(40));
  sessions.OnApplicationPause(false);
  sessions.OnApplicationPause(true);
  clock.Advance(TimeSpan::FromSeconds(60));
  sessions.OnApplicationPause(false);
  // Both pauses are left out, although together they are longer than the interval.
  EXPECT_NEAR(sessions.SessionLength(), before, 0.01);
  EXPECT_EQ(newSessions, 0);

  sessions.OnApplicationPause(true);
  // Half a second over the limit, so this pause starts a new session whose length begins at zero.
  clock.Advance(TimeSpan::FromSeconds(60.5));
  // Reading the length during a pause ends it; the resume that follows changes nothing.
  EXPECT_NEAR(sessions.SessionLength(), 0, 0.01);
  sessions.OnApplicationPause(false);
  // One and not two: the length read above already ended the pause, and the resume must not count
  // it again.
  EXPECT_EQ(newSessions, 1);
  EXPECT_EQ(sessions.SessionCount(), 2);
  EXPECT_EQ(Client().GetGlobalData()->SessionId, 2);

  RestartSdk();
  EXPECT_EQ(AppUtils::GetAppLaunchCount(), 2);
  EXPECT_FALSE(AppUtils::IsFirstAppLaunch());
  // Two sessions in the first launch, and one more because each launch starts a session.
  EXPECT_EQ(Client().Sessions().SessionCount(), 3);
}

TEST_F(ThrenviaClientTest, AnOlderLaunchCountGivesTheFirstSessionCount) {
  // Stands for a device that has a launch count but no session count yet. It must be saved before
  // the SDK reads it.
  Preferences::SetInt(Constants::LAUNCH_COUNT_CACHE_KEY, 5);
  Preferences::Save();
  StartSdk();
  // The stored 5 plus this launch. The session count has no value of its own yet, so it starts
  // from the same 6, and after the restart each grows by one.
  EXPECT_EQ(AppUtils::GetAppLaunchCount(), 6);
  EXPECT_EQ(Client().Sessions().SessionCount(), 6);
  RestartSdk();
  EXPECT_EQ(AppUtils::GetAppLaunchCount(), 7);
  EXPECT_EQ(Client().Sessions().SessionCount(), 7);
}

TEST_F(ThrenviaClientTest, ABTestsShareAnEntryByTestId) {
  StartSdk();
  ZividiruvAVE::Analytics()->UpdateLevel(1);
  Threnvia::AddOrUpdateABTestData(ABTestData(false, 7, "colours", "red"));
  Threnvia::AddOrUpdateABTestData(ABTestData(true, 9, "speed", "fast"));
  // Same test id as the first call, so it replaces "red" in that entry and adds no fourth one.
  Threnvia::AddOrUpdateABTestData(ABTestData(false, 7, "colours", "blue"));
  // These two calls carry no test id and share one entry, in which the later overwrites the
  // earlier.
  ZividiruvAVE::Analytics()->UpdateABTestData("first", "a");
  ZividiruvAVE::Analytics()->UpdateABTestData("second", "b");
  Threnvia::SendClickEvent("menu", "play");
  // Read without a step in between, so this relies on the event being in the cache when
  // SendClickEvent returns. The click was made last and is therefore at the back.
  const Json tests = Cached().back()["ab_test_obj"];
  ASSERT_EQ(tests.size(), 3u) << tests.dump();
  // Keys are numbered from 1 in the order in which the entries were first added; an update keeps
  // its number.
  EXPECT_EQ(tests["ab_test_1"]["test_variant"], "blue");
  EXPECT_EQ(tests["ab_test_2"]["test_name"], "speed");
  EXPECT_EQ(tests["ab_test_3"]["test_name"], "second");
}

TEST_F(ThrenviaClientTest, TheAdaptersReportLevelsConsentAndAds) {
  StartSdk();
  AnalyticsManager& analytics = *ZividiruvAVE::Analytics();
  analytics.UpdateLevel(3);
  Step(2);
  analytics.LogLevelEvent(3, "arena", "s-1", LevelStatus::Success, 12.5f);
  analytics.LogGenericEvent("FirstSession");
  AdInfo banner;
  banner.NetworkName = "net";
  // "Main Menu" is used for both the ad name and the screen name, and goes out in lower case with
  // an underscore.
  analytics.LogBannerAdImpressionEvent("ironsource", "unit", "Main Menu", banner);
  AdInfo paid;
  // A negative revenue is sent as a cpm of 0; the 1.5 in the success event does not take its
  // place.
  paid.Revenue = -1;
  paid.NetworkName = "net";
  analytics.LogInterstitialAdImpressionEvent(
      AdSuccessEvent("shown", AdType::Interstitial, "origin", 1.5, "usd", "p"), paid);
  // Becomes a log of type "ad_success" and not an impression, which is why only two impressions
  // are expected.
  analytics.LogRewardedAdShownEvent(
      AdSuccessEvent("rewarded_shown", AdType::Rewarded, "revive", 2, "usd", "p"));
  analytics.LogAudioAdCompletedFail("Egg Reward", "Gameplay", AudioAdFormat::Skippable, "audio", "place",
                                    AudioAdPlaybackResult::Skipped, AudioAdInfo{});
  ZividiruvAVE::GetDataCollectionManager()->OnCMPConsentResultChanged.Raise(CMPConsentResult{}, "");
  Wait(2);

  std::map<std::string, std::vector<Json>> byName;
  // Groups the payloads by event name in cache order. A name that never occurred gives an empty
  // list below, and the size checks then fail before anything is indexed.
  for (const Json& event : Cached()) byName[event["event_name"]].push_back(event["event_data"]);
  ASSERT_THAT(byName["level"], SizeIs(1));
  // A success at level 3 is reported as the step from level 2 to level 3.
  EXPECT_EQ(byName["level"][0]["old_level"], 2);
  EXPECT_EQ(byName["level"][0]["new_level"], 3);
  EXPECT_EQ(byName["level"][0]["progress_type"], "finish");
  EXPECT_EQ(byName["level"][0]["progress_detail"], "experience");
  ASSERT_THAT(byName["ad_impression"], SizeIs(2));
  EXPECT_EQ(byName["ad_impression"][0]["ad_name"], "main_menu");
  EXPECT_EQ(byName["ad_impression"][0]["screen_name"], "main_menu");
  EXPECT_EQ(byName["ad_impression"][1]["cpm"], 0.0);
  EXPECT_EQ(byName["ad_impression"][1]["cpm_currency"], "usd");
  std::vector<std::string> logs;
  for (const Json& log : byName["log"]) logs.push_back(log["log_type"]);
  // Contains and not an exact list, as other logs may be in the cache as well.
  EXPECT_THAT(logs, testing::Contains("ad_success"));
  EXPECT_THAT(logs, testing::Contains("audio_ad_completed_fail"));
  for (const Json& log : byName["log"]) {
    if (log["log_type"] != "audio_ad_completed_fail") continue;
    EXPECT_EQ(log["message"]["ad_error_name"], "skipped");
    // The code is the number of the playback result, and the name is the same result in lower
    // case.
    EXPECT_EQ(log["message"]["ad_error_code"], 2);
    EXPECT_EQ(log["message"]["ad_type"], "rewarded") << log.dump();
    EXPECT_EQ(log["message"]["ad_name"], "egg_reward");
  }
  // Without this flag the loop would pass even if no consent of type "cmp" had been made.
  bool sawCmp = false;
  for (const Json& consent : byName["consent"]) {
    if (consent["type"] != "cmp") continue;
    sawCmp = true;
    EXPECT_EQ(consent["screen"], "sign_up");
  }
  EXPECT_TRUE(sawCmp);
}

TEST_F(ThrenviaClientTest, ConsentAndSocialReportsOfTheManagersBecomeEvents) {
  StartSdk();
  ZividiruvAVE::Analytics()->UpdateLevel(1);
  Step(2);
  // Turns each event of a name into one row, with a space after every value, hence the trailing
  // space in the expected rows: type, action and screen give "gdpr reject sign_up ". The values
  // must be strings, or get throws.
  const auto fields = [this](const std::string& name, std::initializer_list<const char*> keys) {
    std::vector<std::string> rows;
    for (const Json& event : Named(Cached(), name)) {
      std::string row;
      for (const char* key : keys) row += event["event_data"][key].get<std::string>() + " ";
      rows.push_back(row);
    }
    return rows;
  };
  // The start may already have produced consents; counting them first lets the check below look
  // only at the new ones.
  const size_t consentsBefore = fields("consent", {"type"}).size();

  DataCollectionManager& consent = *ZividiruvAVE::GetDataCollectionManager();
  consent.OnATTDialogResult.Raise(ATTStatus::Denied);
  consent.OnConsentStatusChanged.Raise(GDPRConsentStatus::Rejected);
  // Where no consent is required the report is "accept", as if the user had agreed.
  consent.OnConsentStatusChanged.Raise(GDPRConsentStatus::NotRequired);
  NotificationManager& notifications = *ZividiruvAVE::GetNotificationManager();
  notifications.OnPermissionChanged.Raise(PermissionStatus::Denied);
  notifications.OnPermissionChanged.Raise(PermissionStatus::Authorized);
  AuthenticationsManager& authentication = *ZividiruvAVE::Authentication();
  authentication.OnLoginSuccessfully.Raise("token", "fb-7", AuthPlatform::Facebook, "menu");
  // A platform without a login name of its own is sent as "undefined", but the event is still
  // made.
  authentication.OnLoginSuccessfully.Raise("token", "d-8", AuthPlatform::Dummy, "settings");
  ZividiruvAVE::AppTracking()->OnInviteLinkGenerated.Raise("https://link.test/x", "ref-9", "result");
  Step(2);

  const std::vector<std::string> consents = fields("consent", {"type", "action", "screen"});
  // Guards the iterator arithmetic in the next check: with fewer rows than before, the start would
  // lie past the end.
  ASSERT_GE(consents.size(), consentsBefore);
  EXPECT_THAT(std::vector(consents.begin() + consentsBefore, consents.end()),
              ElementsAre("att_status Denied sign_up ", "gdpr reject sign_up ", "gdpr accept sign_up ",
                          "notification reject sign_up ", "notification accept sign_up "));
  EXPECT_THAT(fields("social", {"type", "action", "reason", "detail"}),
              ElementsAre("social_login facebook_login menu fb-7 ", "social_login undefined settings d-8 ",
                          "social_share share_link_create result ref-9 "));
}

TEST_F(ThrenviaClientTest, PurchasesShowFailuresAndAudioAdsBecomeTheirRecords) {
  StartSdk();
  ZividiruvAVE::Analytics()->UpdateLevel(1);
  Step(2);
  AnalyticsManager& analytics = *ZividiruvAVE::Analytics();
  // Two receipts and two prices go in. The record takes the validated receipt, and 0.89 with EUR
  // as the local price.
  analytics.LogPurchaseEvent("Coin Pack", "coins_100", "consumable", "raw-receipt", "validated-receipt", 0.99,
                             "EUR", 0.89, "Skin Store", false);
  analytics.LogRewardedAdShowFailedEvent(AdErrorEvent("rewarded_show_failed", 509, AdType::Rewarded, "revive",
                                                      "ironsource", "net", "inst-1", "Instance"));
  AudioAdInfo paid;
  // A float, so its nearest value and not 0.02 shows up in the double of the record:
  // 0.019999999552965164 in the expected JSON. It is sent as it stands, without scaling to a
  // thousand impressions.
  paid.EstimatedRevenue = 0.02f;
  analytics.LogAudioAdCompletedSuccess("Egg Reward", "Game Play", AudioAdFormat::Rewarded, "Odeeo", "Icon",
                                       paid);
  // An empty ad name is replaced by "default", while an empty screen name stays empty.
  analytics.LogAudioAdCompletedSuccess("", "", AudioAdFormat::Skippable, "AudioMob", "Banner", AudioAdInfo{});
  // Unlike the success event, this one sends the names unchanged: "Egg Reward" keeps its capitals
  // and its space.
  analytics.LogAudioAdMissedOpportunityEvent("Egg Reward", "Game Play", AudioAdFormat::Skippable, "Odeeo",
                                             "Icon", "cooldown");
  Step(2);
  const std::vector<Json> cached = Cached();

  const std::vector<Json> purchases = Named(cached, "iap");
  ASSERT_THAT(purchases, SizeIs(1));
  const Json& purchase = purchases[0]["event_data"];
  EXPECT_EQ(purchase["receipt_info"], "validated-receipt");
  EXPECT_EQ(purchase["product_id"], "coins_100");
  EXPECT_EQ(purchase["local_currency"], "EUR");
  EXPECT_EQ(purchase["local_price"], 0.89);
  EXPECT_EQ(purchase["duplicate_receipt"], false);
  // Searches the whole cache as text, so the raw receipt may not turn up in any other event or
  // field either.
  EXPECT_EQ(Json(cached).dump().find("raw-receipt"), std::string::npos);

  std::map<std::string, std::vector<Json>> logs;
  for (const Json& log : Named(cached, "log"))
    logs[log["event_data"]["log_type"]].push_back(log["event_data"]);
  ASSERT_THAT(logs["ad_error"], SizeIs(1));
  EXPECT_EQ(logs["ad_error"][0]["message"]["ad_error_name"], "rewarded_show_failed");
  EXPECT_EQ(logs["ad_error"][0]["message"]["ad_error_code"], 509);
  EXPECT_EQ(logs["ad_error"][0]["message"]["instance_id"], "inst-1");
  ASSERT_THAT(logs["audio_ad_success"], SizeIs(2));
  // An audio format goes out as the ad-type text of its number, as the service has always received it.
  const Json& success = logs["audio_ad_success"][0]["message"];
  EXPECT_EQ(success,
            Json::parse(R"({"ad_name": "egg_reward", "ad_type": "banner", "cpm": 0.019999999552965164,
      "cpm_currency": "usd", "network": "Odeeo", "placement_id": "Icon", "screen_name": "game_play"})"));
  const Json& unnamed = logs["audio_ad_success"][1]["message"];
  EXPECT_EQ(unnamed["ad_name"], "default");
  EXPECT_EQ(unnamed["screen_name"], "");
  EXPECT_EQ(unnamed["cpm"], 0.0);
  ASSERT_THAT(logs["audio_ad_missed"], SizeIs(1));
  // The format was Skippable and goes out as "interstitial"; Rewarded went out as "banner" above.
  EXPECT_EQ(logs["audio_ad_missed"][0]["message"],
            Json::parse(R"({"ad_name": "Egg Reward", "ad_type": "interstitial", "network": "Odeeo",
                "placement_id": "Icon", "screen_name": "Game Play", "reason": "cooldown"})"));
}

TEST_F(ThrenviaClientTest, ACasualGameSendsNoLevelOrNotificationEvents) {
  // The game type is read at the start, so it must be merged before StartSdk.
  MergeSettings(R"({"GameType": "Casual"})");
  StartSdk();
  // In a casual game the game supplies the user records itself. UpdateLevel(4) below must not
  // replace them, so the click still shows level 1.
  Threnvia::SetUserData(std::make_shared<HyperCasualUserData>(1),
                        std::make_shared<HyperCasualLiteUserData>(1));
  ZividiruvAVE::Analytics()->LogLevelEvent(3, "arena", "s-1", LevelStatus::Success, 12.5f);
  ZividiruvAVE::GetNotificationManager()->OnPermissionChanged.Raise(PermissionStatus::Authorized);
  ZividiruvAVE::Analytics()->UpdateLevel(4);
  Threnvia::SendClickEvent("menu", "play");
  const std::vector<Json> cached = Cached();
  EXPECT_THAT(Named(cached, "level"), IsEmpty());
  for (const Json& consent : Named(cached, "consent"))
    EXPECT_NE(consent["event_data"]["type"], "notification");
  // The user's records stay those that the game set.
  EXPECT_EQ(Named(cached, "click").at(0)["event_data"]["level"]["property_amount"], 1);
  EXPECT_EQ(Named(cached, "click").at(0)["game_type"], "casual");
}

TEST_F(ThrenviaClientTest, IdentificationsNameTheFirstMatchingModule) {
  // The order of installation matters: of several tracking modules the first match gives the name,
  // so Adjust wins until the swap below.
  InstallModule(ModuleType::AppTracking, "Vendor.AdjustTracking");
  InstallModule(ModuleType::AppTracking, "Vendor.AppsflyerTracking");
  InstallModule(ModuleType::Ad, "Vendor.IronSourceMediation");
  StartSdk();
  // Builds the identifications anew on each call, so that the second check sees the order after
  // the restart.
  const auto platformOf = [] {
    return ThrenviaAdapter::GetIdentifications().ToJObject()["attribution_id"][0]["name"].get<std::string>();
  };
  EXPECT_EQ(platformOf(), "adjust");
  const Json ids = ThrenviaAdapter::GetIdentifications().ToJObject();
  EXPECT_EQ(ids["mediation_id"][0]["name"], "ironsource");
  EXPECT_EQ(ids["mediation_id"][0]["id"], UserUtils::UserId());
  // Passes both when the key is missing and when it holds an empty text.
  EXPECT_EQ(ids.value("firebase_installation_uuid", Json("")), "");

  auto& kinds = GetSettings().packageImportSettings.modules;
  // The three modules installed above are the last three entries, so this exchanges Adjust with
  // Appsflyer and leaves IronSource at the end.
  std::iter_swap(kinds.end() - 3, kinds.end() - 2);
  RestartSdk();
  EXPECT_EQ(platformOf(), "appsflyer");
}

TEST_F(ThrenviaClientTest, SessionEventsGoOutAtLoadingAndAtEachNewSession) {
  StartSdk();
  ZividiruvAVE::Analytics()->UpdateLevel(1);
  ASSERT_TRUE(StepInRealTimeUntil([] { return Threnvia::Initialized(); }));
  // The end of loading sends the first session event. The username is set only afterwards, so that
  // event carries the user id in its place.
  FinishLoading();
  Threnvia::SetUsername("Ada");
  Client().Sessions().OnApplicationPause(true);
  // One second over the 60 that a pause may last, so the resume starts session 2 and sends its
  // event.
  clock.Advance(TimeSpan::FromSeconds(61));
  Client().Sessions().OnApplicationPause(false);
  ASSERT_TRUE(StepInRealTimeUntil([&] { return Sent("session").size() == 2; }));
  const std::vector<Json> sessions = Sent("session");
  EXPECT_EQ(sessions[0]["event_data"]["username"], UserUtils::UserId());
  EXPECT_EQ(sessions[0]["session_id"], 1);
  EXPECT_EQ(sessions[0]["event_data"]["is_notification_login"], false);
  EXPECT_EQ(sessions[0]["event_data"]["client_ip"], "203.0.113.7");
  EXPECT_EQ(sessions[1]["event_data"]["username"], "Ada");
  EXPECT_EQ(sessions[1]["session_id"], 2);
  EXPECT_EQ(Threnvia::Username(), "Ada");
}

TEST_F(ThrenviaClientTest, OneComponentAtATimeAndTheReinstallReport) {
  StartSdk();
  ZividiruvAVE::Analytics()->UpdateLevel(1);
  Threnvia* first = Threnvia::Instance();
  SceneObject& second = Game().CreateObject("Threnvia");
  // The component notices the existing instance while it is being added, so the message is in the
  // log before any step.
  second.AddComponent<Threnvia>(ThrenviaSettings::From(GetSettings()));
  EXPECT_TRUE(
      log.Contains("Can only have one Threnvia SDK component at a time! Destroying second instance!"));
  // The check comes after a step, by which time the duplicate has been dealt with and the first
  // instance must still be the one in use.
  Step();
  EXPECT_EQ(Threnvia::Instance(), first);
  EXPECT_EQ(Game().Find("Threnvia"), &first->Object());

  // Raised directly, without a real change of id; the adapter turns it into a log of type
  // "reinstall".
  UserUtils::OnUserIdChangedTempToConstant().Raise();
  const std::vector<Json> logs = Named(Cached(), "log");
  ASSERT_THAT(logs, SizeIs(1));
  EXPECT_EQ(logs[0]["event_data"]["log_type"], "reinstall");
  EXPECT_EQ(logs[0]["event_data"]["message"]["play_before_reclaim"], false);
}

}  // namespace
}  // namespace vantorel::sdk::threnvia
