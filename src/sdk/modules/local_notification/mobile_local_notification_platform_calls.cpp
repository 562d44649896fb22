// The platform's direct calls on the phone, and the notification that opened the app.
#include <algorithm>

#include "sdk/core/log/sdk_log.h"
#include "sdk/core/save/save_manager.h"
#include "sdk/modules/local_notification/mobile_local_notification_platform.h"
#include "sdk/modules/local_notification/notification_info_json.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

// Turns a channel's style into the importance the phone is given: NoSound becomes Low and Popup
// becomes High. A value outside the four styles, such as one cast from a number, leaves the switch
// and gets Default.
ChannelImportance ImportanceOf(NotificationStyle style) {
  switch (style) {
    case NotificationStyle::None: return ChannelImportance::None;
    case NotificationStyle::NoSound: return ChannelImportance::Low;
    case NotificationStyle::Default: return ChannelImportance::Default;
    case NotificationStyle::Popup: return ChannelImportance::High;
  }
  return ChannelImportance::Default;
}

}  // namespace

// ---- Other operations

void MobileLocalNotificationPlatform::CancelNotification(int id) {
  if (!CheckInitialized()) return;
  // The phone and the queue are both tried, since the id may belong to a notification already
  // scheduled or to one still waiting here.
  _platform->CancelNotification(id);
  const auto found = std::ranges::find_if(_pendingNotifications, [id](const PendingNotification& entry) {
    return entry.Notification->Id() == id;
  });
  // An id that is not queued leaves the queue as it is. With 5, 8 and 9 queued, cancelling 8
  // leaves 5 and 9; the erase also invalidates pointers to the removed entry and to those after
  // it.
  if (found != _pendingNotifications.end()) _pendingNotifications.erase(found);
  SDKLog::Debug("Canceled notification with \"{}\" id.", id);
}

void MobileLocalNotificationPlatform::CancelAllNotifications() {
  if (!CheckInitialized()) return;
  _platform->CancelAllScheduledNotifications();
  // Without this, what still waits in the queue would be scheduled when the app next leaves the
  // foreground.
  _pendingNotifications.clear();
  SDKLog::Info("Canceled all notifications.");
}

// Acts on the phone alone: a queued entry with the same id stays queued and can still be delivered
// later.
void MobileLocalNotificationPlatform::DismissNotification(int id) {
  if (!CheckInitialized()) return;
  _platform->DismissNotification(id);
  SDKLog::Info("Dismissed notification with \"{}\" id.", id);
}

void MobileLocalNotificationPlatform::DismissAllNotifications() {
  if (!CheckInitialized()) return;
  _platform->DismissAllDisplayedNotifications();
  SDKLog::Info("Dismissed all notifications.");
}

void MobileLocalNotificationPlatform::OpenNotificationSettings() {
  if (!CheckInitialized()) return;
  _platform->OpenNotificationSettings();
}

// Asks the service rather than _platform, so it needs no initialised platform. Both kinds of
// denial come back as Denied, so a caller cannot tell them apart here.
PermissionStatus MobileLocalNotificationPlatform::GetPermissionStatus() {
  switch (_service.GetPermission()) {
    case PhonePermission::Allowed: return PermissionStatus::Authorized;
    case PhonePermission::Denied:
    case PhonePermission::DeniedForGood: return PermissionStatus::Denied;
    case PhonePermission::RequestPending: return PermissionStatus::RequestPending;
    case PhonePermission::NotRequested: break;
  }
  return PermissionStatus::NotDetermined;
}

Routine MobileLocalNotificationPlatform::RequestPermission() {
  if (!CheckInitialized()) co_return;
  SDKLog::Info("Notification permission requesting...");
  // The routine resumes once the platform's request has ended. It carries no answer back, so the
  // caller reads the outcome from GetPermissionStatus.
  co_await _platform->RequestNotificationPermission();
  SDKLog::Info("Notification permission requested.");
}

void MobileLocalNotificationPlatform::SubscribeNotificationChannels(const NotificationChannels& channels) {
  for (const GameNotificationChannel& channel : channels) {
    // Made anew for each channel, so one channel's pattern cannot carry over to the next. It stays
    // without a value when the channel has none, which differs from an empty pattern.
    std::optional<std::vector<int64_t>> pattern;
    if (channel.VibrationPattern)
      pattern.emplace(channel.VibrationPattern->begin(), channel.VibrationPattern->end());
    // Privacy is passed as its plain number, so renumbering that enum would change what the
    // service receives.
    _service.RegisterNotificationChannel({
        .id = channel.Id,
        .name = channel.Name,
        .description = channel.Description,
        .importance = ImportanceOf(channel.Style),
        .canShowBadge = channel.ShowsBadge,
        .lockScreenVisibility = static_cast<int>(channel.Privacy),
        .vibrationPattern = std::move(pattern),
        .canBypassDnd = channel.HighPriority,
        .enableLights = channel.ShowLights,
        .enableVibration = channel.Vibrates,
    });
    SDKLog::Info("Subscribed notification channel with \"{}\" id.", channel.Id);
  }
}

void MobileLocalNotificationPlatform::UnsubscribeNotificationChannels(const NotificationChannels& channels) {
  for (const GameNotificationChannel& channel : channels) {
    _service.DeleteNotificationChannel(channel.Id);
    SDKLog::Info("Unsubscribed notification channel with \"{}\" id.", channel.Id);
  }
}

// ---- The notification that opened the app

std::optional<NotificationInfo> MobileLocalNotificationPlatform::GetLastNotificationInfoFromNative() {
  // Uses _platform unchecked; RequestSaveLastNotification makes the check before calling.
  const GameNotificationPtr last = _platform->GetLastNotification();
  if (!last) {
    SDKLog::Info("Last notification id from native : null");
    return std::nullopt;
  }
  SDKLog::Info("Last notification id from native : {}", last->Id());
  return GameNotificationToNotificationInfo(*last);
}

void MobileLocalNotificationPlatform::RequestSaveLastNotification() {
  if (!CheckInitialized()) return;
  // A missing notification is written as well, so it replaces whatever was saved before.
  const std::string json = NotificationInfoToJson(GetLastNotificationInfoFromNative());
  SDKLog::Info("Saved last notification. Notification info : {}", json);
  SaveManager::Set(&MobileLocalNotificationPlatformSave::LastNotification, json);
}

// Reads only the save, so it works without an initialised platform. Text that cannot be parsed is
// logged and reported as no notification, but it stays saved, so the next call fails the same way.
std::optional<NotificationInfo> MobileLocalNotificationPlatform::GetLastNotificationInfo() {
  const std::optional<std::string>& saved = Saved<MobileLocalNotificationPlatformSave>().LastNotification;
  if (!saved || saved->empty()) return std::nullopt;
  try {
    return NotificationInfoFromJson(*saved);
  } catch (const std::exception& error) {
    SDKLog::Error("Cannot deserialize saved notification info. Exception : {}", error.what());
    return std::nullopt;
  }
}

std::optional<std::string> MobileLocalNotificationPlatform::GetOpenedNotificationData() {
  // The stored text has no empty data: it is written as null.
  const std::optional<NotificationInfo> info = GetLastNotificationInfo();
  // Gives no value both when there is no notification and when it has no data, so a caller never
  // gets an empty string.
  return info && !info->Data.empty() ? std::optional(info->Data) : std::nullopt;
}

}  // namespace vantorel::sdk
