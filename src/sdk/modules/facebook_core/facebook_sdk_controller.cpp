/*
 * Starts the Facebook SDK for several callers and shares one start between them. Initialize moves
 * the launch's status from None to InitializeWorking, and the SDK's callback ends the start
 * through Finish, which tells the callers that queued up meanwhile. The consent is kept in the
 * same state, so DataSharableChanged can alter it while a start is under way.
 */
#include "sdk/modules/facebook_core/facebook_sdk_controller.h"

#include <memory>

#include "engine/core/event.h"
#include "sdk/core/common/core_controller_base.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

struct State {
  Handle<Component> root;
  InitializeStatus initializeStatus = InitializeStatus::None;
  bool dataSharable = false;
  Event<bool> onInitializeFinished;
};

using Launch = LaunchState<State>;

// The status is set before the callbacks run, so a callback that asks Status() sees the outcome.
// Clearing afterwards keeps a later attempt from calling the same callers again.
void Finish(State& state, InitializeStatus status, bool success) {
  state.initializeStatus = status;
  state.onInitializeFinished.Raise(success);
  state.onInitializeFinished.Clear();
}

void ApplyTracking(FacebookPort& facebook, bool dataSharable) {
  facebook.SetAutoLogAppEventsEnabled(dataSharable);
  facebook.SetAdvertiserIDCollectionEnabled(dataSharable);
}

}  // namespace

void FacebookSDKController::Initialize(FacebookPort& facebook, Component& root, bool dataSharable,
                                       const Settings& settings, std::function<void(bool)> completeCallback) {
  State& state = Launch::Of(root);
  switch (state.initializeStatus) {
    case InitializeStatus::Initialized:
      if (completeCallback) completeCallback(true);
      return;
    case InitializeStatus::InitializeWorking:
      if (completeCallback) state.onInitializeFinished.Add(std::move(completeCallback));
      return;
    case InitializeStatus::NotInitialized: return;
    case InitializeStatus::None: break;
  }

  state.initializeStatus = InitializeStatus::InitializeWorking;
  // Copied rather than moved, because the branch for an SDK that is already running calls
  // completeCallback itself.
  if (completeCallback) state.onInitializeFinished.Add(completeCallback);
  SDKLog::Info("Facebook Core, sdk is initializing");
  state.dataSharable = dataSharable;

  if (settings.SDKConfigs.FacebookAppId.empty()) {
    SDKLog::Warning("Facebook Core, Facebook app id not set canceling initialization.");
    // NotInitialized is final for this launch: this caller hears false, and later calls return
    // from the switch without an answer.
    return Finish(state, InitializeStatus::NotInitialized, false);
  }
  if (settings.SDKConfigs.FacebookClientToken.empty()) {
    SDKLog::Warning("Facebook Core, Facebook Client Token not set canceling initialization.");
    return Finish(state, InitializeStatus::NotInitialized, false);
  }

  if (facebook.IsInitialized()) {
    // Started by someone else: this caller may go on, and the status is left as it is.
    SDKLog::Info("Facebook Core, SDK already initialized.");
    if (completeCallback) completeCallback(true);
    return;
  }

  SDKLog::Info("Facebook Core, starting SDK initialize.");
  // The SDK calls back on a later frame, so the root's handle is checked first and nothing happens
  // once it is gone. The port is held by reference and must outlive the start.
  facebook.Init([&facebook, launch = state.root] {
    if (!launch) return;
    State& current = *Launch::Current();
    if (facebook.IsInitialized()) {
      // The consent is read now, not when Init was called: started with true and changed to false
      // in between, both switches get false. They are set ahead of ActivateApp, so the activation
      // already runs under that consent.
      ApplyTracking(facebook, current.dataSharable);
      facebook.ActivateApp();
      SDKLog::Info({"Facebook Core, SDK initialized.", "InitCallback"});
      Finish(current, InitializeStatus::Initialized, true);
    } else {
      SDKLog::Error({"Facebook Core, failed to initialize SDK.", "InitCallback"});
      // Going back to None lets the next Initialize try again, unlike a missing key.
      Finish(current, InitializeStatus::None, false);
    }
  });
}

void FacebookSDKController::DataSharableChanged(FacebookPort& facebook, bool dataSharable) {
  // Stored for a start still in progress; a running SDK gets the new value at once from the next
  // step.
  if (State* state = Launch::Current()) state->dataSharable = dataSharable;
  if (facebook.IsInitialized()) ApplyTracking(facebook, dataSharable);
}

InitializeStatus FacebookSDKController::Status() {
  return Launch::Current() ? Launch::Current()->initializeStatus : InitializeStatus::None;
}

}  // namespace vantorel::sdk
