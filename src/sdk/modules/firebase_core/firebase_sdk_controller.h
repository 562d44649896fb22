// Starts Firebase once for all the adapters that use it: analytics, crash reports, push messages and remote
// configuration. Every one calls Initialize from its own Initialize; the first call starts Firebase, and
// its consent decides whether analytics collection starts enabled. Later calls wait for the same start.
//
// The state is the process's, and belongs to one launch of the SDK: when the root that started Firebase is
// gone, the next call starts afresh, as the next process would. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "sdk/core/common/core_controller_base.h"
#include "sdk/core/settings/settings.h"
#include "sdk/modules/firebase_core/firebase_port.h"

namespace vantorel::sdk {

class FirebaseSDKController final : public CoreControllerBase {
 public:
  // `root` is the SDK's root component. The callback is called once Firebase has started: at once when it
  // has already, never when its dependencies are missing. Callbacks run in the order of the calls.
  static void Initialize(FirebasePort& firebase, engine::Component& root, bool dataSharable,
                         const Settings& settings, std::function<void()> completeCallback);

  static InitializeStatus Status();
  static bool IsInitialized() { return Status() == InitializeStatus::Initialized; }
  // Both arrive some time after the start, and are never refreshed. The token is a secret.
  static std::optional<std::string> InstallationsId();
  static std::optional<std::string> InstallationsToken();
  // From the latest settings given: Firebase's level for the SDK's, Error when there is none.
  static FirebaseLogLevel GetFirebaseLogLevel();
};

}  // namespace vantorel::sdk
