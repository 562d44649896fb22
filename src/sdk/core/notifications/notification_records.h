// What the game, the notification manager and its platforms say to each other about notifications.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

enum class PermissionStatus { NotDetermined, Denied, Authorized, Provisional, Ephemeral, RequestPending };
VANTOREL_ENUM_NAMES(PermissionStatus, NotDetermined, Denied, Authorized, Provisional, Ephemeral,
                    RequestPending)

// The data of a push message.
using PushData = std::map<std::string, std::string>;

// A notification that was delivered, has expired or opened the app.
struct NotificationInfo {
  bool Reschedule = false;
  std::optional<int> Id{};
  std::string Title{};
  std::string Body{};
  std::string Subtitle{};
  std::string Data{};
  std::string Group{};
  std::optional<int> BadgeNumber{};
  bool ShouldAutoCancel = false;
  // Local time.
  std::optional<engine::DateTime> DeliveryTime{};
  bool Scheduled = false;
  std::string SmallIcon{};
  std::string LargeIcon{};

  bool operator==(const NotificationInfo&) const = default;
};

// What a notification may be sent with. An empty channel or icon is the default one.
struct NotificationOptions {
  int priority = 0;
  std::optional<int> badgeNumber{};
  // Whether it is scheduled again after the app has cleared it on coming to the foreground.
  bool reschedule = false;
  std::string channelId{};
  std::string smallIcon{};
  std::string largeIcon{};
};

enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
VANTOREL_ENUM_NAMES(NotificationStyle, None, NoSound, Default, Popup)

// How much the lock screen shows.
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };
VANTOREL_ENUM_NAMES(PrivacyMode, Secret, Private, Public)

struct GameNotificationChannel {
  std::string Id{};
  std::string Name{};
  std::string Description{};
  bool ShowsBadge = true;
  bool ShowLights = false;
  bool Vibrates = true;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Popup;
  PrivacyMode Privacy = PrivacyMode::Public;
  // Milliseconds.
  std::optional<std::vector<int32_t>> VibrationPattern{};

  bool operator==(const GameNotificationChannel&) const = default;
};

using NotificationChannels = std::vector<GameNotificationChannel>;

}  // namespace vantorel::sdk
