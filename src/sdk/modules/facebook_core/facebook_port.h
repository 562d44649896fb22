// What the Facebook adapters use of the Facebook SDK. Main thread only; the start's callback comes once, on
// a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/core/analytics/analytics_values.h"

namespace vantorel::sdk {

class FacebookPort {
 public:
  virtual ~FacebookPort() = default;

  // FB.Init: the SDK takes the app id and client token from its own configuration.
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual bool IsInitialized() = 0;
  virtual void ActivateApp() = 0;

  // FB.Mobile's switches.
  virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
  virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;

  // The names of `parameters` are distinct; the values go as they are.
  virtual void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                           const AnalyticsParams& parameters) = 0;
};

}  // namespace vantorel::sdk
