// What the local-notification platform uses of the phone's notification service. Main thread only; the
// received-notification event comes on the main thread too. A call may throw PhoneError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"

namespace vantorel::sdk {

// One notification as the service keeps it.
struct PhoneNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  // Local time.
  engine::DateTime fireTime;
  std::string largeIcon;
  // The app-icon badge; -1 for none.
  int number = -1;
  bool shouldAutoCancel = false;
  // Handed back to the app when the notification opens it.
  std::string intentData;

  bool operator==(const PhoneNotification&) const = default;
};

enum class ChannelImportance { None, Low, Default, High };

struct PhoneNotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  ChannelImportance importance = ChannelImportance::Default;
  bool canShowBadge = true;
  // -1 secret, 0 private, 1 public.
  int lockScreenVisibility = 1;
  // Milliseconds; none for the phone's own.
  std::optional<std::vector<int64_t>> vibrationPattern;
  bool canBypassDnd = false;
  bool enableLights = false;
  bool enableVibration = true;

  bool operator==(const PhoneNotificationChannel&) const = default;
};

// Whether the app may post.
enum class PhonePermission { NotRequested, Allowed, Denied, DeniedForGood, RequestPending };

// A notification that fired, or that the user opened the app with.
struct ReceivedNotification {
  int id = 0;
  std::string channel;
  PhoneNotification notification;
};

class LocalNotificationServicePort {
 public:
  virtual ~LocalNotificationServicePort() = default;

  virtual void RegisterNotificationChannel(const PhoneNotificationChannel& channel) = 0;
  virtual void DeleteNotificationChannel(const std::string& id) = 0;

  virtual PhonePermission GetPermission() = 0;
  // Shows the request, when the phone still asks. GetPermission() says RequestPending until it is answered.
  virtual void RequestPermission() = 0;

  // Returns the id that the service chose, which no other notification of the app has at the time.
  virtual int SendNotification(const PhoneNotification& notification, const std::string& channel) = 0;
  // Replaces a notification with that id.
  virtual void SendNotificationWithExplicitID(const PhoneNotification& notification,
                                              const std::string& channel, int id) = 0;
  // Cancelling is for what is still to come, dismissing for what is on display.
  virtual void CancelScheduledNotification(int id) = 0;
  virtual void CancelDisplayedNotification(int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void CancelAllDisplayedNotifications() = 0;

  // The notification that the user last opened the app with, in this launch.
  virtual std::optional<ReceivedNotification> GetLastNotificationIntent() = 0;
  virtual void OpenNotificationSettings() = 0;

  // A scheduled notification fired while the app was running.
  engine::Event<const ReceivedNotification&> OnNotificationReceived;
};

}  // namespace vantorel::sdk
