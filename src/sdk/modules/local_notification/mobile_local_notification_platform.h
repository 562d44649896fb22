// The local-notification platform on a phone. It keeps its own queue of notifications: in a mode with
// Queue, what is sent in the foreground waits there and goes to the phone only when the app goes to the
// background. On the way out the queue is moved out of the quiet hours, cut to the most that may be delayed,
// badged, scheduled and saved to "notifications.bin"; on the way in it is cleared and, as the mode says,
// scheduled again. It also keeps the notification that last opened the app. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/io/preferences.h"
#include "engine/scene/routine_runner.h"
#include "engine/ui/debug_console.h"
#include "sdk/core/notifications/notification_platforms.h"
#include "sdk/core/save/save_definition.h"
#include "sdk/modules/local_notification/game_notification.h"
#include "sdk/modules/local_notification/local_notification_port.h"
#include "sdk/modules/local_notification/pending_notifications_serializer.h"

namespace vantorel::sdk {

struct MobileLocalNotificationPlatformSave {
  // The JSON of the notification that last opened the app (notification_info_json.h).
  std::optional<std::string> LastNotification =
      engine::Preferences::HasKey("MobileLocalNotification_LastNotificationData")
          ? std::optional(engine::Preferences::GetString("MobileLocalNotification_LastNotificationData"))
          : std::nullopt;

  static SaveDefinition Definition() {
    return {"Vantorel.ZividiruvAVE.Modules.Notification.MobileLocalNotificationPlatformSave",
            SaveFieldType::Local,
            {{"LastNotification", &MobileLocalNotificationPlatformSave::LastNotification}}};
  }
};

class MobileLocalNotificationPlatform final : public LocalNotificationPlatformBase {
 public:
  static constexpr const char* DefaultFilename = "notifications.bin";
  // A queued notification due sooner than this when the app leaves is dropped.
  static constexpr engine::TimeSpan MinimumNotificationTime{2 * engine::TimeSpan::TicksPerSecond};

  MobileLocalNotificationPlatform(SdkContext& context, LocalNotificationServicePort& service);

  // Before Initialize; otherwise the queue goes to DefaultFilename in the data folder.
  void SetSerializer(std::unique_ptr<IPendingNotificationsSerializer> serializer) {
    _serializer = std::move(serializer);
  }
  const std::vector<PendingNotification>& PendingNotifications() const { return _pendingNotifications; }

  std::string PlatformID() const override { return "MobileLocalNotification"; }
  void OnIsEnabledChanged(bool isEnabled) override;
  void Initialize(UnifiedConsentStatus consentStatus) override;
  void DataSharableChanged(UnifiedConsentStatus) override {}
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool) override {}
  void OnDestroy() override;

  engine::Routine RequestPermission() override;
  PermissionStatus GetPermissionStatus() override;
  void SubscribeNotificationChannels(const NotificationChannels& channels) override;
  void UnsubscribeNotificationChannels(const NotificationChannels& channels) override;

  // -1 when the platform has not been initialised.
  int SendNotification(const std::string& title, const std::string& body, engine::DateTime deliveryTime,
                       const std::string& data, const NotificationOptions& options) override;
  void CancelNotification(int id) override;
  void CancelAllNotifications() override;
  void DismissNotification(int id) override;
  void DismissAllNotifications() override;
  void OpenNotificationSettings() override;

  void RequestSaveLastNotification() override;
  std::optional<NotificationInfo> GetLastNotificationInfo() override;
  std::optional<std::string> GetOpenedNotificationData() override;

  // A queued notification was delivered while the app was in the foreground, or its time passed while it
  // was still queued. The base's events follow, with its record.
  engine::Event<const PendingNotification&> LocalNotificationDelivered;
  engine::Event<const PendingNotification&> LocalNotificationExpired;

 private:
  OperatingMode Mode() const { return GetSettings().notificationMode; }
  bool ModeHas(OperatingMode flag) const;
  bool CheckInitialized() const;

  GameNotificationPtr CreateNotification();
  // Null when it was not queued. The pointer holds until the queue next changes.
  PendingNotification* CheckAndScheduleNotification(const GameNotificationPtr& notification);
  void ScheduleNotification(const GameNotificationPtr& notification, bool checkRestrictTime);
  // False for a notification that must not be sent: it was in the quiet hours, and could not be delayed.
  bool CheckRestrictTime(const GameNotificationPtr& notification);
  void CheckAndSaveNotifications();
  void OnForegrounding();
  void OnNotificationReceived(const GameNotificationPtr& notification);
  engine::Routine UpdateCycle();
  void ExpireQueuedNotifications();
  std::optional<NotificationInfo> GetLastNotificationInfoFromNative();

  // Unique among those this launch has made or queued, and never negative, also within one tick.
  int NewNotificationId();
  bool IsQueued(const GameNotificationPtr& notification) const;
  void RemoveFromQueue(const GameNotificationPtr& notification);

  void RemoteConfig_OnLoadingCompleted();
  void ZividiruvAVE_OnApplicationPreFocus(bool hasFocus);

  LocalNotificationServicePort& _service;
  std::unique_ptr<IGameNotificationsPlatform> _platform;
  std::vector<PendingNotification> _pendingNotifications;
  std::unique_ptr<IPendingNotificationsSerializer> _serializer;
  bool _inForeground = true;
  engine::RoutineHandle _updateCycle;
  std::set<int> _usedIds;
  engine::DebugConsole::Registration _debugOptions;
};

NotificationInfo GameNotificationToNotificationInfo(const IGameNotification& notification);
NotificationInfo PendingNotificationToNotificationInfo(const PendingNotification& entry);
// The 32-bit hash from which a queued notification's id is made, over the text's UTF-16 units.
int32_t NotificationTextHash(std::string_view text);

}  // namespace vantorel::sdk
