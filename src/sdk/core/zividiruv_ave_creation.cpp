/*
 * Brings the SDK up when the root component wakes. Awake runs the steps in a fixed order: context,
 * save system, managers, the wiring between them, the first-session record, the user id and at
 * last the panels. Later steps lean on what earlier ones left in _context, _managers and the
 * static _instance, so moving one up can make it meet a null pointer. What the constructor was
 * given waits in _setup, and Awake moves parts of it out, so the steps can run only once for a
 * root.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "sdk/core/ab_test/ab_test_controller.h"
#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/ads/ad_manager_save.h"
#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/app_tracking/app_tracking_manager.h"
#include "sdk/core/app_tracking/app_tracking_manager_save.h"
#include "sdk/core/audio_ads/audio_ad_manager.h"
#include "sdk/core/backend/backend_service_manager.h"
#include "sdk/core/common/main_thread_dispatcher.h"
#include "sdk/core/common/relay.h"
#include "sdk/core/consent/data_collection_manager_save.h"
#include "sdk/core/crash/crash_monitoring_manager.h"
#include "sdk/core/device/phone.h"
#include "sdk/core/native/native_controller.h"
#include "sdk/core/notifications/notification_manager_save.h"
#include "sdk/core/notifications/notification_remote_configs.h"
#include "sdk/core/panels/admin_panel.h"
#include "sdk/core/panels/info_dialog_panel.h"
#include "sdk/core/panels/panel_templates.h"
#include "sdk/core/remote_config/remote_config_manager.h"
#include "sdk/core/remote_config/zividiruv_ave_remote_configs.h"
#include "sdk/core/root/ad_reporter.h"
#include "sdk/core/root/manager_scheduler.h"
#include "sdk/core/root/sdk_setup.h"
#include "sdk/core/root/service_reports.h"
#include "sdk/core/save/save_system_remote_config.h"
#include "sdk/core/time/time_manager.h"
#include "sdk/core/time/time_manager_save.h"
#include "sdk/core/user/start_save_system.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/core/zividiruv_ave.h"
#include "sdk/core/zividiruv_ave_save.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

// Searches the modules of every kind and stops at the first whose bundle name contains
// "backendcore" anywhere in it. The match is case-sensitive. CreateSaveSystem hands the answer to
// StartSaveSystem.
bool HasBackendModule(const ModuleRegistry& registry) {
  for (const auto& [kind, modules] : registry.InstalledModules()) {
    for (const ModuleInfo& info : modules) {
      if (info.packageBundle.find("backendcore") != std::string::npos) return true;
    }
  }
  return false;
}

// Copies the first configured server into the three Selected fields, which belong together: a name
// with another server's key would not fit. The list must hold at least one server, because front()
// needs one.
void SelectProductionServer(Settings& settings) {
  const VantorelBackendServerConfig server = settings.GetVantorelBackendServerConfigs().front();
  settings.SelectedVantorelBackendServerName = server.name;
  settings.SelectedVantorelBackendServerUrl = server.url;
  settings.SelectedVantorelBackendServerApiKey = server.apiKey;
}

}  // namespace

// Only stores the setup; nothing is built until Awake.
ZividiruvAVE::ZividiruvAVE(SdkSetup setup) : _setup(std::make_unique<SdkSetup>(std::move(setup))) {}

// Defined here because the header only forward-declares several types held by unique_ptr, and
// deleting them needs their full definitions.
ZividiruvAVE::~ZividiruvAVE() = default;

void ZividiruvAVE::Awake() {
  if (!_setup->settings) {
    Log::Error(
        "Could not find Marketing Settings file in Resources folder. You can use top bar menu to create one. "
        "Aborting Marketing SDK initialization!");
    // The game reads its keys all the same, and must find the defaults.
    for (const RemoteConfigClass* keys : _setup->remoteConfigClasses) keys->ResetToDefaults();
    return;
  }
  // A second root returns before it has built anything, so its _context and _scheduler stay null
  // and the first root keeps _instance.
  if (_instance) {
    SDKLog::Error("Can only have one Marketing SDK component at a time! Destroying second instance!");
    Object().Destroy();
    return;
  }
  CreateContext();
  // Set before the managers are made, because the steps below reach them through static getters
  // such as Analytics() and Ads(), which give null without an instance.
  _instance = this;
  CreateSaveSystem();
  TimeManager::Create();
  CreateManagers();
  // Handlers find the managers and the A/B test controller ready, but the scheduler and the panels
  // do not exist yet, so GetAdminPanel() still gives null here.
  OnManagersCreated.Raise();
  SubscribeToManagers();
  RecordFirstSession();
  SetUserIdToManagers();
  Object().CreateChild("MainThreadDispatcher").AddComponent<MainThreadDispatcher>();
  SelectProductionServer(_context->settings);
  CreatePanels();
  SDKLog::Info("Marketing SDK created with Version {}.", Version);
}

// Awake has already turned back a null settings asset, so it is dereferenced without a check. The
// module list is moved into the registry and cannot be read from _setup afterwards.
void ZividiruvAVE::CreateContext() {
  Settings& settings = *_setup->settings;
  AddPanelTemplates(settings, Phone::Current().Device().ProductName());

  std::vector<const RemoteConfigClass*> classes{
      &ZividiruvAVERemoteConfigs::Keys, &NotificationRemoteConfigs::Keys, &SaveSystemRemoteConfig::Keys};
  std::ranges::copy(_setup->remoteConfigClasses, std::back_inserter(classes));
  // Runs before any manager is created, so a key that is read ahead of the remote values gives its
  // default.
  for (const RemoteConfigClass* keys : classes) keys->ResetToDefaults();

  ModuleRegistry modules(std::move(_setup->modules), _setup->package, settings.packageImportSettings);
  _context =
      std::make_unique<SdkContext>(SdkContext{*this, settings, std::move(modules), std::move(classes)});
}

// Joins the SDK's own save classes with those of the game and starts the save system with them. It
// must come before RecordFirstSession, which reads and writes ZividiruvAVESave.
void ZividiruvAVE::CreateSaveSystem() {
  SaveTypes classes =
      SaveTypesOf<ZividiruvAVESave, AdManagerSave, AppTrackingManagerSave, DataCollectionManagerSave,
                  NotificationManagerSave, ABTestControllerSave, TimeManagerSave>();
  std::ranges::copy(_setup->saveClasses, std::back_inserter(classes));
  SaveManager& saves = StartSaveSystem(_context->settings, std::move(classes),
                                       HasBackendModule(_context->modules), _setup->syncService);
  // Below the root it hears of a pause, and is destroyed, after the managers, which may still want to save.
  saves.Object().SetParent(Object());

  // Only now, because the log's level depends on a saved value.
  if (Phone::Current().Device().Platform() != RuntimePlatform::Editor) {
    SDKLog::Warning({"Heavy process running!! ", "GetInstalledModules"});
  }
}

void ZividiruvAVE::CreateManagers() {
  const double startedAt = Time::RealtimeSinceStartup();
  _managers.Create(*_context);

  _abTestController =
      std::make_unique<ABTestController>(std::move(_setup->abTestSettings), std::move(_setup->abTestEnums),
                                         Phone::Current().Device().AppVersion());
  // Added before Initialize(), so that a cohort reported during that call still reaches analytics.
  _abTestController->OnCohortReported.Add(Analytics(), &AnalyticsManager::UpdateABTestData);
  _abTestController->Initialize();
  _context->settings.SDKConfigs.ABTestCohort = _abTestController->CurrentCohort();

  _nativeController = std::make_unique<NativeController>(*this);
  // The clock counts in seconds, so 0.25 is logged as 250 milliseconds. The span covers the
  // managers, the A/B test controller and the native controller.
  SDKLog::Info("sdk initialize time : {0}", (Time::RealtimeSinceStartup() - startedAt) * 1000);
}

// Connects objects that must all exist by now: it dereferences the ad, analytics and app tracking
// managers and the native controller. The scheduler is made first here, because its events and its
// address are used right after.
void ZividiruvAVE::SubscribeToManagers() {
  _adReporter = std::make_unique<AdReporter>(*Ads(), *Analytics(), *AppTracking());
  ReportServiceEvents(_managers);

  _scheduler = std::make_unique<ManagerScheduler>(*_context, _managers.all, *_managers.dataCollection);
  _scheduler->OnShowUserMessage.Add(ShowInfoDialogPanel);
  // The scheduler raises its own event; the relay passes it to the static one, to which the game
  // can subscribe without a scheduler.
  Relay(_scheduler->OnNetworkReachabilityChanged, OnNetworkReachabilityChanged);
  _nativeController->OnPauseReasonProvided.Add(_scheduler.get(),
                                               &ManagerScheduler::Manager_OnPauseReasonProvided);

  RemoteConfig()->OnLoadingCompleted.Add(this, &ZividiruvAVE::RemoteConfigManager_OnLoadingCompleted);
  // Awake may have handed out a temporary id, so the managers get the id again once it becomes
  // constant.
  UserUtils::OnUserIdChangedTempToConstant().Add(this, &ZividiruvAVE::SetUserIdToManagers);

  SaveManager* saves = SaveManager::Instance();
  RemoteConfig()->OnLoadingCompleted.Add(saves, &SaveManager::OnRemoteConfigLoaded);
  // The token is read when the connection is made, not when the handler is added.
  _managers.backendService->OnConnected.Add(saves, [this, saves](const std::string& serverUrl, bool, bool) {
    saves->OnBackendConnected(serverUrl, _managers.backendService->AuthorizationToken());
  });
}

void ZividiruvAVE::RecordFirstSession() {
  ZividiruvAVESave& save = Saved<ZividiruvAVESave>();
  if (!save.FirstSessionFlagData) {
    // A negative number means unknown. With -1 the current build is recorded, while a known 40
    // stays 40.
    if (InstalledBuildNumber() < 0) SetInstalledBuildNumber(_context->settings._appVersion);
    _context->isFirstSession = true;
    save.FirstSessionFlagData = true;
    save.FirstSessionDateTime = Time::UtcNow();
    // The formatted text has ten digits: "2403070905" becomes the number 2403070905, which is
    // above the 32-bit limit of 2147483647 and so needs 64 bits.
    save.FirstSessionTime = ParseInt64(save.FirstSessionDateTime.Format("yyMMddHHmm")).value();
    SaveManager::SaveClass<ZividiruvAVESave>();
  }
  // Outside the branch, because later runs need the saved moment in the context too.
  _context->firstSessionDateTime = save.FirstSessionDateTime;
}

// Runs once from Awake and again when the user id changes from temporary to constant. All five
// managers must exist, as none is checked.
void ZividiruvAVE::SetUserIdToManagers() {
  const std::string userId = UserUtils::UserId();
  Ads()->SetUserId(userId);
  AppTracking()->SetCustomerUserId(userId);
  Analytics()->SetUserId(userId);
  CrashMonitoring()->SetUserId(userId);
  AudioAds()->SetUserId(userId);
}

// Either template may be missing; its panel pointer then stays null, and users of it must check.
void ZividiruvAVE::CreatePanels() {
  const Settings& settings = _context->settings;
  if (settings.AdminPanelTemplate) {
    _adminPanel = &settings.AdminPanelTemplate.Instantiate(Object());
    _adminPanel->Object().SetActive(false);
  }
  if (settings.InfoDialogPanelTemplate) {
    _infoDialogPanel = &settings.InfoDialogPanelTemplate.Instantiate(Object());
    _infoDialogPanel->Initialize(settings);
  }
}

}  // namespace vantorel::sdk
