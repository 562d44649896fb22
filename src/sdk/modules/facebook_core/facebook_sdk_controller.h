// Starts the Facebook SDK once for the adapters that use it, and keeps its tracking switches in line with
// the latest data-sharing consent. Without the app id and the client token in the settings it never starts
// in this launch. As with Firebase, the state belongs to the launch of the SDK's root that made the first
// call. Main thread only.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "sdk/core/common/core_controller_base.h"
#include "sdk/core/settings/settings.h"
#include "sdk/modules/facebook_core/facebook_port.h"

namespace vantorel::sdk {

class FacebookSDKController final : public CoreControllerBase {
 public:
  // The callback gets whether the SDK started: at once when it has, later when it is starting, and never
  // once the settings have been found to lack a key. After a failed start the next call tries again.
  static void Initialize(FacebookPort& facebook, engine::Component& root, bool dataSharable,
                         const Settings& settings, std::function<void(bool)> completeCallback);
  static void DataSharableChanged(FacebookPort& facebook, bool dataSharable);

  static InitializeStatus Status();
  static bool IsInitialized() { return Status() == InitializeStatus::Initialized; }
};

}  // namespace vantorel::sdk
