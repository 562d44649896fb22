#pragma once

#include <string>

#include "sdk/core/remote_config/remote_key.h"

namespace vantorel::sdk {

// The quiet hours as remote keys. The notification manager gives them the settings' values as defaults when
// it is constructed, and copies them back into the settings once loading is over.
struct NotificationRemoteConfigs {
  static inline std::string NotificationEndTime;
  static inline std::string NotificationStartTime;
  // Hours.
  static inline float NotificationAddTime = 0;
  static inline int MaxDelayedNotificationCount = 0;

  static const RemoteConfigClass Keys;
};

}  // namespace vantorel::sdk
