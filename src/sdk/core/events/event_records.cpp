/*
 * Fills the event records from their values. Texts and lists are taken by value and moved into the
 * fields, apart from the session's country, so a temporary is not copied. Nothing is checked here:
 * a value out of bounds is refused only when the schema is walked to write or read the record. A
 * parameter type is spelled with sdk:: where a field has the same name, because a member's
 * parameter list looks names up in the class first. Neighbouring parameters often share a type, so
 * a swapped pair compiles and goes out under the wrong keys.
 */
#include "sdk/core/events/event_records.h"

#include "sdk/core/events/global_data.h"

namespace vantorel::sdk {

// The amount comes before the id, and both are int64_t: IAPItemData(5, 1001, "coin") is 5 of item
// 1001.
IAPItemData::IAPItemData(int64_t itemAmount, int64_t itemId, std::string itemType)
    : ItemAmount(itemAmount), ItemId(itemId), ItemType(std::move(itemType)) {}

// From cpmCurrency on, the parameters are all strings, so only their order tells them apart.
AdImpressionData::AdImpressionData(std::string adName, sdk::AdType adType, double cpm,
                                   std::string cpmCurrency, std::string network, std::string placementId,
                                   std::string screenName)
    : AdName(std::move(adName)),
      AdType(adType),
      Cpm(cpm),
      CpmCurrency(std::move(cpmCurrency)),
      Network(std::move(network)),
      PlacementId(std::move(placementId)),
      ScreenName(std::move(screenName)) {}

// The screen comes first: ClickData("shop", "buy") is the button "buy" on the screen "shop".
ClickData::ClickData(std::string screenName, std::string buttonName)
    : ScreenName(std::move(screenName)), ButtonName(std::move(buttonName)) {}

// Four flags stand in a row: true, false, true, false sets IsGdprCountry and CMP, and clears GDPR
// and NotificationsEnabled. SessionData takes the same four in another order.
ConsentData::ConsentData(bool isGdprCountry, bool gdpr, bool cmp, bool notificationsEnabled,
                         ATTStatus attStatus, std::string action, std::string type, std::string screen)
    : IsGdprCountry(isGdprCountry),
      GDPR(gdpr),
      CMP(cmp),
      NotificationsEnabled(notificationsEnabled),
      AttStatus(attStatus),
      Action(std::move(action)),
      Type(std::move(type)),
      Screen(std::move(screen)) {}

// The optional parameters have no defaults, so a caller passes std::nullopt for each value that it
// does not have.
DiffData::DiffData(std::string itemId, std::string itemType, int64_t itemAmount, std::string reason,
                   std::string reasonAction, int64_t lastValue, sdk::DiffType diffType,
                   std::optional<std::string> reasonId, std::optional<int64_t> reasonStep,
                   std::optional<std::string> reasonEventUuid, std::optional<std::string> transactionId)
    : ItemId(std::move(itemId)),
      ItemType(std::move(itemType)),
      ItemAmount(itemAmount),
      Reason(std::move(reason)),
      ReasonAction(std::move(reasonAction)),
      LastValue(lastValue),
      DiffType(diffType),
      ReasonId(std::move(reasonId)),
      ReasonStep(reasonStep),
      ReasonEventUuid(std::move(reasonEventUuid)),
      TransactionId(std::move(transactionId)) {}

// The total comes before the claimed count: a call that ends in 10, 3 means 3 claimed of 10.
EventData::EventData(int64_t eventId, std::string eventType, int64_t joinCount, std::string joinType,
                     int64_t missionId, std::string missionStatus, std::string missionType,
                     int64_t totalMissions, int64_t claimedMissions)
    : EventId(eventId),
      EventType(std::move(eventType)),
      JoinCount(joinCount),
      JoinType(std::move(joinType)),
      MissionId(missionId),
      MissionStatus(std::move(missionStatus)),
      MissionType(std::move(missionType)),
      TotalMissions(totalMissions),
      ClaimedMissions(claimedMissions) {}

// joinType comes before eventType, the reverse of their order in EventData's constructor, and a
// swap would compile.
EventJoinData::EventJoinData(int64_t eventId, std::string joinType, std::string eventType)
    : EventId(eventId), JoinType(std::move(joinType)), EventType(std::move(eventType)) {}

// With std::nullopt for items the record holds no list at all, which is a different state from an
// empty list.
BundleJoinData::BundleJoinData(std::string bundleId, std::string bundleType, std::string bundleName,
                               std::string screen, std::optional<std::vector<IAPItemData>> items)
    : BundleId(std::move(bundleId)),
      BundleType(std::move(bundleType)),
      BundleName(std::move(bundleName)),
      Screen(std::move(screen)),
      Items(std::move(items)) {}

// The field items is not a parameter and stays unset. A caller that has items must assign them
// after construction and before the record is written.
IAPData::IAPData(std::string productName, std::string productId, std::string productType, double price,
                 std::string receiptInfo, std::optional<std::string> localCurrency,
                 std::optional<double> localPrice, std::optional<bool> duplicateReceipt,
                 std::optional<std::string> screenName)
    : ProductName(std::move(productName)),
      ProductId(std::move(productId)),
      ProductType(std::move(productType)),
      Price(price),
      ReceiptInfo(std::move(receiptInfo)),
      LocalCurrency(std::move(localCurrency)),
      LocalPrice(localPrice),
      DuplicateReceipt(duplicateReceipt),
      ScreenName(std::move(screenName)) {}

// The old level comes first: a rise from 4 to 5 is LevelData(4, 5, ...).
LevelData::LevelData(int64_t oldLevel, int64_t newLevel, std::string levelId, std::string levelSessionId,
                     std::optional<float> levelTime, sdk::ProgressType progressType,
                     std::optional<std::string> progressDetail)
    : OldLevel(oldLevel),
      NewLevel(newLevel),
      LevelId(std::move(levelId)),
      LevelSessionId(std::move(levelSessionId)),
      LevelTime(levelTime),
      ProgressType(progressType),
      ProgressDetail(std::move(progressDetail)) {}

// Only the pointer is moved in, so copies of the record share one message. A change made to it
// elsewhere shows in JSON that is written later.
LogData::LogData(std::string logType, std::shared_ptr<const MessageData> message)
    : LogType(std::move(logType)), Message(std::move(message)) {}

// The country is converted by TwoLetterCode, while the other values are stored as given. The
// notification flag comes ahead of the three consent flags here, whereas ConsentData takes it
// after them.
SessionData::SessionData(std::string clientIp, sdk::Identifications identifications, bool isNotificationLogin,
                         std::string notificationId, std::string_view country, std::string osVersion,
                         bool notificationsEnabled, bool isGdprCountry, bool gdpr, bool cmp,
                         sdk::ATTStatus attStatus, std::optional<std::string> username,
                         std::optional<std::string> installSource)
    : ClientIp(std::move(clientIp)),
      Identifications(std::move(identifications)),
      IsNotificationLogin(isNotificationLogin),
      NotificationId(std::move(notificationId)),
      Country(TwoLetterCode(country)),
      OSVersion(std::move(osVersion)),
      NotificationsEnabled(notificationsEnabled),
      IsGDPRCountry(isGdprCountry),
      GDPR(gdpr),
      CMP(cmp),
      ATTStatus(attStatus),
      Username(std::move(username)),
      InstallSource(std::move(installSource)) {}

// A string literal converts to bool, so a token passed by mistake as the second argument compiles
// and sets IsReferred to true.
SignUpData::SignUpData(std::string clientIp, bool isReferred, std::string referenceToken)
    : ClientIp(std::move(clientIp)), IsReferred(isReferred), ReferenceToken(std::move(referenceToken)) {}

// The first three texts must be given, though each may be empty. Only the detail can be left out,
// with std::nullopt.
SocialData::SocialData(std::string type, std::string action, std::string reason,
                       std::optional<std::string> detail)
    : Type(std::move(type)),
      Action(std::move(action)),
      Reason(std::move(reason)),
      Detail(std::move(detail)) {}

// The step's name comes before the tutorial's: TutorialData(2, "open_map", "intro").
TutorialData::TutorialData(int64_t step, std::string stepName, std::string tutorialName)
    : Step(step), StepName(std::move(stepName)), TutorialName(std::move(tutorialName)) {}

// The id comes before the level, and both are int64_t: ("hero", 12, 3, ...) is level 3 of
// progression 12.
UpgradeData::UpgradeData(std::string progressionType, int64_t progressionId, int64_t progressionLevel,
                         sdk::UpgradeType upgradeType)
    : ProgressionType(std::move(progressionType)),
      ProgressionId(progressionId),
      ProgressionLevel(progressionLevel),
      UpgradeType(upgradeType) {}

}  // namespace vantorel::sdk
