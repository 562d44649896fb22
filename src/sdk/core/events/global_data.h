// Who, where and when: the part that every event carries.
#pragma once

#include <memory>

#include "sdk/core/device/device_utils.h"
#include "sdk/core/events/analytic_data.h"
#include "sdk/core/settings/settings_enums.h"

namespace vantorel::sdk {

// The first two characters in lower case; "zz" when there are fewer.
std::string TwoLetterCode(std::string_view code);

struct ABTestData : Record<ABTestData> {
  static const RecordSchema Keys;

  ABTestData() = default;
  ABTestData(bool isForNewUser, int64_t testId, std::string testName, std::string testVariant);

  void From(const ABTestData& source) { *this = source; }
  ABTestData Clone() const { return *this; }

  bool IsForNewUser = false;
  int64_t TestId = 0;
  std::string TestName;
  std::string TestVariant;
};

using ABTestMap = std::vector<std::pair<std::string, ABTestData>>;

// The key "event_ts" is the time of writing. The constructor lower-cases the system's name, and gives the
// language its two-letter form.
struct GlobalData : Record<GlobalData> {
  static constexpr int64_t GlobalSchemaVersion = 1;
  static const RecordSchema Keys;

  GlobalData() = default;
  GlobalData(std::string userId, int64_t sessionId, std::string eventUuid, std::string appName,
             std::string appId, sdk::MarketName marketName, bool isAdmin, std::string_view osName,
             std::string_view deviceLanguage, std::string idfaGpsAdid, std::string idfv, int64_t appVersion,
             sdk::GameType gameType, std::string serverRegion, int64_t sessionTime,
             std::shared_ptr<ABTestMap> abTestObj);

  std::string UserId;
  int64_t SessionId = 0;
  std::string EventUUID;
  std::string AppName;
  std::string AppId;
  sdk::MarketName MarketName{};
  bool IsAdmin = false;
  std::string OSName;
  std::string DeviceLanguage;
  std::string IdfaGpsAdid;
  std::string IDFV;
  int64_t AppVersion = 0;
  sdk::GameType GameType{};
  std::string ServerRegion;
  int64_t SessionTime = 0;
  std::shared_ptr<ABTestMap> AbTestObj;
};

struct GlobalLiteData : GlobalData {
  using GlobalData::GlobalData;
  explicit GlobalLiteData(const GlobalData& full) : GlobalData(full) {}

  static GlobalLiteData FromJson(std::string_view text) { return GlobalLiteData(GlobalData::FromJson(text)); }
};

}  // namespace vantorel::sdk
