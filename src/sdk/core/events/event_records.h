// One record for each kind of event. Their keys and limits are in event_schemas.cpp.
#pragma once

#include <memory>
#include <optional>

#include "sdk/core/ad_records/ad_records.h"
#include "sdk/core/common/consent.h"
#include "sdk/core/events/analytic_data.h"
#include "sdk/core/events/identifications.h"
#include "sdk/core/events/message_records.h"
#include "sdk/core/events/record_enums.h"

namespace vantorel::sdk {

// An entry in the item lists of BundleJoinData and IAPData, not an event of its own. It derives
// from Record without AnalyticEvent, so it has no EventName and reports no dependency on the
// user-property record.
struct IAPItemData : Record<IAPItemData> {
  static const RecordSchema Keys;

  // FromJson starts from a default-made record and then fills it, so each record type needs this
  // constructor beside the one that takes values.
  IAPItemData() = default;
  IAPItemData(int64_t itemAmount, int64_t itemId, std::string itemType);

  int64_t ItemAmount = 0;
  int64_t ItemId = 0;
  std::string ItemType;
};

// The first argument of Record must be the struct itself, since Schema() and FromJson go by it;
// another type there would bring in that type's keys. The second puts AnalyticEvent into the
// chain, which adds the dependency on the user-property record.
struct AdImpressionData : Record<AdImpressionData, AnalyticEvent> {
  static constexpr std::string_view EventName = "ad_impression";
  // A field added to the struct is neither written nor read until this schema has a Key for it.
  static const RecordSchema Keys;

  AdImpressionData() = default;
  AdImpressionData(std::string adName, sdk::AdType adType, double cpm, std::string cpmCurrency,
                   std::string network, std::string placementId, std::string screenName);

  std::string AdName;
  // The type needs its sdk:: prefix because the field takes over the plain name inside the struct.
  // The braces start it at the enum's value 0, so a type that nobody set looks like that value.
  sdk::AdType AdType{};
  double Cpm = 0;
  std::string CpmCurrency;
  std::string Network;
  std::string PlacementId;
  std::string ScreenName;
};

// Both texts start empty, and the schema asks for a length of at least 1, so a default-made click
// cannot be written until both are set.
struct ClickData : Record<ClickData, AnalyticEvent> {
  static constexpr std::string_view EventName = "click";
  static const RecordSchema Keys;

  ClickData() = default;
  ClickData(std::string screenName, std::string buttonName);

  std::string ScreenName;
  std::string ButtonName;
};

// SessionData sends the four flags and the ATT status under the same keys. A key that is renamed
// in one schema has to be renamed in the other for the two events to stay alike.
struct ConsentData : Record<ConsentData, AnalyticEvent> {
  static constexpr std::string_view EventName = "consent";
  static const RecordSchema Keys;

  ConsentData() = default;
  ConsentData(bool isGdprCountry, bool gdpr, bool cmp, bool notificationsEnabled, ATTStatus attStatus,
              std::string action, std::string type, std::string screen);

  bool IsGdprCountry = false;
  bool GDPR = false;
  bool CMP = false;
  bool NotificationsEnabled = false;
  ATTStatus AttStatus{};
  std::string Action;
  std::string Type;
  std::string Screen;
};

// The plain fields are part of each diff, while the optional ones at the end add detail about its
// cause where the caller has it.
struct DiffData : Record<DiffData, AnalyticEvent> {
  static constexpr std::string_view EventName = "diff";
  static const RecordSchema Keys;

  DiffData() = default;
  DiffData(std::string itemId, std::string itemType, int64_t itemAmount, std::string reason,
           std::string reasonAction, int64_t lastValue, sdk::DiffType diffType,
           std::optional<std::string> reasonId, std::optional<int64_t> reasonStep,
           std::optional<std::string> reasonEventUuid, std::optional<std::string> transactionId);

  std::string ItemId;
  std::string ItemType;
  // The schema names no bound for this or for LastValue, so a negative amount is not held back.
  int64_t ItemAmount = 0;
  std::string Reason;
  std::string ReasonAction;
  int64_t LastValue = 0;
  sdk::DiffType DiffType{};
  // None says that the value was not given, which a number or text could not: a ReasonStep of none
  // differs from step 0. An empty text does not serve for none here, because the schema asks for a
  // length of at least 1.
  std::optional<std::string> ReasonId;
  std::optional<int64_t> ReasonStep;
  std::optional<std::string> ReasonEventUuid;
  std::optional<std::string> TransactionId;
};

// The two mission counts are independent fields: neither the constructor nor the schema compares
// them, so the caller has to see that ClaimedMissions does not exceed TotalMissions.
struct EventData : Record<EventData, AnalyticEvent> {
  static constexpr std::string_view EventName = "event";
  static const RecordSchema Keys;

  EventData() = default;
  EventData(int64_t eventId, std::string eventType, int64_t joinCount, std::string joinType,
            int64_t missionId, std::string missionStatus, std::string missionType, int64_t totalMissions,
            int64_t claimedMissions);

  int64_t EventId = 0;
  std::string EventType;
  int64_t JoinCount = 0;
  std::string JoinType;
  int64_t MissionId = 0;
  std::string MissionStatus;
  std::string MissionType;
  int64_t TotalMissions = 0;
  int64_t ClaimedMissions = 0;
};

// A smaller record than EventData, with the id and the two types but no missions or counts.
struct EventJoinData : Record<EventJoinData, AnalyticEvent> {
  static constexpr std::string_view EventName = "event_join";
  static const RecordSchema Keys;

  EventJoinData() = default;
  EventJoinData(int64_t eventId, std::string joinType, std::string eventType);

  int64_t EventId = 0;
  std::string JoinType;
  std::string EventType;
};

// The bundle's id may be empty, but a default-made record cannot be written until BundleType and
// BundleName are set, as both need a length of at least 1.
struct BundleJoinData : Record<BundleJoinData, AnalyticEvent> {
  static constexpr std::string_view EventName = "bundle_join";
  static const RecordSchema Keys;

  BundleJoinData() = default;
  BundleJoinData(std::string bundleId, std::string bundleType, std::string bundleName, std::string screen,
                 std::optional<std::vector<IAPItemData>> items);

  std::string BundleId;
  std::string BundleType;
  std::string BundleName;
  // Goes out as "screen_name", whereas the Screen field of ConsentData goes out as "screen".
  std::string Screen;
  std::optional<std::vector<IAPItemData>> Items;
};

// Price is part of each purchase, while the local price and currency are optional separately.
// Nothing here ties those two together, so a caller that sets one should set the other.
struct IAPData : Record<IAPData, AnalyticEvent> {
  static constexpr std::string_view EventName = "iap";
  static const RecordSchema Keys;

  IAPData() = default;
  IAPData(std::string productName, std::string productId, std::string productType, double price,
          std::string receiptInfo, std::optional<std::string> localCurrency, std::optional<double> localPrice,
          std::optional<bool> duplicateReceipt, std::optional<std::string> screenName);

  std::string ProductName;
  std::string ProductId;
  std::string ProductType;
  double Price = 0;
  std::string ReceiptInfo;
  std::optional<std::string> LocalCurrency;
  std::optional<double> LocalPrice;
  // Has three states: none says that nothing was stated about the receipt, which is not the same
  // as false.
  std::optional<bool> DuplicateReceipt;
  std::optional<std::string> ScreenName;
  // Spelled in lower case, unlike the fields around it. The JSON key does not depend on that, as
  // its text is given in the schema.
  std::optional<std::vector<IAPItemData>> items;
};

struct LevelData : Record<LevelData, AnalyticEvent> {
  static constexpr std::string_view EventName = "level";
  static const RecordSchema Keys;

  LevelData() = default;
  LevelData(int64_t oldLevel, int64_t newLevel, std::string levelId, std::string levelSessionId,
            std::optional<float> levelTime, sdk::ProgressType progressType,
            std::optional<std::string> progressDetail);

  int64_t OldLevel = 0;
  // Starts at 0, which the schema refuses because it asks for at least 1. It must therefore be set
  // before the record is written: levels 0 and 1 pass, 0 and 0 do not.
  int64_t NewLevel = 0;
  std::string LevelId;
  std::string LevelSessionId;
  // None is distinct from a time of 0.
  std::optional<float> LevelTime;
  sdk::ProgressType ProgressType{};
  std::optional<std::string> ProgressDetail;
};

struct LogData : Record<LogData, AnalyticEvent> {
  static constexpr std::string_view EventName = "log";
  static const RecordSchema Keys;

  LogData() = default;
  // Marked explicit because one argument is enough: otherwise a std::string would turn into a
  // LogData without being asked to.
  explicit LogData(std::string logType, std::shared_ptr<const MessageData> message = nullptr);

  std::string LogType;
  // Null unless a message is given. The record shares ownership, so the message lives at least as
  // long as the record, and it cannot be changed through this pointer.
  std::shared_ptr<const MessageData> Message;
};

// Joins where the player's session comes from with the consent state, so one event carries both.
struct SessionData : Record<SessionData, AnalyticEvent> {
  static constexpr std::string_view EventName = "session";
  static const RecordSchema Keys;

  SessionData() = default;
  SessionData(std::string clientIp, sdk::Identifications identifications, bool isNotificationLogin,
              std::string notificationId, std::string_view country, std::string osVersion,
              bool notificationsEnabled, bool isGdprCountry, bool gdpr, bool cmp, sdk::ATTStatus attStatus,
              std::optional<std::string> username, std::optional<std::string> installSource);

  std::string ClientIp;
  sdk::Identifications Identifications;
  bool IsNotificationLogin = false;
  std::string NotificationId;
  // The long constructor fills this through TwoLetterCode. Code that assigns the field directly
  // has to keep to a length of 2 itself.
  std::string Country;
  std::string OSVersion;
  bool NotificationsEnabled = false;
  bool IsGDPRCountry = false;
  bool GDPR = false;
  bool CMP = false;
  // Named exactly like its type, which is why the type needs sdk:: here, while AttStatus in
  // ConsentData does without.
  sdk::ATTStatus ATTStatus{};
  std::optional<std::string> Username;
  std::optional<std::string> InstallSource;
};

struct SignUpData : Record<SignUpData, AnalyticEvent> {
  static constexpr std::string_view EventName = "sign_up";
  static const RecordSchema Keys;

  SignUpData() = default;
  SignUpData(std::string clientIp, bool isReferred, std::string referenceToken);

  std::string ClientIp;
  bool IsReferred = false;
  // A plain text, not an optional, so a sign-up without a token leaves it empty, which the schema
  // accepts.
  std::string ReferenceToken;
};

struct SocialData : Record<SocialData, AnalyticEvent> {
  static constexpr std::string_view EventName = "social";
  static const RecordSchema Keys;

  SocialData() = default;
  SocialData(std::string type, std::string action, std::string reason, std::optional<std::string> detail);

  std::string Type;
  std::string Action;
  std::string Reason;
  // The only field here that can be absent; the other three are at least an empty text.
  std::optional<std::string> Detail;
};

struct TutorialData : Record<TutorialData, AnalyticEvent> {
  static constexpr std::string_view EventName = "tutorial";
  static const RecordSchema Keys;

  TutorialData() = default;
  TutorialData(int64_t step, std::string stepName, std::string tutorialName);

  // An unset step is 0 and looks the same as a real step 0.
  int64_t Step = 0;
  std::string StepName;
  std::string TutorialName;
};

struct UpgradeData : Record<UpgradeData, AnalyticEvent> {
  static constexpr std::string_view EventName = "upgrade";
  static const RecordSchema Keys;

  UpgradeData() = default;
  UpgradeData(std::string progressionType, int64_t progressionId, int64_t progressionLevel,
              sdk::UpgradeType upgradeType);

  std::string ProgressionType;
  int64_t ProgressionId = 0;
  // The default of 0 meets the schema's lower bound, so a level that someone forgot to set is sent
  // as 0 and raises no error.
  int64_t ProgressionLevel = 0;
  sdk::UpgradeType UpgradeType{};
};

}  // namespace vantorel::sdk
