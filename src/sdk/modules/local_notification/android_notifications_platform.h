// The notification platform over the phone's local-notification service. Main thread only.
#pragma once

#include "sdk/modules/local_notification/game_notification.h"
#include "sdk/modules/local_notification/local_notification_port.h"

namespace vantorel::sdk {

// The service's record and what the record lacks. It has no subtitle, and always a delivery time: the
// empty record's is the first moment of the year 1.
class AndroidGameNotification final : public IGameNotification {
 public:
  AndroidGameNotification() = default;
  // For a notification that comes back from the phone. The service does not keep the priority or
  // the two marks, so these start at 0 and false even if the one that was sent had others.
  AndroidGameNotification(PhoneNotification record, std::optional<int> id, std::string channel)
      : _record(std::move(record)), _id(id), _deliveredChannel(std::move(channel)) {}

  // This is what the platform sends; the id and the channel travel beside it.
  const PhoneNotification& Record() const { return _record; }
  // For the platform to call once the service has taken the notification. Nothing sets the mark
  // back, so changing the title or the time later leaves Scheduled() true.
  void OnScheduled() { _scheduled = true; }

  std::optional<int> Id() const override { return _id; }
  void SetId(std::optional<int> id) override { _id = id; }
  std::string Title() const override { return _record.title; }
  void SetTitle(const std::string& title) override { _record.title = title; }
  std::string Body() const override { return _record.text; }
  void SetBody(const std::string& body) override { _record.text = body; }
  std::string Subtitle() const override { return {}; }
  void SetSubtitle(const std::string&) override {}
  std::string Data() const override { return _record.intentData; }
  void SetData(const std::string& data) override { _record.intentData = data; }
  std::string Group() const override { return _deliveredChannel; }
  void SetGroup(const std::string& group) override { _deliveredChannel = group; }
  std::optional<int> BadgeNumber() const override;
  // No badge is stored as -1, the service's own sign for it, so setting -1 also reads back as
  // none.
  void SetBadgeNumber(std::optional<int> badgeNumber) override { _record.number = badgeNumber.value_or(-1); }
  bool ShouldAutoCancel() const override { return _record.shouldAutoCancel; }
  void SetShouldAutoCancel(bool shouldAutoCancel) override { _record.shouldAutoCancel = shouldAutoCancel; }
  // Never empty for this class, so in Queue mode an enabled platform holds its notifications back
  // instead of sending them at once for want of a time.
  std::optional<engine::DateTime> DeliveryTime() const override { return _record.fireTime; }
  // Throws std::invalid_argument for none.
  void SetDeliveryTime(std::optional<engine::DateTime> deliveryTime) override;
  bool Scheduled() const override { return _scheduled; }
  std::string SmallIcon() const override { return _record.smallIcon; }
  void SetSmallIcon(const std::string& icon) override { _record.smallIcon = icon; }
  std::string LargeIcon() const override { return _record.largeIcon; }
  void SetLargeIcon(const std::string& icon) override { _record.largeIcon = icon; }
  int Priority() const override { return _priority; }
  // Stays in the app: the record has no place for it, and the phone is not told. It weighs when
  // CheckRestrictTime() decides which notification gives way.
  void SetPriority(int priority) override { _priority = priority; }
  bool Delayed() const override { return _delayed; }
  void SetDelayed(bool delayed) override { _delayed = delayed; }

 private:
  PhoneNotification _record;
  // None until the caller sets one or the platform schedules the notification.
  std::optional<int> _id;
  // Used both ways: the channel to send on, and the one that a received notification came from.
  std::string _deliveredChannel;
  bool _scheduled = false;
  int _priority = 0;
  bool _delayed = false;
};

// The calls that cancel and dismiss go straight to the service, and a PhoneError from them reaches
// the caller. They change nothing in the objects already handed out, whose Scheduled() stays as it
// was.
class AndroidNotificationsPlatform final : public IGameNotificationsPlatform, public engine::Tracked {
 public:
  // Listens to the service until it is destroyed.
  explicit AndroidNotificationsPlatform(LocalNotificationServicePort& service);
  ~AndroidNotificationsPlatform() override;

  engine::Routine RequestNotificationPermission() override;
  GameNotificationPtr CreateNotification() override;
  void ScheduleNotification(const GameNotificationPtr& notification) override;
  void CancelNotification(int id) override { _service.CancelScheduledNotification(id); }
  void DismissNotification(int id) override { _service.CancelDisplayedNotification(id); }
  void CancelAllScheduledNotifications() override { _service.CancelAllScheduledNotifications(); }
  void DismissAllDisplayedNotifications() override { _service.CancelAllDisplayedNotifications(); }
  GameNotificationPtr GetLastNotification() override;
  // The phone's service needs nothing at these moments.
  void OnForeground() override {}
  void OnBackground() override {}
  void OpenNotificationSettings() override { _service.OpenNotificationSettings(); }

  // Has to be set before the first CreateNotification(), which copies it into the new
  // notification; until then it is empty. Setting it later does not move notifications that
  // already exist.
  std::string DefaultChannelId;

 private:
  void OnServiceNotificationReceived(const ReceivedNotification& received);

  // Not owned. It has to outlive the platform, whose destructor still takes its handler off it.
  LocalNotificationServicePort& _service;
};

}  // namespace vantorel::sdk
