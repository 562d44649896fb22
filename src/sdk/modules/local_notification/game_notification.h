// One notification as the local-notification platform sees it, a queue entry, and the notification service
// behind them. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/task.h"

namespace vantorel::sdk {

class IGameNotification {
 public:
  virtual ~IGameNotification() = default;

  virtual std::optional<int> Id() const = 0;
  virtual void SetId(std::optional<int> id) = 0;
  virtual std::string Title() const = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual std::string Body() const = 0;
  virtual void SetBody(const std::string& body) = 0;
  virtual std::string Subtitle() const = 0;
  virtual void SetSubtitle(const std::string& subtitle) = 0;
  virtual std::string Data() const = 0;
  virtual void SetData(const std::string& data) = 0;
  // The channel's id.
  virtual std::string Group() const = 0;
  virtual void SetGroup(const std::string& group) = 0;
  virtual std::optional<int> BadgeNumber() const = 0;
  virtual void SetBadgeNumber(std::optional<int> badgeNumber) = 0;
  virtual bool ShouldAutoCancel() const = 0;
  virtual void SetShouldAutoCancel(bool shouldAutoCancel) = 0;
  // Local time.
  virtual std::optional<engine::DateTime> DeliveryTime() const = 0;
  virtual void SetDeliveryTime(std::optional<engine::DateTime> deliveryTime) = 0;
  // Handed to the phone.
  virtual bool Scheduled() const = 0;
  virtual std::string SmallIcon() const = 0;
  virtual void SetSmallIcon(const std::string& icon) = 0;
  virtual std::string LargeIcon() const = 0;
  virtual void SetLargeIcon(const std::string& icon) = 0;
  // Below 0, it may not be moved out of the quiet hours.
  virtual int Priority() const = 0;
  virtual void SetPriority(int priority) = 0;
  // Moved out of the quiet hours.
  virtual bool Delayed() const = 0;
  virtual void SetDelayed(bool delayed) = 0;
};

using GameNotificationPtr = std::shared_ptr<IGameNotification>;

struct PendingNotification {
  // Throws std::invalid_argument for null.
  explicit PendingNotification(GameNotificationPtr notification);

  // Whether it is scheduled again after the app has cleared it on coming to the foreground.
  bool Reschedule = false;
  GameNotificationPtr Notification;
};

class IGameNotificationsPlatform {
 public:
  virtual ~IGameNotificationsPlatform() = default;

  // Ends when the phone has answered.
  virtual engine::Routine RequestNotificationPermission() = 0;
  // On the default channel.
  virtual GameNotificationPtr CreateNotification() = 0;
  // Gives the notification an id when it has none. Throws std::invalid_argument for null, and for a
  // notification that another platform made.
  virtual void ScheduleNotification(const GameNotificationPtr& notification) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void DismissNotification(int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void DismissAllDisplayedNotifications() = 0;
  // The one that the app was last opened with; null when none was.
  virtual GameNotificationPtr GetLastNotification() = 0;
  virtual void OnForeground() = 0;
  virtual void OnBackground() = 0;
  virtual void OpenNotificationSettings() = 0;

  // A scheduled notification was delivered while the app was running.
  engine::Event<const GameNotificationPtr&> NotificationReceived;
};

}  // namespace vantorel::sdk
