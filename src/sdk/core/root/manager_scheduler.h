// Starts each manager at the moment that it asked for, and passes the app's life cycle on to all of them, in
// list order. A manager that throws is logged and does not keep the others from hearing. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/core/common/manager_base.h"

namespace vantorel::sdk {

class DataCollectionManager;

class ManagerScheduler {
 public:
  ManagerScheduler(SdkContext& context, std::vector<ManagerBase*> managers, DataCollectionManager& consent);

  // On the first frame: starts polling the network, and then, after `beforeManagers`, the managers that wait
  // for nothing.
  void SDKInitialize(const std::function<void()>& beforeManagers);

  void OnRemoteConfigLoaded() const;
  void OnApplicationPause(bool pause) const;
  void OnApplicationFocus(bool hasFocus) const;
  void OnGUI() const;
  void OnDestroy() const;

  // For the next five seconds of game time, a pause counts as caused by the SDK.
  void Manager_OnPauseReasonProvided(std::string_view provider);

  // From the managers that have been initialised.
  engine::Event<const std::string&> OnShowUserMessage;
  // After the managers have been told.
  engine::Event<engine::NetworkReachability, engine::NetworkReachability> OnNetworkReachabilityChanged;

 private:
  template <class Action>
  void ForEachManager(Action action) const;
  void StartManagers(ManagerInitializeTime moment);
  engine::Routine DelayedManagerInitialize(ManagerBase* manager);
  engine::Routine CheckNetworkReachability();
  engine::Routine StartPauseWaitRoutine();
  void DataCollectionManager_OnConsentCheckFinished();

  SdkContext& _context;
  std::vector<ManagerBase*> _managers;
  DataCollectionManager& _consent;
  bool _initialConsentCheckDone = false;
  engine::RoutineHandle _pauseWaitRoutine;
};

}  // namespace vantorel::sdk
