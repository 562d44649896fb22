// Two launches of the whole game with every module installed and every address pointing at a local server:
// the analytics client's configuration, ping, identity pool and a real record stream, the impression report
// and the GDPR lookup. What the play leaves at those far ends, in the journal and in the saved progress is
// checked after each launch.
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/io/json.h"
#include "game/progress/remote_configs.h"
#include "playtest/dump.h"
#include "playtest/playtest.h"
#include "sdk/modules/threnvia/threnvia_logs.h"
#include "support/analytics/stream_servers.h"
#include "support/http/loopback_server.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace voravelle {
namespace {

using engine::Json;
namespace test = vantorel::test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* StreamName = "events";
// The keys of an impression report, in their order.
const std::vector<std::string> ReportKeys = {
    "token",       "auction_id",   "ad_unit",          "ad_network",    "instance_name",
    "instance_id", "country",      "placement",        "revenue",       "precision",
    "ab",          "segment_name", "lifetime_revenue", "encrypted_cpm", "package_name",
    "platform",    "ts",           "user_id",          "idfa",          "idfv"};

// A record's event data with that text at that key.
MATCHER_P2(Field, key, text, "") { return arg.value(key, "") == std::string(text); }

// Each key of a query, in order, with its value still encoded.
std::vector<std::pair<std::string, std::string>> QueryPairs(const std::string& target) {
  std::vector<std::pair<std::string, std::string>> pairs;
  const size_t start = target.find('?');
  if (start == std::string::npos) return pairs;
  std::istringstream query(target.substr(start + 1));
  for (std::string pair; std::getline(query, pair, '&');) {
    const size_t equals = pair.find('=');
    pairs.emplace_back(pair.substr(0, equals), equals == std::string::npos ? "" : pair.substr(equals + 1));
  }
  return pairs;
}

class EverythingOnTest : public testing::Test {
 protected:
  EverythingOnTest() {
    stream.CreateStream(StreamName);
    servers.ServeConfig(servers.Config(StreamName));
    gdpr.SetReply({.body = R"({"gdpr_applies": true, "country_code": "DE"})"});
    settings =
        folder.Write("settings.json", fmt::format(R"({{"isActiveThrenvia": true,
                       "Endpoints": {{"AnalyticsConfig": "{0}", "AnalyticsDevConfig": "{0}",
                                      "RecordStream": "{1}", "IdentityPool": "{2}",
                                      "ImpressionReport": "{3}", "GdprLookup": "{4}"}}}})",
                                                  servers.config.Url("/"), stream.Url(), identity.Url(),
                                                  impressions.Url("/impression"), gdpr.Url("/gdpr")));
  }

  ~EverythingOnTest() override {
    playtest.reset();
    RemoteConfigs::Keys.ResetToDefaults();
  }

  void Launch(const std::string& name, const std::string& remoteConfig) {
    playtest.reset();
    const Options options{.seed = 1,
                          .journal = folder.Path() / (name + ".journal"),
                          .dataDir = folder.Path() / "data",
                          .settings = settings,
                          .remoteConfig = folder.Write(name + ".remote.json", remoteConfig)};
    playtest.emplace(options, out);
  }

  // Quits the game properly.
  void Quit() { playtest.reset(); }

  void Play(const std::string& script) {
    std::istringstream lines(script);
    playtest->Run(lines);
  }

  static bool CanTap(const Json& dump, const std::string& name) {
    const Json& buttons = dump["buttons"];
    return std::find(buttons.begin(), buttons.end(), name) != buttons.end();
  }

  // Plays on in steps of a tenth of a second until the dump shows what is asked, for at most `seconds` of
  // the game's time; on the way it closes each placeholder ad once it may be closed, and declines the offers
  // named in `decline`. `step` is "realtime 0.1" where the network must have its turn. Gives the dump that
  // shows it.
  Json PlayUntil(const std::function<bool(const Json&)>& isReached, double seconds,
                 const std::vector<std::string>& decline = {}, const std::string& step = "wait 0.1") {
    for (double played = 0; played <= seconds; played += 0.1) {
      const Json dump = Dump();
      if (isReached(dump)) return dump;
      if (CanTap(dump, "PlaceholderAd/closeButton")) {
        playtest->Execute("tap PlaceholderAd/closeButton");
      } else if (const auto offer = std::ranges::find_if(decline, [&](auto& n) { return CanTap(dump, n); });
                 offer != decline.end()) {
        playtest->Execute("tap " + *offer);
      } else {
        playtest->Execute(step);
      }
    }
    ADD_FAILURE() << "Not reached within " << seconds << " s; the last dump: " << Dump();
    return Dump();
  }
  Json PlayUntilTappable(const std::string& name, double seconds,
                         const std::vector<std::string>& decline = {}, const std::string& step = "wait 0.1") {
    return PlayUntil([&](const Json& dump) { return CanTap(dump, name); }, seconds, decline, step);
  }

  // The stream's records, oldest first, each as the JSON that its data holds.
  std::vector<Json> Records() { return stream.Records(StreamName); }

  // Plays on in real time until the stream holds at least `count` records from `from` on with that event
  // name, so that the send loop, which waits in real time, has had its turn.
  void PlayUntilSent(size_t from, const std::string& eventName, size_t count, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      const std::vector<Json> records = Records();
      const auto sent = std::count_if(records.begin() + std::min(from, records.size()), records.end(),
                                      [&](const Json& r) { return r.value("event_name", "") == eventName; });
      if (static_cast<size_t>(sent) >= count) return;
      playtest->Execute("realtime 0.25");
    }
    ADD_FAILURE() << "The stream did not get " << count << " " << eventName << " within " << seconds << " s";
  }

  // Plays on in real time until the client has heard back about every batch that it sent and has emptied
  // its cache. A quit before that may send a batch again at the next launch.
  void PlayUntilCacheIsEmpty(double seconds) {
    const std::filesystem::path cache = folder.Path() / "data" / sdk::threnvia::Constants::EVENT_CACHE_DIR;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      std::error_code error;
      if (std::filesystem::directory_iterator(cache, error) == std::filesystem::directory_iterator()) return;
      playtest->Execute("realtime 0.25");
    }
    ADD_FAILURE() << "The client's cache is not empty after " << seconds << " s";
  }

  // Plays on in real time until the impression report has had `count` requests.
  void PlayUntilReported(size_t count, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (impressions.Requests().size() < count && std::chrono::steady_clock::now() < deadline) {
      playtest->Execute("realtime 0.25");
    }
  }

  // The event data of the records of that name.
  static std::vector<Json> Named(const std::vector<Json>& records, const std::string& eventName) {
    std::vector<Json> data;
    for (const Json& record : records) {
      if (record.value("event_name", "") == eventName) data.push_back(record.value("event_data", Json()));
    }
    return data;
  }
  static std::vector<int> SessionIds(const std::vector<Json>& records) {
    std::vector<int> ids;
    for (const Json& record : records) {
      if (record.value("event_name", "") == "session") ids.push_back(record.value("session_id", 0));
    }
    return ids;
  }

  // One report of an impression: a GET with the twenty pairs, for this user and this ad.
  static void ExpectReport(const test::LoopbackServer::Request& report, const std::string& adUnit,
                           const std::string& userId) {
    EXPECT_EQ(report.method, "GET");
    EXPECT_EQ(report.path, "/impression/");
    const auto pairs = QueryPairs(report.target);
    std::vector<std::string> keys;
    for (const auto& [key, value] : pairs) keys.push_back(key);
    EXPECT_EQ(keys, ReportKeys) << report.target;
    const std::map<std::string, std::string> values(pairs.begin(), pairs.end());
    EXPECT_EQ(values.at("ad_unit"), adUnit);
    EXPECT_EQ(values.at("user_id"), userId);
    EXPECT_EQ(values.at("token").size(), 40u);
    EXPECT_GT(std::stoll(values.at("ts")), 1'700'000'000);
  }

  // Each journal line of that launch, read as JSON.
  std::vector<Json> Journal(const std::string& name) {
    std::vector<Json> lines;
    std::istringstream text(folder.Read(name + ".journal"));
    for (std::string line; std::getline(text, line);) lines.push_back(Json::parse(line));
    return lines;
  }
  static std::set<std::string> Services(const std::vector<Json>& journal) {
    std::set<std::string> services;
    for (const Json& line : journal) services.insert(line["service"].get<std::string>());
    return services;
  }
  // The arguments of each such call whose first argument is `first`.
  static std::vector<Json> Arguments(const std::vector<Json>& journal, const std::string& service,
                                     const std::string& call, const std::string& first) {
    std::vector<Json> calls;
    for (const Json& line : journal) {
      if (line["service"] == service && line["call"] == call && !line["args"].empty() &&
          line["args"][0] == first) {
        calls.push_back(line["args"]);
      }
    }
    return calls;
  }

  test::RecordStreamServer stream;
  engine::SystemClock wallClock;
  test::IdentityPoolServer identity{wallClock};
  test::ConfigServers servers;
  test::LoopbackServer impressions;
  test::LoopbackServer gdpr;
  test::LogCapture log;
  test::TempFolder folder;
  std::filesystem::path settings;
  std::stringstream out;
  std::optional<Playtest> playtest;
};

TEST_F(EverythingOnTest, TwoLaunchesLeaveTheirRecordsReportsJournalAndProgress) {
  // The first launch: the standard mode, and the lookup says that the GDPR applies.
  Launch("first", R"({"ActiveGameModeIndex": 0})");
  // The lookup is a real request.
  PlayUntilTappable("PrivacyPolicyPanel/gdprPanelAcceptButton", 20, {}, "realtime 0.1");
  Play(R"(
      tap PrivacyPolicyPanel/gdprPanelAcceptButton
      wait 7)");
  Json dump = PlayUntilTappable("MenuPanel/playButton", 20);
  EXPECT_EQ(dump["state"], "Menu");
  EXPECT_EQ(dump["texts"]["CurrencyHudWidget/currencyAmountText"], "50");
  EXPECT_EQ(gdpr.Requests().size(), 1u);

  // A standard match, ended by the tester's key, up to the menu again past the interstitial and the offer
  // to double the experience.
  Play(R"(
      tap MenuPanel/playButton
      wait 5)");
  ASSERT_EQ(Dump()["state"], "Gameplay");
  Play(R"(
      key K
      wait 1)");
  PlayUntilTappable("DoubleXpPopup/noThanksButton", 20);
  Play("tap DoubleXpPopup/noThanksButton");
  dump = PlayUntilTappable("MenuPanel/playButton", 20, {"NewLevelPopup/closeButton"});
  // A new player's values are not stored until they change.
  const int experience = dump["prefs"].value("PlayerCurrentXp", 0);
  const int level = dump["prefs"].value("PlayerLevel", 1);
  EXPECT_GT(experience + level, 1);
  const int coinsAfterMatch = dump["prefs"].value("OwnedCoin", 50);

  // A rewarded ad for free coins, then a skin bought with coins.
  PlayUntilTappable("MenuPanel/freeCoinButton", 30);
  Play("tap MenuPanel/freeCoinButton");
  PlayUntil([](const Json& dump) { return CanTap(dump, "FreeCoinNotificationPopup/noThanksButton"); }, 30);
  Play(R"(
      tap FreeCoinNotificationPopup/noThanksButton
      wait 1
      tap MenuPanel/skinsButton
      wait 0.5)");
  dump = Dump();
  EXPECT_EQ(dump["prefs"]["OwnedCoin"], coinsAfterMatch + 100);
  const std::string shippedPrice = dump["texts"]["SkinStoreItem[5]/coinPriceText"];
  ASSERT_NE(shippedPrice, "350");
  const int price = std::stoi(dump["texts"]["SkinStoreItem[4]/coinPriceText"].get<std::string>());
  ASSERT_LE(price, coinsAfterMatch + 100);
  Play(R"(
      tap SkinStoreItem[4]/buyButton
      wait 0.5
      tap SkinsPopup/closeButton
      wait 0.5)");
  dump = Dump();
  const int coins = coinsAfterMatch + 100 - price;
  EXPECT_EQ(dump["prefs"]["OwnedCoin"], coins);
  EXPECT_EQ(dump["prefs"]["SelectedSkinID"], 4);

  // Longer in the background than the 60 seconds that end a session, once the client has started.
  PlayUntilSent(0, "session", 1, 30);
  Play(R"(
      background
      wait 70
      foreground
      wait 1)");
  PlayUntilSent(0, "session", 2, 30);
  PlayUntilSent(0, "ad_impression", 1, 30);
  PlayUntilReported(1, 30);
  PlayUntilCacheIsEmpty(30);
  Quit();

  // The stream has the first session, and the second that the pause began; the sign-up, the consent given
  // on the panel and the rewarded ad's impression.
  const std::vector<Json> first = Records();
  EXPECT_THAT(SessionIds(first), testing::ElementsAre(1, 2));
  EXPECT_EQ(Named(first, "sign_up").size(), 1u);
  EXPECT_THAT(Named(first, "consent"),
              Contains(testing::AllOf(Field("type", "gdpr"), Field("action", "accept"))));
  EXPECT_THAT(
      Named(first, "ad_impression"),
      ElementsAre(testing::AllOf(Field("ad_type", "rewarded"), Field("ad_name", "request_free_coin"))));
  const std::string userId = first.at(0).value("user_id", "");
  EXPECT_FALSE(userId.empty());

  // The impression report of the rewarded ad.
  std::vector<test::LoopbackServer::Request> reports = impressions.Requests();
  ASSERT_EQ(reports.size(), 1u);
  ExpectReport(reports[0], "rewardedvideo", userId);

  // The journal: the match and the purchase, in each vendor's words.
  const std::vector<Json> firstJournal = Journal("first");
  EXPECT_THAT(Arguments(firstJournal, "firebase_analytics", "LogEvent", "GameCount"),
              Contains(Json::parse(R"(["GameCount", {"GameMode": "StandardGameMode"}])")));
  EXPECT_THAT(Arguments(firstJournal, "firebase_analytics", "LogEvent", "UnlockedSkinID"),
              ElementsAre(Json::parse(R"(["UnlockedSkinID", {"skinID": 4, "unlockType": "Coin"}])")));
  EXPECT_THAT(Arguments(firstJournal, "facebook", "LogAppEvent", "UnlockedSkinID"), testing::SizeIs(1));
  EXPECT_THAT(Arguments(firstJournal, "gameanalytics", "NewDesignEvent", "UnlockedSkinID:4:Coin"),
              testing::SizeIs(1));

  // The second launch: the timed mode and a dearer skin. The consent stands, and the progress is there.
  Launch("second", R"({"ActiveGameModeIndex": 1, "StandardSkinPriceList": "5.350",
                       "TimedModeGameDuration": 30, "TimedModeLobbyMinWaitDuration": 3,
                       "TimedModeLobbyMaxWaitDuration": 4})");
  dump = PlayUntilTappable("MenuPanel/playButton", 30);
  EXPECT_THAT(dump["buttons"], Not(Contains("PrivacyPolicyPanel/gdprPanelAcceptButton")));
  EXPECT_EQ(dump["prefs"]["OwnedCoin"], coins);
  EXPECT_EQ(dump["prefs"]["SelectedSkinID"], 4);
  EXPECT_EQ(dump["prefs"]["PlayerCurrentXp"], experience);
  EXPECT_EQ(dump["prefs"].value("PlayerLevel", 1), level);
  EXPECT_THAT(engine::Split(dump["prefs"]["UnlockedSkinIDs"].get<std::string>(), '_'), Contains("4"));
  EXPECT_EQ(dump["texts"]["CurrencyHudWidget/currencyAmountText"], std::to_string(coins));
  Play(R"(
      tap MenuPanel/skinsButton
      wait 0.5)");
  EXPECT_EQ(Dump()["texts"]["SkinStoreItem[5]/coinPriceText"], "350");
  EXPECT_THAT(Dump()["buttons"], Not(Contains("SkinStoreItem[4]/buyButton")));

  // From the lobby through the half time's interstitial to the leaderboard.
  Play(R"(
      tap SkinsPopup/closeButton
      wait 0.5
      tap MenuPanel/playButton
      wait 0.5)");
  EXPECT_TRUE(Dump()["texts"].contains("TimedModeLobbyPopup/title"));
  PlayUntil([](const Json& dump) { return dump["state"] == "Gameplay"; }, 10);
  PlayUntilTappable("LeaderboardWithXpPopup/noThanksButton", 60,
                    {"RevivePopup/noThanksButton", "ExtraTimePopup/noThanksButton"});
  Play("tap LeaderboardWithXpPopup/noThanksButton");
  PlayUntilTappable("MenuPanel/playButton", 20, {"NewLevelPopup/closeButton"});
  PlayUntilSent(first.size(), "session", 1, 30);
  PlayUntilSent(first.size(), "ad_impression", 1, 30);
  PlayUntilReported(2, 30);
  PlayUntilCacheIsEmpty(30);
  Quit();

  // Every record is whole and sent once. The second launch is the third session of the same user, who
  // signs up and gives the GDPR consent no more.
  const std::vector<Json> all = Records();
  std::set<std::string> uuids;
  for (const Json& record : all) {
    EXPECT_TRUE(record.contains("event_uuid") && record["event_uuid"].is_string()) << record;
    EXPECT_EQ(record.value("user_id", ""), userId) << record;
    uuids.insert(record.value("event_uuid", ""));
  }
  EXPECT_EQ(uuids.size(), all.size());
  const std::vector<Json> second(all.begin() + static_cast<std::ptrdiff_t>(first.size()), all.end());
  EXPECT_THAT(SessionIds(second), ElementsAre(3));
  EXPECT_THAT(Named(second, "sign_up"), testing::IsEmpty());
  EXPECT_THAT(Named(second, "consent"), Not(Contains(Field("type", "gdpr"))));
  EXPECT_THAT(Named(second, "ad_impression"), Contains(Field("ad_type", "interstitial")));
  reports = impressions.Requests();
  ASSERT_EQ(reports.size(), 2u);
  ExpectReport(reports[1], "interstitial", userId);

  const std::vector<Json> secondJournal = Journal("second");
  EXPECT_THAT(Arguments(secondJournal, "firebase_analytics", "LogEvent", "GameCount"),
              Contains(Json::parse(R"(["GameCount", {"GameMode": "TimedGameMode"}])")));

  // Every stand-in had calls in both launches.
  const std::set<std::string> services = {
      "ad_quality",    "amazon",     "appsflyer",          "appsflyer_ad_revenue", "audiomob",
      "facebook",      "firebase",   "firebase_analytics", "firebase_crashlytics", "firebase_remote_config",
      "gameanalytics", "google_ump", "ironsource",         "local_notifications",  "odeeo"};
  EXPECT_THAT(Services(firstJournal), IsSupersetOf(services));
  EXPECT_THAT(Services(secondJournal), IsSupersetOf(services));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace voravelle
