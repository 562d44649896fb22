/*
 * Gives the Firebase adapters one shared start. The first Initialize checks the dependencies, and
 * callers that arrive meanwhile queue on an event in the launch's state. When the check succeeds,
 * analytics collection is set, the status becomes Initialized, the installation's id and token are
 * requested, and the queue is run. The static getters read the same state and give None or nothing
 * when there is no current launch.
 */
#include "sdk/modules/firebase_core/firebase_sdk_controller.h"

#include <memory>

#include "engine/core/event.h"
#include "sdk/core/common/core_controller_base.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/panels/admin_panel.h"
#include "sdk/core/zividiruv_ave.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

struct State {
  Handle<Component> root;
  InitializeStatus initializeStatus = InitializeStatus::None;
  LogLevel logLevel = LogLevel::None;
  // Both stay unset until their requests succeed, and a failed request leaves them so.
  std::optional<std::string> installationsToken;
  std::optional<std::string> installationsId;
  Event<> onInitializeFinished;
};

using Launch = LaunchState<State>;

// Does nothing when there is no admin panel.
void AddAdminLine(const std::string& title, const std::string& text) {
  if (AdminPanel* panel = ZividiruvAVE::GetAdminPanel()) panel->AddAdminPanelItemWithLineItem(title, text);
}

// Sends two independent requests, so either value can arrive first or fail without the other. Each
// answer checks the launch's handle before it touches the state, because the root may be gone by
// then.
void FetchInstallation(FirebasePort& firebase, const Handle<Component>& launch) {
  firebase.GetIdAsync([launch](const std::optional<std::string>& id) {
    if (!launch) return;
    if (!id) return SDKLog::Warning({"Firebase Installations Id could not be fetched.", "GetIdAsync"});
    Launch::Current()->installationsId = id;
    SDKLog::Info({"Firebase Installations Id : {}", "GetIdAsync"}, *id);
    AddAdminLine("Firebase Installations Id", *id);
  });
  firebase.GetTokenAsync(false, [launch](const std::optional<std::string>& token) {
    if (!launch) return;
    if (!token)
      return SDKLog::Warning({"Firebase Installations Token could not be fetched.", "GetTokenAsync"});
    Launch::Current()->installationsToken = token;
    // Logs the arrival alone, without the value, since the token is a secret; the id above is
    // logged in full.
    SDKLog::Info({"Firebase Installations Token received.", "GetTokenAsync"});
    AddAdminLine("Firebase Installations Token", *token);
  });
}

void InitializeFinished(FirebasePort& firebase) {
  State& state = *Launch::Current();
  SDKLog::Info("Firebase Initialize Finished");
  // Must come before Raise: the callbacks may ask IsInitialized, as the messaging adapter does
  // before it starts listening.
  state.initializeStatus = InitializeStatus::Initialized;
  // The answers come on a later frame, so the callbacks raised below still find no id or token.
  FetchInstallation(firebase, state.root);
  state.onInitializeFinished.Raise();
  state.onInitializeFinished.Clear();
}

}  // namespace

void FirebaseSDKController::Initialize(FirebasePort& firebase, Component& root, bool dataSharable,
                                       const Settings& settings, std::function<void()> completeCallback) {
  State& state = Launch::Of(root);
  // Stored on every call, before the status is looked at, so GetFirebaseLogLevel follows the
  // latest settings. The first call needs it in place for SetLogLevel further down.
  state.logLevel = settings.LogLevel;
  switch (state.initializeStatus) {
    case InitializeStatus::Initialized:
      if (completeCallback) completeCallback();
      return;
    case InitializeStatus::InitializeWorking:
      if (completeCallback) state.onInitializeFinished.Add(std::move(completeCallback));
      return;
    case InitializeStatus::NotInitialized: return;
    case InitializeStatus::None: break;
  }

  state.initializeStatus = InitializeStatus::InitializeWorking;
  // Queued before the check begins, so that the first caller is also the first to be called back.
  if (completeCallback) state.onInitializeFinished.Add(std::move(completeCallback));
  SDKLog::Info("Firebase CheckAndFixDependenciesAsync method is being called.");
  firebase.SetLogLevel(GetFirebaseLogLevel());
  // The first caller's consent is captured by value and used when the check ends; the consent
  // passed by callers who join later is not looked at.
  firebase.CheckAndFixDependenciesAsync(
      [&firebase, launch = state.root, dataSharable](DependencyStatus status) {
        if (!launch) return;
        if (status != DependencyStatus::Available) {
          // Stays at work: whoever waits goes on waiting, and later callers join them.
          return SDKLog::Error({"Could not resolve all Firebase dependencies: {}", "Initialize"}, status);
        }
        // Set before the waiting adapters are told, so their first calls already find collection
        // switched as the consent asks.
        firebase.SetAnalyticsCollectionEnabled(dataSharable);
        InitializeFinished(firebase);
      });
}

InitializeStatus FirebaseSDKController::Status() {
  return Launch::Current() ? Launch::Current()->initializeStatus : InitializeStatus::None;
}

// Nothing is returned both when there is no launch and when the id has not arrived.
std::optional<std::string> FirebaseSDKController::InstallationsId() {
  return Launch::Current() ? Launch::Current()->installationsId : std::nullopt;
}

std::optional<std::string> FirebaseSDKController::InstallationsToken() {
  return Launch::Current() ? Launch::Current()->installationsToken : std::nullopt;
}

// Warning, Info and Debug map to the level of the same name; whatever else the SDK's level is,
// None included, gives Error.
FirebaseLogLevel FirebaseSDKController::GetFirebaseLogLevel() {
  switch (Launch::Current() ? Launch::Current()->logLevel : LogLevel::None) {
    case LogLevel::Warning: return FirebaseLogLevel::Warning;
    case LogLevel::Info: return FirebaseLogLevel::Info;
    case LogLevel::Debug: return FirebaseLogLevel::Debug;
    default: return FirebaseLogLevel::Error;
  }
}

}  // namespace vantorel::sdk
