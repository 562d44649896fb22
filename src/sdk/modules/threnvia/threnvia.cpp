#include "sdk/modules/threnvia/threnvia.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/io/data_folder.h"
#include "engine/io/network.h"
#include "engine/scene/scene_object.h"
#include "sdk/core/device/device_utils.h"
#include "sdk/core/device/phone.h"
#include "sdk/core/events/event_builder.h"
#include "sdk/core/save/save_manager.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/core/user/user_utils_save.h"
#include "sdk/core/utilities/utils.h"
#include "sdk/modules/threnvia/threnvia_adapter.h"

namespace vantorel::sdk::threnvia {

using namespace engine;

namespace {

// A record as it stood when it was reported: its keys, and the types that it depends on.
class FrozenRecord final : public IAnalyticData {
 public:
  explicit FrozenRecord(const IAnalyticData& data)
      : _schema(&data.Schema()), _json(data.ToJObject()), _dependencies(data.DependencyTypes()) {}

  const RecordSchema& Schema() const override { return *_schema; }
  std::vector<std::type_index> DependencyTypes() const override { return _dependencies; }
  Json ToJObject() const override { return _json; }

  Json& Keys() { return _json; }

 private:
  const RecordSchema* _schema;
  Json _json;
  std::vector<std::type_index> _dependencies;
};

// The type that a user-property type extends directly, which also finds it.
std::type_index DirectBase(std::type_index type) {
  if (type == typeid(HyperCasualUserData) || type == typeid(UserDataLite)) return typeid(UserData);
  if (type == typeid(HyperCasualLiteUserData)) return typeid(UserDataLite);
  return typeid(void);
}

bool Matches(const IAnalyticData* record, std::type_index type) {
  if (!record) return false;
  const std::type_index own = typeid(*record);
  return own == type || DirectBase(own) == type;
}

}  // namespace

struct Threnvia::HeldEvent {
  FrozenRecord record;
  std::string eventUuid;
  int64_t sessionTime;
};

ThrenviaSettings ThrenviaSettings::From(const Settings& settings) {
  return {.AppName = settings.OverrideAppName(Phone::Current().Device().ProductName()),
          .GameType = settings.GameType,
          .LogLevel = settings.LogLevel,
          .AppVersion = settings._appVersion,
          .Environment = settings.TrackingEnvironment == VTTrackingEnvironment::Production
                             ? Environment::Production
                             : Environment::Development,
          .Endpoints = {.configUrl = settings.Endpoints.AnalyticsConfig,
                        .devConfigUrl = settings.Endpoints.AnalyticsDevConfig,
                        .stream = {.recordStream = settings.Endpoints.RecordStream,
                                   .identityPool = settings.Endpoints.IdentityPool}},
          .CacheHash = settings.Secrets.EventCacheHash};
}

Threnvia::Threnvia(ThrenviaSettings settings) : _settings(std::move(settings)) {}

Threnvia::~Threnvia() = default;

size_t Threnvia::HeldEventCount() const { return _held.size(); }

void Threnvia::Awake() {
  if (_hasInstance) {
    ThrenviaLogs::Error("Can only have one Threnvia SDK component at a time! Destroying second instance!",
                        "Awake");
    _isSecond = true;
    Object().Destroy();
    return;
  }
  _instance = this;
  _hasInstance = true;
  AppUtils::IncrementAppLaunchCount();
  _sessionHelper = std::make_unique<SessionHelper>();
  ThrenviaLogs::Init(_settings.LogLevel, Time::RealtimeSinceStartup());
  _abTestDataDict = std::make_shared<ABTestMap>();
  _fileSystemEventCacher = std::make_shared<FileSystemEventCacher>(DataFolder::Path(), _settings.CacheHash);
  _eventCacherManager = std::make_shared<EventCacherManager>(_fileSystemEventCacher);
  _eventTracker = std::make_shared<DummyEventTracker>();
  _eventTrackerManager = std::make_unique<EventTrackerManager>(_eventTracker);
  _client = std::make_shared<Client>(_settings.Endpoints);
  _adapter = std::make_unique<ThrenviaAdapter>();
  UserUtils::OnUserIdChangedTempToConstant().Add(this, &Threnvia::OnUserIdChangedTempToConstant);
}

void Threnvia::Start() {
  if (_isSecond) return;
  CreateGlobalData(_settings.GameType);
  _sessionHelper->OnNewSession.Add(this, &Threnvia::OnSessionStarted);
  _adapter->Initialize();
}

void Threnvia::OnDestroy() {
  if (_isSecond) return;
  StopTrackers();
  _instance = nullptr;
  _hasInstance = false;
  _initializationStatus = InitializationStatus::None;
  _onNewSession.Clear();
  AppUtils::Reset();
}

void Threnvia::OnApplicationPause(bool paused) {
  if (_sessionHelper) _sessionHelper->OnApplicationPause(paused);
}

void Threnvia::OnApplicationQuit() { StopTrackers(); }

void Threnvia::StopTrackers() {
  if (_eventTrackerManager) _eventTrackerManager->StopTracking();
  if (_eventTracker) _eventTracker->StopTracking();
  _eventTrackerManager.reset();
  _eventTracker.reset();
}

std::string Threnvia::UserId() { return UserUtils::UserId(); }

std::string Threnvia::Username() { return Saved<ThrenviaSave>().Username; }

void Threnvia::SetUsername(const std::string& username) {
  SaveManager::Set(&ThrenviaSave::Username, username);
}

bool Threnvia::IsPlayedWithTempUserId() const {
  return Preferences::GetInt(IsPlayedWithTempUserIdPrefKey) == 1;
}

void Threnvia::SetIsPlayedWithTempUserId(bool played) {
  Preferences::SetInt(IsPlayedWithTempUserIdPrefKey, played ? 1 : 0);
  Preferences::Save();
}

void Threnvia::Initialize(std::function<void(bool)> onInitializationComplete) {
  if (!_hasInstance) return;
  switch (_initializationStatus) {
    case InitializationStatus::None: {
      auto start = [onInitializationComplete] {
        if (_hasInstance) _instance->StartRoutine(InitializeAsync(onInitializationComplete));
      };
      _instance->StartRoutine(AppUtils::CheckForInternet(2, std::move(start)));
      break;
    }
    case InitializationStatus::InProgress:
      ThrenviaLogs::Info("Initialization in progress", "Initialize");
      break;
    default:
      ThrenviaLogs::Info(Initialized() ? "SDK successfully initialized" : "SDK initialization failed",
                         "Initialize");
      if (onInitializationComplete) onInitializationComplete(Initialized());
  }
}

Routine Threnvia::InitializeAsync(std::function<void(bool)> onInitializationComplete) {
  if (_initializationStatus != InitializationStatus::None) co_return;
  _initializationStatus = InitializationStatus::InProgress;
  const std::shared_ptr<Client> client = _instance->_client;
  bool initialized = false;
  try {
    initialized = co_await client->Initialize(_instance->_settings.Environment);
  } catch (const std::exception& failure) {
    ThrenviaLogs::Exception(failure, "InitializeAsync");
  }
  _initializationStatus = initialized ? InitializationStatus::Successful : InitializationStatus::Failed;
  if (initialized && _hasInstance) {
    _instance->OnConfigFetched(*client->GetAnalyticsConfig());
    _instance->CreateGlobalData(_instance->_settings.GameType);
  }
  if (onInitializationComplete) onInitializationComplete(Initialized());
}

void Threnvia::OnConfigFetched(const AnalyticsConfig& config) {
  _fileSystemEventCacher->SetMaxEventCountInFile(config.config.batchSize);
  if (_eventTracker) _eventTracker->StopTracking();
  _eventTracker =
      std::make_shared<AmazonEventTracker>(*this, _eventCacherManager, _client, config.config.batchTimeoutMs);
  if (_eventTrackerManager) _eventTrackerManager->SetTracker(_eventTracker);
  DeviceUtils::SetIPAddress(config.requestIp);
  _sessionHelper->SetSessionIdRenewalIntervalInSeconds(config.config.sessionIdleTimeout);
  if (_globalData) _globalData->ServerRegion = config.bestRegion;
}

void Threnvia::RefreshAdvertisingId() {
  UserUtils::GetAdvertisingId([](const std::string& advertisingId, bool) {
    if (_hasInstance && _instance->_globalData) _instance->_globalData->IdfaGpsAdid = advertisingId;
  });
}

void Threnvia::CreateGlobalData(GameType gameType) {
  UserUtils::GetNotificationStatus({});
  UserUtils::GetAdvertisingId([this, gameType](const std::string& advertisingId, bool) {
    const auto& region = _client->GetRegion();
    _globalData = std::make_unique<GlobalData>(
        UserUtils::UserId(), _sessionHelper->SessionCount(), Utils::GenerateUUID(), _settings.AppName,
        DeviceUtils::PackageName(), DeviceUtils::Market(), false, DeviceUtils::GetDevicePlatform(),
        ToUpper(UserUtils::GetLocaleLanguage()), advertisingId, UserUtils::GetVendorId(),
        _settings.AppVersion, gameType, region && !region->region.empty() ? region->region : "",
        static_cast<int64_t>(_sessionHelper->SessionLength()), _abTestDataDict);
    CacheHeldEvents();
  });
}

void Threnvia::OnSessionStarted() {
  if (_globalData) _globalData->SessionId = _sessionHelper->SessionCount();
  _onNewSession.Raise();
}

void Threnvia::OnUserIdChangedTempToConstant() {
  if (_globalData) _globalData->UserId = UserUtils::UserId();
  const auto message =
      std::make_shared<ReinstallMessageData>(IsPlayedWithTempUserId(), Saved<UserUtilsSave>().TempUserId);
  SendEvent(LogData("reinstall", message));
}

void Threnvia::SetLogLevel(LogLevel level) {
  if (_hasInstance) ThrenviaLogs::SetLogLevel(level, false);
}

void Threnvia::SetUserData(const std::shared_ptr<const UserData>& userData,
                           const std::shared_ptr<const UserDataLite>& userDataLite) {
  if (!_hasInstance) return;
  _instance->_userData = userData;
  _instance->_userDataLite = userDataLite;
  _instance->CacheHeldEvents();
}

void Threnvia::AddOrUpdateABTestData(const ABTestData& abTestData) {
  if (!_hasInstance) return;
  ABTestMap& tests = *_instance->_abTestDataDict;
  ABTestData* match = nullptr;
  for (auto& [key, test] : tests) {
    if (test.TestId == abTestData.TestId) match = &test;
  }
  if (match) {
    match->From(abTestData);
  } else {
    tests.emplace_back(fmt::format("ab_test_{}", tests.size() + 1), abTestData.Clone());
  }
}

bool Threnvia::CanBuild() const { return _globalData && _userData && _userDataLite; }

void Threnvia::SendEvent(const IAnalyticData& data) {
  if (!_hasInstance) return;
  _instance->Cache(data);
}

void Threnvia::Cache(const IAnalyticData& data) {
  const auto sessionTime = static_cast<int64_t>(_sessionHelper->SessionLength());
  std::string eventUuid = Utils::GenerateUUID();
  if (!CanBuild()) {
    if (_held.size() >= MaxHeldEvents) {
      ThrenviaLogs::Warning("Too many events wait for the user's records; dropping one", "CacheEvent");
      return;
    }
    try {
      _held.push_back({FrozenRecord(data), std::move(eventUuid), sessionTime});
    } catch (const std::exception& failure) {
      ThrenviaLogs::Exception(failure, "GenerateEvent");
    }
    return;
  }
  _globalData->SessionTime = sessionTime;
  _globalData->EventUUID = std::move(eventUuid);
  try {
    const std::optional<Json> event = GenerateEvent(data);
    if (!event)
      return ThrenviaLogs::Error("Couldn't save event because generated event is null", "CacheEvent");
    _eventCacherManager->CacheEvent(*event);
  } catch (const std::exception& failure) {
    ThrenviaLogs::Exception(failure, "CacheEvent");
  }
}

void Threnvia::CacheHeldEvents() {
  if (!CanBuild()) return;
  std::vector<HeldEvent> held = std::move(_held);
  _held.clear();
  for (HeldEvent& event : held) {
    _globalData->SessionTime = event.sessionTime;
    _globalData->EventUUID = std::move(event.eventUuid);
    try {
      if (const std::optional<Json> json = GenerateEvent(event.record))
        _eventCacherManager->CacheEvent(*json);
    } catch (const std::exception& failure) {
      ThrenviaLogs::Exception(failure, "CacheEvent");
    }
  }
}

std::optional<Json> Threnvia::GenerateEvent(const IAnalyticData& data) {
  try {
    EventBuilder builder;
    builder.SetContainerData(*_globalData);
    builder.AddEventData(data);
    // The user's records as they are now, with the current network reachability; one each, however many
    // records depend on them.
    std::map<const IAnalyticData*, std::unique_ptr<FrozenRecord>> snapshots;
    const std::function<void(const std::vector<std::type_index>&)> addRequired = [&](const auto& types) {
      for (const std::type_index& type : types) {
        const IAnalyticData* found = Matches(_userData.get(), type)       ? _userData.get()
                                     : Matches(_userDataLite.get(), type) ? _userDataLite.get()
                                                                          : nullptr;
        if (!found) continue;
        addRequired(found->DependencyTypes());
        auto& snapshot = snapshots[found];
        if (!snapshot) {
          snapshot = std::make_unique<FrozenRecord>(*found);
          const auto reachability = snapshot->Keys().find("network_reachability");
          if (reachability != snapshot->Keys().end() && !reachability->is_null()) {
            UserData probe;
            probe.NetworkReachability = Network::Reachability();
            *reachability = probe.ToJObject()["network_reachability"];
          }
        }
        builder.AddEventData(*snapshot);
      }
    };
    addRequired(data.DependencyTypes());
    return builder.ToJObject();
  } catch (const std::exception& failure) {
    ThrenviaLogs::Exception(failure, "GenerateEvent");
    return std::nullopt;
  }
}

// The event operations.

void Threnvia::SendLevelEvent(int previousLevel, int currentLevel, const std::string& levelId,
                              const std::string& levelSessionId, std::optional<float> time,
                              ProgressType progressType, const std::string& progressDetail) {
  if (_hasInstance && UserUtils::IsOldUserUsingTempUserId() && !_instance->IsPlayedWithTempUserId()) {
    _instance->SetIsPlayedWithTempUserId(true);
  }
  SendEvent(
      LevelData(previousLevel, currentLevel, levelId, levelSessionId, time, progressType, progressDetail));
}

void Threnvia::SendAdImpressionEvent(const std::string& adName, AdType adType, double cpm,
                                     const std::string& cpmCurrency, const std::string& network,
                                     const std::string& placementId, const std::string& screenName) {
  SendEvent(AdImpressionData(adName, adType, cpm, cpmCurrency, network, placementId, screenName));
}

void Threnvia::SendClickEvent(const std::string& screenName, const std::string& buttonName) {
  SendEvent(ClickData(screenName, buttonName));
}

void Threnvia::SendConsentEvent(bool isGdprCountry, bool gdpr, bool cmp, const std::string& action,
                                const std::string& type, const std::string& screen) {
  if (_hasInstance) {
    RefreshAdvertisingId();
    UserUtils::GetNotificationStatus({});
  }
  SendEvent(ConsentData(isGdprCountry, gdpr, cmp,
                        UserUtils::NotificationStatus() == NotificationStatus::Authorized,
                        UserUtils::GetIDFAStatus(), action, type, screen));
}

void Threnvia::SendDiffEvent(const std::string& itemId, const std::string& itemType, int64_t itemAmount,
                             const std::string& reason, const std::string& reasonAction, int64_t lastValue,
                             DiffType diffType, const std::optional<std::string>& reasonId,
                             std::optional<int64_t> reasonStep,
                             const std::optional<std::string>& reasonEventUuid,
                             const std::optional<std::string>& transactionId) {
  SendEvent(DiffData(itemId, itemType, itemAmount, reason, reasonAction, lastValue, diffType, reasonId,
                     reasonStep, reasonEventUuid, transactionId));
}

void Threnvia::SendGameEventEvent(int64_t eventId, const std::string& eventType, int64_t joinCount,
                                  const std::string& joinType, int64_t missionId,
                                  const std::string& missionStatus, const std::string& missionType,
                                  int64_t totalMissions, int64_t claimedMissions) {
  SendEvent(EventData(eventId, eventType, joinCount, joinType, missionId, missionStatus, missionType,
                      totalMissions, claimedMissions));
}

void Threnvia::SendEventJoinEvent(int64_t eventId, const std::string& joinType,
                                  const std::string& eventType) {
  SendEvent(EventJoinData(eventId, joinType, eventType));
}

void Threnvia::SendSessionEvent(const Identifications& identifications, bool isNotificationLogin,
                                const std::string& notificationId, bool isGDPRCountry, bool gdpr, bool cmp,
                                const std::string& country, const std::string& username,
                                const std::string& installSource) {
  if (_hasInstance) {
    RefreshAdvertisingId();
    UserUtils::GetNotificationStatus({});
  }
  SendEvent(SessionData(DeviceUtils::IPAddress(), identifications, isNotificationLogin, notificationId,
                        country.empty() ? UserUtils::GetLocaleCountry() : country,
                        DeviceUtils::OperatingSystemVersion(),
                        UserUtils::NotificationStatus() == NotificationStatus::Authorized, isGDPRCountry,
                        gdpr, cmp, UserUtils::GetIDFAStatus(), username, installSource));
}

void Threnvia::SendSignUpEvent(bool isReferred, const std::string& referenceToken) {
  SendEvent(SignUpData(DeviceUtils::IPAddress(), isReferred, referenceToken));
}

void Threnvia::SendSocialEvent(const std::string& type, const std::string& action, const std::string& reason,
                               const std::optional<std::string>& detail) {
  SendEvent(SocialData(type, action, reason, detail));
}

void Threnvia::SendTutorialEvent(int64_t step, const std::string& stepName, const std::string& tutorialName) {
  SendEvent(TutorialData(step, stepName, tutorialName));
}

void Threnvia::SendUpgradeEvent(const std::string& progressionType, int64_t progressionId,
                                int64_t progressionLevel, UpgradeType upgradeType) {
  SendEvent(UpgradeData(progressionType, progressionId, progressionLevel, upgradeType));
}

void Threnvia::SendAdErrorEvent(const std::string& logType, const AdErrorMessageData& message) {
  SendEvent(LogData(logType, std::make_shared<AdErrorMessageData>(message)));
}

void Threnvia::SendErrorEvent(const std::string& logType, const ErrorMessageData& message) {
  SendEvent(LogData(logType, std::make_shared<ErrorMessageData>(message)));
}

void Threnvia::SendAudioAdMissedOpportunityEvent(const std::string& key,
                                                 const AudioAdMissedOpportunityMessageData& messageData) {
  SendEvent(LogData(key, std::make_shared<AudioAdMissedOpportunityMessageData>(messageData)));
}

void Threnvia::SendIAPEvent(const std::string& productName, const std::string& productId,
                            const std::string& productType, double price, const std::string& receiptInfo,
                            const std::optional<std::string>& localCurrency, std::optional<double> localPrice,
                            std::optional<bool> duplicateReceipt,
                            const std::optional<std::string>& screenName) {
  SendEvent(IAPData(productName, productId, productType, price, receiptInfo, localCurrency, localPrice,
                    duplicateReceipt, screenName));
}

void Threnvia::SendBundleJoinEvent(const std::string& bundleId, const std::string& bundleType,
                                   const std::string& bundleName, const std::string& screen,
                                   const std::vector<IAPItemData>& items) {
  SendEvent(BundleJoinData(bundleId, bundleType, bundleName, screen, items));
}

}  // namespace vantorel::sdk::threnvia
