// The analytics client: one component, on an object named "Threnvia", that turns every reported event into
// one JSON record with the common part, caches it encrypted at once, and ships the cache to the record
// stream once the configuration has been fetched and a region chosen.
//
// Main thread only. Every operation is static, and does nothing while there is no component. An event that
// comes before the common part and both user-property records exist is held, up to MaxHeldEvents, and
// cached once they do.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/core/events/event_records.h"
#include "sdk/core/events/global_data.h"
#include "sdk/core/events/user_data.h"
#include "sdk/core/settings/settings.h"
#include "sdk/modules/threnvia/client.h"
#include "sdk/modules/threnvia/event_cache.h"
#include "sdk/modules/threnvia/event_tracker.h"
#include "sdk/modules/threnvia/session_helper.h"

namespace vantorel::sdk::threnvia {

// A forward declaration is enough while this header names the type only inside a unique_ptr, but
// it means the constructor and destructor have to be defined where ThrenviaAdapter is complete.
class ThrenviaAdapter;

// What the client reads of the SDK's settings.
struct ThrenviaSettings {
  static ThrenviaSettings From(const sdk::Settings& settings);

  std::string AppName;
  sdk::GameType GameType = sdk::GameType::HyperCasual;
  sdk::LogLevel LogLevel = sdk::LogLevel::Error;
  int64_t AppVersion = 0;
  // The type is written with its namespace because the member takes the type's own name. Settings
  // left at their defaults point at production, so a test setup has to assign this field.
  threnvia::Environment Environment = Environment::Production;
  ClientEndpoints Endpoints;
  std::string CacheHash;
};

// State is split by lifetime: the status and the new-session event are static, while the settings,
// user records, common part and held events belong to the instance and go with it.
class Threnvia final : public engine::Component {
 public:
  static constexpr const char* Version = "1.1.1";
  static constexpr const char* IsPlayedWithTempUserIdPrefKey = "Threnvia_IsPlayedWithTempUserId";
  static constexpr size_t MaxHeldEvents = 1000;

  explicit Threnvia(ThrenviaSettings settings);
  ~Threnvia() override;

  // Null while no component is registered, so callers check it before use.
  static Threnvia* Instance() { return _instance; }
  // True for Successful alone. None and every other status read as false here, so use Status() to
  // tell "not started" from another unfinished or failed state.
  static bool Initialized() { return _initializationStatus == InitializationStatus::Successful; }
  static InitializationStatus Status() { return _initializationStatus; }
  static std::string UserId();
  static std::string Username();
  static void SetUsername(const std::string& username);
  // Hands out the static event itself, so a listener can be added before a component exists.
  static engine::Event<>& OnNewSession() { return _onNewSession; }

  static void Initialize(std::function<void(bool)> onInitializationComplete);
  static void SetLogLevel(sdk::LogLevel level);
  // The argument may be a temporary, as the adapter's LevelData and SocialData are, so an event
  // that has to wait must be kept as something other than this reference.
  static void SendEvent(const sdk::IAnalyticData& data);
  // Both records come in one call so that they describe the same moment. They are const once
  // shared: to change a value, pass two new records instead of editing the old ones.
  static void SetUserData(const std::shared_ptr<const sdk::UserData>& userData,
                          const std::shared_ptr<const sdk::UserDataLite>& userDataLite);
  static void AddOrUpdateABTestData(const sdk::ABTestData& abTestData);
  // A second spelling that only forwards; change the behaviour in AddOrUpdateABTestData and both
  // follow.
  static void AddOrUpdateAbTestData(const sdk::ABTestData& abTestData) { AddOrUpdateABTestData(abTestData); }

  // The adapter's own level report does not pass through here. It builds a LevelData and calls
  // SendEvent, so a change made only in this function would not reach those events.
  static void SendLevelEvent(int previousLevel, int currentLevel, const std::string& levelId,
                             const std::string& levelSessionId, std::optional<float> time,
                             sdk::ProgressType progressType, const std::string& progressDetail);
  static void SendAdImpressionEvent(const std::string& adName, sdk::AdType adType, double cpm,
                                    const std::string& cpmCurrency, const std::string& network,
                                    const std::string& placementId, const std::string& screenName);
  static void SendClickEvent(const std::string& screenName, const std::string& buttonName);
  // Three bools stand side by side and the compiler cannot notice a swap. The adapter passes them
  // as country, general data sharing, then the CMP result.
  static void SendConsentEvent(bool isGdprCountry, bool gdpr, bool cmp, const std::string& action,
                               const std::string& type, const std::string& screen);
  // The optional arguments keep "not given" apart from a real zero or an empty text: a reasonStep
  // of 0 is a step, while nullopt is no step at all.
  static void SendDiffEvent(const std::string& itemId, const std::string& itemType, int64_t itemAmount,
                            const std::string& reason, const std::string& reasonAction, int64_t lastValue,
                            sdk::DiffType diffType, const std::optional<std::string>& reasonId,
                            std::optional<int64_t> reasonStep,
                            const std::optional<std::string>& reasonEventUuid,
                            const std::optional<std::string>& transactionId);
  static void SendGameEventEvent(int64_t eventId, const std::string& eventType, int64_t joinCount,
                                 const std::string& joinType, int64_t missionId,
                                 const std::string& missionStatus, const std::string& missionType,
                                 int64_t totalMissions, int64_t claimedMissions);
  static void SendEventJoinEvent(int64_t eventId, const std::string& joinType, const std::string& eventType);
  static void SendSessionEvent(const sdk::Identifications& identifications, bool isNotificationLogin,
                               const std::string& notificationId, bool isGDPRCountry, bool gdpr, bool cmp,
                               const std::string& country, const std::string& username,
                               const std::string& installSource);
  static void SendSignUpEvent(bool isReferred, const std::string& referenceToken);
  static void SendSocialEvent(const std::string& type, const std::string& action, const std::string& reason,
                              const std::optional<std::string>& detail);
  static void SendTutorialEvent(int64_t step, const std::string& stepName, const std::string& tutorialName);
  static void SendUpgradeEvent(const std::string& progressionType, int64_t progressionId,
                               int64_t progressionLevel, sdk::UpgradeType upgradeType);
  static void SendAdErrorEvent(const std::string& logType, const sdk::AdErrorMessageData& message);
  static void SendErrorEvent(const std::string& logType, const sdk::ErrorMessageData& message);
  static void SendAudioAdMissedOpportunityEvent(const std::string& key,
                                                const sdk::AudioAdMissedOpportunityMessageData& messageData);
  // duplicateReceipt has three states: true, false, and nullopt when the caller does not know.
  static void SendIAPEvent(const std::string& productName, const std::string& productId,
                           const std::string& productType, double price, const std::string& receiptInfo,
                           const std::optional<std::string>& localCurrency, std::optional<double> localPrice,
                           std::optional<bool> duplicateReceipt,
                           const std::optional<std::string>& screenName);
  static void SendBundleJoinEvent(const std::string& bundleId, const std::string& bundleType,
                                  const std::string& bundleName, const std::string& screen,
                                  const std::vector<sdk::IAPItemData>& items);

  // For tests and tools.
  FileSystemEventCacher& Cache() { return *_fileSystemEventCacher; }
  // Like its neighbours, this dereferences the pointer without a check, so it may be called only
  // once that member has been set.
  Client& GetClient() { return *_client; }
  SessionHelper& Sessions() { return *_sessionHelper; }
  // Null until the common part has been created. The component keeps ownership, so the pointer
  // must not be held beyond it.
  const sdk::GlobalData* GetGlobalData() const { return _globalData.get(); }
  size_t HeldEventCount() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Only declared here. A vector may have an incomplete element type as a member, but whatever
  // touches its elements, HeldEventCount included, needs the full definition and so cannot be
  // inline in this header.
  struct HeldEvent;

  // Takes the callback by value because a routine can outlive the call that started it, and a
  // reference would dangle. Being static it has no this, so after a wait it must look at _instance
  // again: the component may be gone.
  static engine::Routine InitializeAsync(std::function<void(bool)> onInitializationComplete);
  void OnConfigFetched(const AnalyticsConfig& config);
  void CreateGlobalData(sdk::GameType gameType);
  void OnSessionStarted();
  void OnUserIdChangedTempToConstant();
  static void RefreshAdvertisingId();
  bool CanBuild() const;
  void Cache(const sdk::IAnalyticData& data);
  void CacheHeldEvents();
  // An empty result means there is no record for this event, so the caller has to test it before
  // caching.
  std::optional<engine::Json> GenerateEvent(const sdk::IAnalyticData& data);
  bool IsPlayedWithTempUserId() const;
  void SetIsPlayedWithTempUserId(bool played);
  void StopTrackers();

  static inline Threnvia* _instance = nullptr;
  static inline bool _hasInstance = false;
  // Destroying the component does not by itself reset this; a later component finds the value last
  // written.
  static inline InitializationStatus _initializationStatus = InitializationStatus::None;
  static inline engine::Event<> _onNewSession;

  // Members are destroyed in reverse order of declaration: held events, client and adapter go
  // first, then the trackers, then the cachers. Keep that in mind when moving one, since a later
  // member may use an earlier one.
  ThrenviaSettings _settings;
  bool _isSecond = false;
  std::shared_ptr<const sdk::UserData> _userData;
  std::shared_ptr<const sdk::UserDataLite> _userDataLite;
  std::unique_ptr<sdk::GlobalData> _globalData;
  std::shared_ptr<sdk::ABTestMap> _abTestDataDict;
  std::unique_ptr<SessionHelper> _sessionHelper;
  std::shared_ptr<FileSystemEventCacher> _fileSystemEventCacher;
  std::shared_ptr<EventCacherManager> _eventCacherManager;
  std::shared_ptr<IEventTracker> _eventTracker;
  std::unique_ptr<EventTrackerManager> _eventTrackerManager;
  std::unique_ptr<ThrenviaAdapter> _adapter;
  std::shared_ptr<Client> _client;
  std::vector<HeldEvent> _held;
};

}  // namespace vantorel::sdk::threnvia
