// The one component that carries the SDK, and the door through which the game and the modules reach it. It
// builds the managers when it wakes and starts them from its first frame on. Main thread only.
//
// Every getter gives null while there is no SDK: before the root wakes, after it is destroyed, and for the
// whole run when the settings asset is missing. Include a manager's own header to use it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/io/network.h"
#include "engine/scene/component.h"
#include "sdk/core/common/module_registry.h"
#include "sdk/core/root/managers.h"

namespace vantorel::sdk {

class ABTestController;
class AdReporter;
class ManagerScheduler;
class NativeController;
struct SdkSetup;

class ZividiruvAVE final : public engine::Component {
 public:
  static constexpr const char* Version = "5.3.9";
  static constexpr const char* InstalledBuildNumberPrefKey = "ZividiruvAVE_InstalledBuildNumber";

  // The phone (device/phone.h) and the preferences must exist. A second root destroys itself.
  explicit ZividiruvAVE(SdkSetup setup);
  ~ZividiruvAVE() override;

  static ZividiruvAVE* Instance() { return _instance; }
  static Settings* GetSettings();
  // Empty without an SDK.
  static const ModuleRegistry::Modules& InstalledModules();

  static AdManager* Ads() { return Get(&Managers::ads); }
  static NativeAdManager* NativeAds() { return Get(&Managers::nativeAds); }
  static AudioAdManager* AudioAds() { return Get(&Managers::audioAds); }
  static AppTrackingManager* AppTracking() { return Get(&Managers::appTracking); }
  static AnalyticsManager* Analytics() { return Get(&Managers::analytics); }
  static RemoteConfigManager* RemoteConfig() { return Get(&Managers::remoteConfig); }
  static DataCollectionManager* GetDataCollectionManager() { return Get(&Managers::dataCollection); }
  static NotificationManager* GetNotificationManager() { return Get(&Managers::notifications); }
  static BackendServiceManager* GetBackendServiceManager() { return Get(&Managers::backendService); }
  static SocialGroupManager* GetSocialGroupManager() { return Get(&Managers::socialGroup); }
  static ThrenviaManager* Threnvia() { return Get(&Managers::threnvia); }
  static HelpDeskManager* HelpDesk() { return Get(&Managers::helpDesk); }
  static AuthenticationsManager* Authentication() { return Get(&Managers::authentication); }
  static CrashMonitoringManager* CrashMonitoring() { return Get(&Managers::crashMonitoring); }
  static NativeController* Native() { return _instance ? _instance->_nativeController.get() : nullptr; }
  static ABTestController* AbTestController() {
    return _instance ? _instance->_abTestController.get() : nullptr;
  }
  // Made after the managers.
  static AdminPanel* GetAdminPanel() { return _instance ? _instance->_adminPanel : nullptr; }

  // As of the last poll; there is one every second of game time.
  static bool IsConnectedToInternet();
  // True for the whole of the run that recorded the first session.
  static bool IsFirstSession();
  static engine::DateTime FirstSessionDateTime();
  static int64_t FirstSessionTime();
  static bool FirstSessionFlagData();
  static std::string LastExperimentID();
  // The build that was installed first; -1 when that is not known.
  static int InstalledBuildNumber();
  static void SetInstalledBuildNumber(int number);
  static bool CanTrackRewardedMissedOpportunity();

  // Shows the text as a toast.
  static void ShowInfoDialogPanel(const std::string& message);

  // Their handlers are dropped when the root is destroyed.
  static inline engine::Event<> OnManagersCreated;
  // Before the managers hear of the change.
  static inline engine::Event<bool> OnApplicationPreFocus;
  static inline engine::Event<bool> OnApplicationPrePause;
  // After the managers have heard of it.
  static inline engine::Event<engine::NetworkReachability, engine::NetworkReachability>
      OnNetworkReachabilityChanged;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

 private:
  template <class Manager>
  static Manager* Get(std::unique_ptr<Manager> Managers::*field) {
    return _instance ? (_instance->_managers.*field).get() : nullptr;
  }

  void CreateContext();
  void CreateSaveSystem();
  void CreateManagers();
  void SubscribeToManagers();
  void RecordFirstSession();
  void SetUserIdToManagers();
  void CreatePanels();
  void RemoteConfigManager_OnLoadingCompleted();

  static inline ZividiruvAVE* _instance = nullptr;

  std::unique_ptr<SdkSetup> _setup;
  std::unique_ptr<SdkContext> _context;
  Managers _managers;
  std::unique_ptr<ABTestController> _abTestController;
  std::unique_ptr<NativeController> _nativeController;
  // Null in a root that has not started.
  std::unique_ptr<ManagerScheduler> _scheduler;
  std::unique_ptr<AdReporter> _adReporter;
  // Both are below this component's object.
  AdminPanel* _adminPanel = nullptr;
  InfoDialogPanel* _infoDialogPanel = nullptr;
};

}  // namespace vantorel::sdk
