/*
 * Defines what an analytics platform of this kind has to answer: a start, a consent change and a
 * list of event and user data operations. The list is a macro whose rows give a return type, a
 * name, a parameter list and an argument list to the macro X. This class, the dummy platform and
 * ThrenviaManager expand it with different X macros and so share one set of signatures. The
 * operations return void and take no callback, so a caller is not told whether an event arrived. A
 * derived class ends its own start by calling InitializeFinished.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/common/platform_base.h"
#include "sdk/core/common/platform_operations.h"
#include "sdk/core/events/event_records.h"
#include "sdk/core/events/global_data.h"
#include "sdk/core/events/user_data.h"

namespace vantorel::sdk {

// Each Send builds the event record of its name from its arguments.
// clang-format off
#define VANTOREL_THRENVIA_OPERATIONS(X)                                                                      \
  X(void, SetLogLevel, (LogLevel level), (level))                                                            \
  X(void, SendEvent, (const IAnalyticData& data), (data))                                                    \
  X(void, SendLevelEvent, (int previousLevel, int currentLevel, const std::string& levelId,                  \
                           const std::string& levelSessionId, std::optional<float> time,                     \
                           ProgressType progressType, const std::string& progressDetail),                    \
    (previousLevel, currentLevel, levelId, levelSessionId, time, progressType, progressDetail))              \
  X(void, SendAdImpressionEvent, (const std::string& adName, AdType adType, double cpm,                      \
                                  const std::string& cpmCurrency, const std::string& network,                \
                                  const std::string& placementId, const std::string& screenName),            \
    (adName, adType, cpm, cpmCurrency, network, placementId, screenName))                                    \
  X(void, SendClickEvent, (const std::string& screenName, const std::string& buttonName),                    \
    (screenName, buttonName))                                                                                \
  X(void, SendConsentEvent, (bool isGdprCountry, bool gdpr, bool cmp, const std::string& action,             \
                             const std::string& type, const std::string& screen),                            \
    (isGdprCountry, gdpr, cmp, action, type, screen))                                                        \
  X(void, SendDiffEvent, (const std::string& itemId, const std::string& itemType, int64_t itemAmount,        \
                          const std::string& reason, const std::string& reasonAction, int64_t lastValue,     \
                          DiffType diffType, const std::optional<std::string>& reasonId,                     \
                          std::optional<int64_t> reasonStep,                                                 \
                          const std::optional<std::string>& reasonEventUuid,                                 \
                          const std::optional<std::string>& transactionId),                                  \
    (itemId, itemType, itemAmount, reason, reasonAction, lastValue, diffType, reasonId, reasonStep,          \
     reasonEventUuid, transactionId))                                                                        \
  X(void, SendGameEventEvent, (int64_t eventId, const std::string& eventType, int64_t joinCount,             \
                               const std::string& joinType, int64_t missionId,                               \
                               const std::string& missionStatus, const std::string& missionType,             \
                               int64_t totalMissions, int64_t claimedMissions),                              \
    (eventId, eventType, joinCount, joinType, missionId, missionStatus, missionType, totalMissions,          \
     claimedMissions))                                                                                       \
  X(void, SendEventJoinEvent, (int64_t eventId, const std::string& joinType, const std::string& eventType),  \
    (eventId, joinType, eventType))                                                                          \
  X(void, SendSessionEvent, (const Identifications& identifications, bool isNotificationLogin,               \
                             const std::string& notificationId, bool isGDPRCountry, bool gdpr, bool cmp,     \
                             const std::string& country, const std::string& username,                        \
                             const std::string& installSource),                                              \
    (identifications, isNotificationLogin, notificationId, isGDPRCountry, gdpr, cmp, country, username,      \
     installSource))                                                                                         \
  X(void, SendSignUpEvent, (bool isReferred, const std::string& referenceToken),                             \
    (isReferred, referenceToken))                                                                            \
  X(void, SendSocialEvent, (const std::string& type, const std::string& action, const std::string& reason,   \
                            const std::optional<std::string>& detail),                                       \
    (type, action, reason, detail))                                                                          \
  X(void, SendTutorialEvent, (int64_t step, const std::string& stepName, const std::string& tutorialName),   \
    (step, stepName, tutorialName))                                                                          \
  X(void, SendUpgradeEvent, (const std::string& progressionType, int64_t progressionId,                      \
                             int64_t progressionLevel, UpgradeType upgradeType),                             \
    (progressionType, progressionId, progressionLevel, upgradeType))                                         \
  X(void, SendAdErrorEvent, (const std::string& logType, const AdErrorMessageData& message),                 \
    (logType, message))                                                                                      \
  X(void, SendErrorEvent, (const std::string& logType, const ErrorMessageData& message), (logType, message)) \
  X(void, SendIAPEvent, (const std::string& productName, const std::string& productId,                       \
                         const std::string& productType, double price, const std::string& receiptInfo,       \
                         const std::optional<std::string>& localCurrency, std::optional<double> localPrice,  \
                         std::optional<bool> duplicateReceipt,                                               \
                         const std::optional<std::string>& screenName),                                      \
    (productName, productId, productType, price, receiptInfo, localCurrency, localPrice, duplicateReceipt,   \
     screenName))                                                                                            \
  X(void, SendBundleJoinEvent, (const std::string& bundleId, const std::string& bundleType,                  \
                                const std::string& bundleName, const std::string& screen,                    \
                                const std::vector<IAPItemData>& items),                                      \
    (bundleId, bundleType, bundleName, screen, items))                                                       \
  X(void, SetUserData, (const std::shared_ptr<const UserData>& userData,                                     \
                        const std::shared_ptr<const UserDataLite>& userDataLite),                            \
    (userData, userDataLite))                                                                                \
  X(void, SetUsername, (const std::string& username), (username))                                            \
  X(void, AddOrUpdateAbTestData, (const ABTestData& abTestData), (abTestData))                               \
  X(void, SendAudioAdMissedOpportunityEvent, (const std::string& key,                                        \
                                              const AudioAdMissedOpportunityMessageData& messageData),       \
    (key, messageData))
// clang-format on

// The maker's own analytics service.
class ThrenviaPlatformBase : public PlatformBase {
 public:
  // There is no default start: a platform has to call InitializeFinished itself when it is ready,
  // either before this returns, as the dummy does, or later from a service's reply.
  // ThrenviaManager holds back consent changes until IsInitialized is true, so a platform that
  // never reports readiness never hears of them through the manager.
  virtual void Initialize(UnifiedConsentStatus status) = 0;
  // ThrenviaManager calls this only while IsInitialized is true, so an override reached through it
  // can use whatever its start has set up. Before that, the only status the manager hands over is
  // the one given to Initialize.
  virtual void DataSharableChanged(UnifiedConsentStatus status) = 0;
  // Operations can arrive before Initialize has finished, so a platform needs an answer for an
  // early event. Many arguments come by const reference and may be gone once the call returns; a
  // platform that queues work has to copy them, while the shared pointers of SetUserData can be
  // kept. Optional parameters keep "not given" apart from a real value: in SendIAPEvent, an absent
  // localPrice is not a price of 0. Neighbouring strings such as itemId and itemType in
  // SendDiffEvent can be swapped without a compile error, so keep each row's two lists in the same
  // order.
  VANTOREL_THRENVIA_OPERATIONS(VANTOREL_ABSTRACT_OPERATION)

 protected:
  using PlatformBase::PlatformBase;

  // Only the first call counts.
  void InitializeFinished() {
    // The check lets a platform report readiness from more than one place, such as a second
    // Initialize or a repeated reply from its service. On the dummy's first Initialize,
    // IsInitialized is false and the report goes through; on a second one it is true and nothing
    // happens. The call must name PlatformBase, because this method has the same name and would
    // otherwise call itself without end. The test and the call are two steps with no lock here, so
    // reports should come from one thread at a time.
    if (!IsInitialized()) PlatformBase::InitializeFinished();
  }
};

}  // namespace vantorel::sdk
