/*
 * Turns the game's notification calls into calls on the phone's service, and wraps what the
 * service hands back as notifications of the game. CreateNotification() starts one on the default
 * channel, the caller fills it in, and ScheduleNotification() sends it and gives it an id if it
 * has none. Deliveries come the other way: from construction to destruction the platform listens
 * to the service and raises NotificationReceived with a new object, made from the record, the id
 * and the channel.
 */
#include "sdk/modules/local_notification/android_notifications_platform.h"

#include <stdexcept>

#include "engine/scene/waits.h"

namespace vantorel::sdk {

using namespace engine;

PendingNotification::PendingNotification(GameNotificationPtr notification)
    : Notification(std::move(notification)) {
  // The check is on the member, because the argument has been moved from and is empty by now.
  if (!Notification) throw std::invalid_argument("notification");
}

std::optional<int> AndroidGameNotification::BadgeNumber() const {
  // Only -1 means none, so a stored 0 comes back as a badge of 0.
  return _record.number == -1 ? std::nullopt : std::optional(_record.number);
}

void AndroidGameNotification::SetDeliveryTime(std::optional<DateTime> deliveryTime) {
  if (!deliveryTime) throw std::invalid_argument("value");
  _record.fireTime = *deliveryTime;
}

AndroidNotificationsPlatform::AndroidNotificationsPlatform(LocalNotificationServicePort& service)
    : _service(service) {
  _service.OnNotificationReceived.Add(this, &AndroidNotificationsPlatform::OnServiceNotificationReceived);
}

AndroidNotificationsPlatform::~AndroidNotificationsPlatform() {
  _service.OnNotificationReceived.Remove(this, &AndroidNotificationsPlatform::OnServiceNotificationReceived);
}

// Asks for the state once a frame. When no request is pending after the call, it ends without
// waiting. It returns no answer; the service's GetPermission() has it.
Routine AndroidNotificationsPlatform::RequestNotificationPermission() {
  _service.RequestPermission();
  while (_service.GetPermission() == PhonePermission::RequestPending) co_await NextFrame();
}

GameNotificationPtr AndroidNotificationsPlatform::CreateNotification() {
  auto notification = std::make_shared<AndroidGameNotification>();
  notification->SetGroup(DefaultChannelId);
  return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(const GameNotificationPtr& gameNotification) {
  if (!gameNotification) throw std::invalid_argument("gameNotification");
  // The service needs the record, which the interface does not offer.
  auto* notification = dynamic_cast<AndroidGameNotification*>(gameNotification.get());
  if (!notification) {
    throw std::invalid_argument(
        "Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
  }
  // The id stays after the first sending, so scheduling the same object again replaces the phone's
  // copy and does not add a second one.
  if (const std::optional<int> id = notification->Id()) {
    _service.SendNotificationWithExplicitID(notification->Record(), notification->Group(), *id);
  } else {
    notification->SetId(_service.SendNotification(notification->Record(), notification->Group()));
  }
  // Comes after the sending, so a PhoneError leaves the notification unscheduled.
  notification->OnScheduled();
}

GameNotificationPtr AndroidNotificationsPlatform::GetLastNotification() {
  const std::optional<ReceivedNotification> intent = _service.GetLastNotificationIntent();
  if (!intent) return nullptr;
  return std::make_shared<AndroidGameNotification>(intent->notification, intent->id, intent->channel);
}

void AndroidNotificationsPlatform::OnServiceNotificationReceived(const ReceivedNotification& received) {
  // With nobody listening, no object is built.
  if (!NotificationReceived.HasHandlers()) return;
  const GameNotificationPtr notification =
      std::make_shared<AndroidGameNotification>(received.notification, received.id, received.channel);
  NotificationReceived.Raise(notification);
}

}  // namespace vantorel::sdk
