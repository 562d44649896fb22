// The root's static doors, and its life after creation. Creation is in zividiruv_ave_creation.cpp.
#include "sdk/core/zividiruv_ave.h"

#include "engine/io/preferences.h"
#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/panels/info_dialog_panel.h"
#include "sdk/core/remote_config/remote_config_manager.h"
#include "sdk/core/remote_config/zividiruv_ave_remote_configs.h"
#include "sdk/core/root/ad_reporter.h"
#include "sdk/core/root/manager_scheduler.h"
#include "sdk/core/save/save_manager.h"
#include "sdk/core/time/time_manager.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/core/zividiruv_ave_save.h"

namespace vantorel::sdk {

using namespace engine;

Settings* ZividiruvAVE::GetSettings() { return _instance ? &_instance->_context->settings : nullptr; }

const ModuleRegistry::Modules& ZividiruvAVE::InstalledModules() {
  static const ModuleRegistry::Modules none;
  return _instance ? _instance->_context->modules.InstalledModules() : none;
}

bool ZividiruvAVE::IsConnectedToInternet() {
  return _instance && _instance->_context->IsConnectedToInternet();
}

bool ZividiruvAVE::IsFirstSession() { return _instance && _instance->_context->isFirstSession; }

DateTime ZividiruvAVE::FirstSessionDateTime() { return Saved<ZividiruvAVESave>().FirstSessionDateTime; }

int64_t ZividiruvAVE::FirstSessionTime() { return Saved<ZividiruvAVESave>().FirstSessionTime; }

bool ZividiruvAVE::FirstSessionFlagData() { return Saved<ZividiruvAVESave>().FirstSessionFlagData; }

std::string ZividiruvAVE::LastExperimentID() { return Saved<ZividiruvAVESave>().LastExperimentID; }

int ZividiruvAVE::InstalledBuildNumber() { return Preferences::GetInt(InstalledBuildNumberPrefKey, -1); }

void ZividiruvAVE::SetInstalledBuildNumber(int number) {
  Preferences::SetInt(InstalledBuildNumberPrefKey, number);
  Preferences::Save();
}

bool ZividiruvAVE::CanTrackRewardedMissedOpportunity() {
  return _instance && _instance->_adReporter && _instance->_adReporter->CanTrackRewardedMissedOpportunity();
}

void ZividiruvAVE::ShowInfoDialogPanel(const std::string& message) {
  if (_instance && _instance->_infoDialogPanel) _instance->_infoDialogPanel->ShowInfoMessage(message);
}

void ZividiruvAVE::Start() {
  if (!_scheduler) return;
  _scheduler->SDKInitialize(
      [] { RemoteConfig()->SetUserProperties(IsFirstSession(), FirstSessionTime(), LastExperimentID()); });
}

void ZividiruvAVE::LateUpdate() {
  if (_scheduler) _scheduler->OnGUI();
}

void ZividiruvAVE::OnApplicationPause(bool paused) {
  if (!_scheduler) return;
  OnApplicationPrePause.Raise(paused);
  _scheduler->OnApplicationPause(paused);
}

void ZividiruvAVE::OnApplicationFocus(bool hasFocus) {
  if (!_scheduler) return;
  OnApplicationPreFocus.Raise(hasFocus);
  _scheduler->OnApplicationFocus(hasFocus);
}

void ZividiruvAVE::RemoteConfigManager_OnLoadingCompleted() {
  _scheduler->OnRemoteConfigLoaded();
  const std::string& experiment = ZividiruvAVERemoteConfigs::ExperimentID;
  if (experiment != LastExperimentID() || IsFirstSession()) {
    Analytics()->LogGenericEvent("Experiment_" + experiment);
    Analytics()->SetUserProperty("ExperimentID", experiment);
    SaveManager::Set(&ZividiruvAVESave::LastExperimentID, experiment);
  }
  TimeManager::Activate();
}

void ZividiruvAVE::OnDestroy() {
  if (_instance != this) return;
  if (_scheduler) _scheduler->OnDestroy();
  UserUtils::OnDestroy();
  OnManagersCreated.Clear();
  OnApplicationPreFocus.Clear();
  OnApplicationPrePause.Clear();
  OnNetworkReachabilityChanged.Clear();
  _instance = nullptr;
}

}  // namespace vantorel::sdk
