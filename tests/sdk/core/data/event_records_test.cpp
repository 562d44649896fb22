/*
 * Checks the analytics records: the JSON they write, the limits on their values, and reading them
 * back. EventBuilder joins global data with event and user records into one envelope, and later
 * records are merged into earlier ones. Helper functions build valid records, so a test can spoil
 * one value and compare the error text, which names the type and usually the path. All of it runs
 * on the fixture's test clock, so timestamps are fixed.
 */
#include "sdk/core/events/event_records.h"

#include <gmock/gmock.h>

#include "sdk/core/events/event_builder.h"
#include "sdk/core/events/global_data.h"
#include "sdk/core/events/record_union.h"
#include "sdk/core/events/user_data.h"
#include "support/engine_test.h"

namespace vantorel::test {
namespace {

using namespace engine;
using namespace sdk;
using namespace testing;

// A version 4 UUID; the version digit sits at index 14, which a later test changes.
constexpr const char* Id = "0b7e5c1a-9f34-4d26-8a51-3c2e7f90d468";

using EventRecordsTest = EngineTest;

// Only the language varies. It is cut to its lower-case two-letter part on writing, so "EN-us"
// becomes "en".
GlobalData Global(std::string_view language = "EN-us") {
  auto tests = std::make_shared<ABTestMap>(ABTestMap{{"ab_test_1", {true, 7, "shop", "b"}}});
  return {Id,
          3,
          Id,
          "Voravelle",
          "com.example",
          MarketName::GooglePlay,
          false,
          "Android",
          language,
          Id,
          "",
          12,
          GameType::HyperCasual,
          "eu",
          45,
          tests};
}

SessionData Session(std::string clientIp, ATTStatus status = ATTStatus::Denied) {
  // Fills one attribution and one mediation entry and leaves the rest empty, so the JSON lists
  // stay short.
  const Identifications ids(AttributionInfo{AppTrackingPlatform::Appsflyer, "af"}, "", std::nullopt,
                            MediationInfo{AdMediationPlatform::IronSource, "m"}, std::nullopt, std::nullopt);
  return {clientIp, ids, false, "", "D", "Android API 34", true, true, false, true, status, std::nullopt, ""};
}

// Returns an empty text when nothing fails. An exception other than RecordError passes through and
// fails the test.
std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RecordError& error) {
    return error.what();
  }
  return "";
}

TEST_F(EventRecordsTest, AnEnvelopeHasTheCommonKeysThenTheNamesThenTheRest) {
  const GlobalData global = Global();
  const LevelData level(2, 3, "arena", "s", 12.3f, ProgressType::Finish, std::nullopt);
  const HyperCasualUserData user(3);
  EventBuilder builder;
  builder.SetContainerData(global);
  // Global data alone makes no envelope; the text stays empty until event data is added.
  EXPECT_EQ(builder.ToString(), "");
  // The order of the keys doesn't follow the order of the calls: the user record is added last,
  // yet its name and version precede the event's. Its network_reachability lands at the end of
  // event_data. The level time is written as 12.3, not as the longer digits a float gives when
  // widened to double.
  EXPECT_EQ(
      builder.AddEventData(level).AddEventData(user).ToString(),
      R"({"ab_test_obj":{"ab_test_1":{"is_for_new_user":true,"test_id":7,"test_name":"shop","test_variant":"b"}},)"
      R"("user_id":"0b7e5c1a-9f34-4d26-8a51-3c2e7f90d468","session_id":3,)"
      R"("event_uuid":"0b7e5c1a-9f34-4d26-8a51-3c2e7f90d468","app_name":"Voravelle",)"
      R"("app_id":"com.example","market_name":"google_play","event_ts":"1748865600",)"
      R"("global_schema_version":1,"is_admin":false,"os_name":"android","device_language":"en",)"
      R"("idfa_gps_adid":"0b7e5c1a-9f34-4d26-8a51-3c2e7f90d468","idfv":"","app_version":12,)"
      R"("game_type":"hyper_casual","server_region":"eu","session_time":45,)"
      R"("user_data_app_name":"hyper_casual","user_data_version":1,"event_name":"level",)"
      R"("event_schema_version":1,"event_data":{"old_level":2,"new_level":3,"progress_type":"finish",)"
      R"("level_id":"arena","level_session_id":"s","level_time":12.3,)"
      R"("level":{"property_name":"level","property_amount":3},"network_reachability":"wifi"}})");
  // The level record asks for user data by its base type, which the hyper-casual record above
  // provides.
  EXPECT_THAT(level.DependencyTypes(), ElementsAre(std::type_index(typeid(UserData))));
}

TEST_F(EventRecordsTest, LaterRecordsAreMergedInDepthAndOnlyOnce) {
  // Takes any mix of values and empty optionals, so each call can leave out different fields.
  const auto missed = [](auto... values) {
    return LogData("log", std::make_shared<AudioAdMissedOpportunityMessageData>(values...));
  };
  const auto none = std::nullopt;
  const LogData first = missed("first", AudioAdFormat::Rewarded, "net", none, none, none);
  const LogData second = missed("second", AudioAdFormat::Skippable, none, none, none, "why");
  const BundleJoinData two("", "t", "n", "", {{{1, 1, "a"}, {2, 2, "b"}}});
  const BundleJoinData one("", "t", "n", "", {{{9, 9, "z"}}});
  const GlobalData global = Global();
  EventBuilder builder;
  builder.SetContainerData(global);
  // Adding "first" again must change nothing; if it were merged twice, ad_name would turn back
  // from "second" to "first".
  builder.AddEventData(first).AddEventData(second).AddEventData(first).AddEventData(two).AddEventData(one);

  const Json data = builder.ToJObject()->at("event_data");
  // A null in the later record doesn't erase an earlier value: "net" survives although the second
  // record has no network.
  EXPECT_EQ(data["message"].dump(), R"({"ad_name":"second","ad_type":"interstitial","network":"net",)"
                                    R"("placement_id":null,"screen_name":null,"reason":"why"})");
  // Lists are merged by index. The shorter list replaces item 0 with "z" and leaves item 1 as "b".
  EXPECT_EQ(data["items"][0]["item_type"], "z");
  EXPECT_EQ(data["items"][1]["item_type"], "b");
}

TEST_F(EventRecordsTest, AValueOutOfBoundsFailsTheRecordAndNamesItsPath) {
  const auto none = std::nullopt;
  const auto failure = [](const IAnalyticData& record) { return FailureOf([&] { record.ToJson(); }); };
  const auto impression = [](double cpm, const char* currency) {
    return AdImpressionData("n", AdType::Banner, cpm, currency, "net", "", "");
  };
  const auto diff = [&](std::optional<std::string> id) {
    return DiffData("i", "it", 1, "r", "ra", 0, DiffType::Sink, none, none, none, id);
  };
  GlobalData oldId = Global();
  // Turns the version digit from 4 to 1. The id still has the shape of a UUID but is refused.
  oldId.UserId[14] = '1';
  HyperCasualUserData lost(1);
  // No enumerator has this value, so it has no text to write. The error carries no path, unlike
  // the others here.
  lost.NetworkReachability = static_cast<NetworkReachability>(7);

  // The checks run when a record is written, not when it is built, so each record is first created
  // with its bad value. In a list the path gives the index of the faulty item, as in items[1].
  const std::pair<std::string, std::string> cases[] = {
      {failure(ClickData("menu", "")), "string - path: button_name"},
      {failure(Session("10.0.0.1", ATTStatus::NotAvailable)), "AttStatus - path: att_status"},
      {failure(Session("10.0.0")), "ipv4 or ipv6 - path: client_ip"},
      {failure(diff(std::string(35, 'x'))), "string - path: transaction_id"},
      {failure(impression(-1, "usd")), "double - path: cpm"},
      {failure(impression(NAN, "usd")), "double - path: cpm"},
      {failure(impression(0, "us🐍")), "string - path: cpm_currency"},
      {failure(LevelData(-1, 1, "", "", none, ProgressType::Start, none)), "long - path: old_level"},
      {failure(BundleJoinData("", "t", "n", "", {{{1, 1, "a"}, {1, 1, ""}}})),
       "string - path: items[1].item_type"},
      {failure(oldId), "string - path: user_id"},
      {failure(lost), "NetworkReachability"},
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(message, "Cannot marshal type " + expected);
  // Zero is a valid cpm. The currency results fit a length counted in UTF-16 units: "€ur" has 3
  // although it takes 5 bytes in UTF-8, while "us🐍" has 4 although it shows 3 characters.
  EXPECT_EQ(failure(impression(0, "€ur")), "");
  // Unset optional fields are left out of this record, so last_value is the final key; the ad
  // message above writes null instead.
  EXPECT_THAT(diff(none).ToJson(), EndsWith(R"("reason_action":"ra","last_value":0})"));
}

TEST_F(EventRecordsTest, ReadingUndoesWritingAndAppliesTheSameChecks) {
  const std::string session = Session("::1").ToJson();
  EXPECT_THAT(session,
              HasSubstr(R"("attribution_id":[{"network_name":"","campaign_name":"","ad_set_name":"",)"
                        R"("ad_name":"","is_organic":true,"name":"appsflyer","id":"af"}])"));
  // The session was built with an empty country, which is written as "zz".
  EXPECT_EQ(SessionData::FromJson(session).Country, "zz");
  EXPECT_EQ(SessionData::FromJson(session).ToJson(), session);
  // "x" is no two-letter language and also becomes "zz". The lite record reads the full one's text
  // and writes the same text back.
  EXPECT_EQ(GlobalLiteData::FromJson(Global("x").ToJson()).ToJson(), Global("zz").ToJson());

  for (const auto& [patch, expected] :
       {std::pair(R"({"att_status": "maybe"})", "Cannot unmarshal type AttStatus - path: att_status"),
        {R"({"country": "deu"})", "Cannot unmarshal type string - path: country"},
        {R"({"identifications": {"mediation_id": [{"name": "n"}]}})",
         "Required property not found - path: identifications.mediation_id[0].id"}}) {
    Json json = Json::parse(session);
    // Changes one key of an otherwise valid session, so just that key can fail. A merge patch
    // replaces lists whole, so the new mediation entry really has no id.
    json.merge_patch(Json::parse(patch));
    EXPECT_EQ(FailureOf([&] { SessionData::FromJson(json.dump()); }), expected);
  }
}

TEST_F(EventRecordsTest, AUnionTakesItsRecordOrAPlainValue) {
  for (const std::string& text : {ClickData("a", "b").ToJson(), std::string("1.5"), std::string("null")}) {
    // A record, a number and null must each come back as the same text.
    EXPECT_EQ(RecordUnion<ClickData>::FromJson(text).ToJson(), text);
  }
  // Which plain values are allowed depends on the union: this one takes an array, while the
  // ClickData one refuses it.
  EXPECT_EQ(RecordUnion<IAPData>::FromJson("[1]").ToJson(), "[1]");
  EXPECT_EQ(FailureOf([] { RecordUnion<ClickData>::FromJson("[1]"); }),
            "Cannot unmarshal type ClickDataUnion");
}

}  // namespace
}  // namespace vantorel::test
