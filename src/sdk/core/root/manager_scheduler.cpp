/*
 * Runs each manager's start as a coroutine that waits out the manager's delay, initialises it and
 * then hooks up its events. Three triggers set these off: SDKInitialize, the first change seen by
 * the endless network poll, and the first finished consent check. Network changes, consent results
 * and life-cycle calls go straight to the managers in the list, which the scheduler does not own.
 * A restartable timer tells them, on pause and focus changes, whether a pause reason was given
 * lately.
 */
#include "sdk/core/root/manager_scheduler.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/waits.h"
#include "sdk/core/common/relay.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

constexpr double ReachabilityPollSeconds = 1;
constexpr double PauseReasonSeconds = 5;

}  // namespace

ManagerScheduler::ManagerScheduler(SdkContext& context, std::vector<ManagerBase*> managers,
                                   DataCollectionManager& consent)
    : _context(context), _managers(std::move(managers)), _consent(consent) {
  consent.OnConsentCheckFinished.Add(this, &ManagerScheduler::DataCollectionManager_OnConsentCheckFinished);
}

template <class Action>
void ManagerScheduler::ForEachManager(Action action) const {
  for (ManagerBase* manager : _managers) Guarded("an SDK manager", [&] { action(*manager); });
}

void ManagerScheduler::SDKInitialize(const std::function<void()>& beforeManagers) {
  _context.monoHandler.StartRoutine(CheckNetworkReachability());
  beforeManagers();
  StartManagers(ManagerInitializeTime::SDKInitialize);
}

// Keeps no record of what it has started, so pass each moment once: a repeat would initialise the
// same managers again.
void ManagerScheduler::StartManagers(ManagerInitializeTime moment) {
  for (ManagerBase* manager : _managers) {
    if (manager->InitializeTime() == moment)
      _context.monoHandler.StartRoutine(DelayedManagerInitialize(manager));
  }
}

Routine ManagerScheduler::DelayedManagerInitialize(ManagerBase* manager) {
  const UnifiedConsentStatus consentStatus = _consent.GetUnifiedConsentStatus();
  // The sign of the delay picks the unit: 2.5 waits 2.5 real seconds, -3 waits 3 frames, and 0
  // asks for zero frames.
  if (const float delay = manager->InitializeDelay(); delay > 0 && !Approximately(delay, 0)) {
    co_await WaitForRealSeconds(delay);
  } else {
    co_await WaitForFrames(-RoundToInt(delay));
  }
  SDKLog::Info("Started Marketing SDK initialization.");
  manager->Initialize(consentStatus, _context.isFirstSession, _context.firstSessionDateTime);
  // Reached only if Initialize returns, so a manager whose start throws is not listened to.
  Relay(manager->OnShowUserMessage, OnShowUserMessage);
  manager->OnPauseReasonProvided.Add(this, &ManagerScheduler::Manager_OnPauseReasonProvided);
}

Routine ManagerScheduler::CheckNetworkReachability() {
  SDKLog::Info("Started checking internet connection.");
  for (bool everConnected = false;;) {
    if (const NetworkReachability now = Network::Reachability(); now != _context.reachability) {
      // The context takes the new state before anyone is told, so a handler that reads it agrees
      // with the arguments it gets.
      const NetworkReachability before = std::exchange(_context.reachability, now);
      SDKLog::Info("Changed network reachability from {0} to {1}", before, now);
      ForEachManager([&](ManagerBase& manager) { manager.OnNetworkReachabilityChanged(before, now); });
      // Guarded because an exception let out of here would end the poll for good.
      Guarded("OnNetworkReachabilityChanged", [&] { OnNetworkReachabilityChanged.Raise(before, now); });
      // The poll starts from NotReachable, so its first change is always a connection.
      if (!std::exchange(everConnected, true)) StartManagers(ManagerInitializeTime::InternetConnected);
    }
    co_await WaitForSeconds(ReachabilityPollSeconds);
  }
}

void ManagerScheduler::DataCollectionManager_OnConsentCheckFinished() {
  const UnifiedConsentStatus status = _consent.GetUnifiedConsentStatus();
  SDKLog::Info("DataCollectionManager consent check procedure completed with result {}.", status);
  // True for the first result alone; later ones just pass the status on, so the waiting managers
  // are started once.
  const bool isFirstResult = !std::exchange(_initialConsentCheckDone, true);
  for (ManagerBase* manager : _managers) {
    // Told before its start is scheduled, so DataSharableChanged can reach a manager that has not
    // been initialised yet.
    Guarded("an SDK manager", [&] { manager->DataSharableChanged(status); });
    if (isFirstResult && manager->InitializeTime() == ManagerInitializeTime::ConsentResult) {
      _context.monoHandler.StartRoutine(DelayedManagerInitialize(manager));
    }
  }
}

void ManagerScheduler::Manager_OnPauseReasonProvided(std::string_view provider) {
  SDKLog::Info("Pause reason provided by {}", provider);
  SDKLog::Info({"Starting pause wait routine.", "StartPauseTimer"});
  // A new reason restarts the five seconds: reasons at 0 and 3 seconds keep the window open until
  // 8.
  _pauseWaitRoutine.Stop();
  _pauseWaitRoutine = _context.monoHandler.StartRoutine(StartPauseWaitRoutine());
}

// Does no work of its own; whether it is still running is what OnApplicationPause and
// OnApplicationFocus pass on.
Routine ManagerScheduler::StartPauseWaitRoutine() {
  SDKLog::Info("Pause wait routine started.");
  co_await WaitForSeconds(PauseReasonSeconds);
  SDKLog::Info("Pause wait routine finished.");
}

void ManagerScheduler::OnApplicationPause(bool pause) const {
  ForEachManager(
      [&](ManagerBase& manager) { manager.OnApplicationPause(pause, _pauseWaitRoutine.IsRunning()); });
}

void ManagerScheduler::OnApplicationFocus(bool hasFocus) const {
  ForEachManager(
      [&](ManagerBase& manager) { manager.OnApplicationFocus(hasFocus, _pauseWaitRoutine.IsRunning()); });
}

void ManagerScheduler::OnRemoteConfigLoaded() const {
  ForEachManager(std::mem_fn(&ManagerBase::OnRemoteConfigLoaded));
}

void ManagerScheduler::OnGUI() const { ForEachManager(std::mem_fn(&ManagerBase::OnGUI)); }

void ManagerScheduler::OnDestroy() const { ForEachManager(std::mem_fn(&ManagerBase::OnDestroy)); }

}  // namespace vantorel::sdk
