/*
 * Defines the schemas by which the shared event data is written to JSON and read back, and the
 * constructor that brings some raw values into the form they ask for. A key ties a JSON name to a
 * member, or to a function that works the value out at the time of writing. The constructor checks
 * no limits: they apply when Write or Read in record_schema.cpp walks the keys, so a bad value
 * surfaces there as a Violation.
 */
#include "sdk/core/events/global_data.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "sdk/core/events/record_schema.h"

namespace vantorel::sdk {

using namespace engine;

// clang-format off
const RecordSchema ABTestData::Keys{{
    Key("is_for_new_user", &ABTestData::IsForNewUser),
    Key("test_id", &ABTestData::TestId, AtLeast(0)),
    Key("test_name", &ABTestData::TestName),
    Key("test_variant", &ABTestData::TestVariant),
}};

// A null pointer is left out by default, so "ab_test_obj" asks for Required: a null map then fails
// the write, while an empty one is written as {}. "event_ts" is a string of exactly ten
// characters, not a JSON number.
const RecordSchema GlobalData::Keys{{
    Key("ab_test_obj", &GlobalData::AbTestObj, {}, Presence::Required),
    Key("user_id", &GlobalData::UserId, Written(Limit::Form::Uuid4)),
    Key("session_id", &GlobalData::SessionId),
    Key("event_uuid", &GlobalData::EventUUID, Written(Limit::Form::Uuid4)),
    Key("app_name", &GlobalData::AppName, Length(1)),
    Key("app_id", &GlobalData::AppId, Length(1)),
    Key("market_name", &GlobalData::MarketName),
    ComputedKey("event_ts", [] { return std::to_string(Time::UtcNow().UnixSeconds()); }, Length(10, 10)),
    ComputedKey("global_schema_version", [] { return GlobalSchemaVersion; }),
    Key("is_admin", &GlobalData::IsAdmin),
    Key("os_name", &GlobalData::OSName, Length(1, 10)),
    Key("device_language", &GlobalData::DeviceLanguage, Length(2, 2)),
    Key("idfa_gps_adid", &GlobalData::IdfaGpsAdid, Written(Limit::Form::Uuid)),
    Key("idfv", &GlobalData::IDFV),
    Key("app_version", &GlobalData::AppVersion),
    Key("game_type", &GlobalData::GameType),
    Key("server_region", &GlobalData::ServerRegion),
    Key("session_time", &GlobalData::SessionTime, AtLeast(0)),
}};
// clang-format on

ABTestData::ABTestData(bool isForNewUser, int64_t testId, std::string testName, std::string testVariant)
    : IsForNewUser(isForNewUser),
      TestId(testId),
      TestName(std::move(testName)),
      TestVariant(std::move(testVariant)) {}

// The map stays shared with whoever else holds the pointer, so a later change to it shows in this
// record and in its copies.
GlobalData::GlobalData(std::string userId, int64_t sessionId, std::string eventUuid, std::string appName,
                       std::string appId, sdk::MarketName marketName, bool isAdmin, std::string_view osName,
                       std::string_view deviceLanguage, std::string idfaGpsAdid, std::string idfv,
                       int64_t appVersion, sdk::GameType gameType, std::string serverRegion,
                       int64_t sessionTime, std::shared_ptr<ABTestMap> abTestObj)
    : UserId(std::move(userId)),
      SessionId(sessionId),
      EventUUID(std::move(eventUuid)),
      AppName(std::move(appName)),
      AppId(std::move(appId)),
      MarketName(marketName),
      IsAdmin(isAdmin),
      OSName(ToLower(osName)),
      DeviceLanguage(TwoLetterCode(deviceLanguage)),
      IdfaGpsAdid(std::move(idfaGpsAdid)),
      IDFV(std::move(idfv)),
      AppVersion(appVersion),
      GameType(gameType),
      ServerRegion(std::move(serverRegion)),
      SessionTime(sessionTime),
      AbTestObj(std::move(abTestObj)) {}

// "en-US" gives "en" and "e" gives "zz", so short input still meets the Length(2, 2) of
// "device_language".
std::string TwoLetterCode(std::string_view code) {
  return CharacterCount(code) < 2 ? "zz" : ToLower(FirstCharacters(code, 2));
}

}  // namespace vantorel::sdk
