// The stand-in for the phone's local-notification service. Its channels, the permission to post and the
// notifications, scheduled and on display, stay in "notification_service.json" in the data folder, so they
// outlast the launch, as the phone's do. A scheduled notification fires by the engine's wall clock: it is
// put on display when the app may post and its channel exists, and while the app runs the app hears of it;
// one that came due while the app was not running only shows. The owner opens the app from one with Open().
//
// The phone's fact `NotificationsEnabled` is the owner's choice: the answer to the request to post, and the
// switch in the app's settings. From API level 33 on the app must ask; after two refusals the phone no longer
// asks. The facts' `FailingCalls` fail here too. Main thread only.
//
// The file is written at the end of a frame in which something changed (so that a queue of thousands
// scheduled at once costs one write), as soon as the app has gone to the background, and at the latest when
// the stand-in goes. A file that cannot be read is set aside; one that cannot be written is logged, and the
// notifications go on in memory.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "desktop/journal.h"
#include "desktop/phone/desktop_phone.h"
#include "engine/scene/routine_runner.h"
#include "sdk/modules/local_notification/local_notification_port.h"

namespace vantorel::desktop {

class DesktopNotificationService final : public sdk::LocalNotificationServicePort, public engine::Tracked {
 public:
  static constexpr const char* FileName = "notification_service.json";

  DesktopNotificationService(Journal& journal, DesktopPhone& phone) : _journal(journal), _phone(phone) {}
  ~DesktopNotificationService();

  void RegisterNotificationChannel(const sdk::PhoneNotificationChannel& channel) override;
  void DeleteNotificationChannel(const std::string& id) override;
  sdk::PhonePermission GetPermission() override;
  void RequestPermission() override;
  int SendNotification(const sdk::PhoneNotification& notification, const std::string& channel) override;
  void SendNotificationWithExplicitID(const sdk::PhoneNotification& notification, const std::string& channel,
                                      int id) override;
  void CancelScheduledNotification(int id) override;
  void CancelDisplayedNotification(int id) override;
  void CancelAllScheduledNotifications() override;
  void CancelAllDisplayedNotifications() override;
  std::optional<sdk::ReceivedNotification> GetLastNotificationIntent() override;
  void OpenNotificationSettings() override;

  // What the phone holds, in the order of sending and of display.
  std::vector<sdk::ReceivedNotification> Scheduled();
  std::vector<sdk::ReceivedNotification> Displayed();
  std::vector<sdk::PhoneNotificationChannel> Channels();
  // The owner taps a notification on display: it goes, and opens the app, which comes to the foreground.
  // False when none with that id shows.
  bool Open(int id);

 private:
  struct State {
    // As stored: never RequestPending.
    sdk::PhonePermission permission = sdk::PhonePermission::NotRequested;
    int nextId = 1;
    std::vector<sdk::PhoneNotificationChannel> channels;
    std::vector<sdk::ReceivedNotification> scheduled;
    std::vector<sdk::ReceivedNotification> displayed;
  };

  // Reports the call, and fails it when the facts say so. Also loads the state, and starts the deliveries.
  template <class... Args>
  State& Answer(std::string_view call, const Args&... args);
  State& Loaded();
  // Marks the state for the next write.
  void Save();
  void Write();
  sdk::PhonePermission EffectivePermission();
  bool IsIdTaken(int id) const;
  void Schedule(sdk::ReceivedNotification notification);
  // Each frame, on the system layer, which runs also while the game stands still.
  engine::Routine Deliver();
  void DeliverDue(bool appIsRunning);

  Journal& _journal;
  DesktopPhone& _phone;
  std::optional<State> _state;
  std::filesystem::path _file;
  // False when the file could not be set aside, and must be left alone.
  bool _mayWrite = true;
  // Changed since the last try to write, and since the last write that worked.
  bool _writeDue = false;
  bool _unwritten = false;
  bool _requestPending = false;
  std::optional<sdk::ReceivedNotification> _lastIntent;
  engine::RoutineHandle _delivery;
};

}  // namespace vantorel::desktop
