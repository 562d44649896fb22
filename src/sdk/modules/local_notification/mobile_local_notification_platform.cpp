/*
 * Keeps the queue of local notifications and decides when each goes to the phone: at once or, in
 * Queue mode, when the app loses focus. CheckAndSaveNotifications() then drops, moves, numbers and
 * schedules entries and saves the queue. OnForegrounding() empties the queue and refills it from
 * what was saved, so a save has to come before it or newer entries are lost. Initialize() must run
 * before anything is sent. Meanwhile a routine expires past entries every second, and a delivery
 * takes its entry out.
 */
#include "sdk/modules/local_notification/mobile_local_notification_platform.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/data_folder.h"
#include "engine/scene/waits.h"
#include "sdk/core/device/phone.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/remote_config/remote_config_manager.h"
#include "sdk/core/save/save_manager.h"
#include "sdk/core/zividiruv_ave.h"
#include "sdk/modules/local_notification/android_notifications_platform.h"
#include "sdk/modules/local_notification/notification_info_json.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

constexpr const char* InitializeFirst = "Must call Initialize() first.";

// Two missing ids count as equal, so asking for none finds an entry without an id.
bool HasId(const PendingNotification& entry, std::optional<int> id) { return entry.Notification->Id() == id; }

// Only logs. What happens to the notification is for the caller to decide.
void LogPhoneFailure(const IGameNotification& notification, const PhoneError& error) {
  SDKLog::Error({"Gave up notification with \"{}\" id. Exception : {}", "CheckAndSaveNotifications"},
                notification.Id(), error.what());
}

// For a call on the way back in that nothing after it needs: the saved queue is read and kept all the same.
template <class Call>
void GoOnPast(const char* name, Call call) {
  // PhoneError alone is swallowed; any other exception still goes up to the caller.
  try {
    call();
  } catch (const PhoneError& error) {
    SDKLog::Error({"{} failed. Exception : {}", "OnForegrounding"}, name, error.what());
  }
}

}  // namespace

// Two hashes run side by side, one over the characters at even places and one over those at odd
// places, and are joined at the end. For "12", h1 is 5381 * 33 = 177573 xor 49 = 177556 and h2 is
// 177573 xor 50 = 177559. The arithmetic is unsigned because it is meant to wrap, which in a
// signed type would be undefined.
int32_t NotificationTextHash(std::string_view text) {
  // The text is made of digits, so its bytes are its UTF-16 units.
  uint32_t h1 = 5381;
  uint32_t h2 = 5381;
  for (size_t index = 0; index < text.size(); index += 2) {
    h1 = (h1 * 33) ^ static_cast<uint8_t>(text[index]);
    // With an odd length the last character has no partner and goes into h1 alone.
    if (index + 1 < text.size()) h2 = (h2 * 33) ^ static_cast<uint8_t>(text[index + 1]);
  }
  // Sums above INT32_MAX come out negative, which NewNotificationId() has to deal with.
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

// Filled by position. The leading false is the reschedule mark, which belongs to the queue entry
// and not to the notification. The priority and the delayed mark are not carried over.
NotificationInfo GameNotificationToNotificationInfo(const IGameNotification& notification) {
  return {false,
          notification.Id(),
          notification.Title(),
          notification.Body(),
          notification.Subtitle(),
          notification.Data(),
          notification.Group(),
          notification.BadgeNumber(),
          notification.ShouldAutoCancel(),
          notification.DeliveryTime(),
          notification.Scheduled(),
          notification.SmallIcon(),
          notification.LargeIcon()};
}

NotificationInfo PendingNotificationToNotificationInfo(const PendingNotification& entry) {
  NotificationInfo info = GameNotificationToNotificationInfo(*entry.Notification);
  info.Reschedule = entry.Reschedule;
  return info;
}

// The focus handler is not added here but in RemoteConfig_OnLoadingCompleted(), so the last
// notification is not saved on a focus change before the configuration has loaded.
MobileLocalNotificationPlatform::MobileLocalNotificationPlatform(SdkContext& context,
                                                                 LocalNotificationServicePort& service)
    : LocalNotificationPlatformBase(context), _service(service) {
  if (RemoteConfigManager* remoteConfig = ZividiruvAVE::RemoteConfig()) {
    remoteConfig->OnLoadingCompleted.Add(this,
                                         &MobileLocalNotificationPlatform::RemoteConfig_OnLoadingCompleted);
  }
  // The running settings' quiet hours, which the next remote configuration may replace again.
  const auto period = [this]() -> NotificationPeriodTime& { return GetSettings().notificationPeriodTime; };
  // The options fetch the period at each use and keep no reference to it, so they act on whatever
  // settings are current.
  _debugOptions = DebugConsole::Instance().AddOptions(
      "Notifications", {DebugOption::String(
                            "NotificationEndTime", [period] { return period().endHour; },
                            [period](const std::string& value) { period().endHour = value; }),
                        DebugOption::String(
                            "NotificationStartTime", [period] { return period().startHour; },
                            [period](const std::string& value) { period().startHour = value; }),
                        DebugOption::Float(
                            "NotificationAddTime", [period] { return period().addMaxHours; },
                            [period](float value) { period().addMaxHours = value; }),
                        DebugOption::Int(
                            "MaxDelayedNotificationCount", [period] { return period().maxQueueCount; },
                            [period](int value) { period().maxQueueCount = value; })});
}

// Runs once: it takes itself off the event first, so that a second loading cannot add the focus
// handler twice.
void MobileLocalNotificationPlatform::RemoteConfig_OnLoadingCompleted() {
  if (RemoteConfigManager* remoteConfig = ZividiruvAVE::RemoteConfig()) {
    remoteConfig->OnLoadingCompleted.Remove(
        this, &MobileLocalNotificationPlatform::RemoteConfig_OnLoadingCompleted);
  }
  ZividiruvAVE::OnApplicationPreFocus.Add(
      this, &MobileLocalNotificationPlatform::ZividiruvAVE_OnApplicationPreFocus);
}

void MobileLocalNotificationPlatform::ZividiruvAVE_OnApplicationPreFocus(bool hasFocus) {
  if (hasFocus) RequestSaveLastNotification();
}

// True when any bit is shared, so a flag made of several bits passes with just one of them set.
bool MobileLocalNotificationPlatform::ModeHas(OperatingMode flag) const {
  return (static_cast<int>(Mode()) & static_cast<int>(flag)) != 0;
}

// Both are tested because OnDestroy() drops the platform without touching the initialized state
// here.
bool MobileLocalNotificationPlatform::CheckInitialized() const {
  if (IsInitialized() && _platform) return true;
  SDKLog::Warning(InitializeFirst);
  return false;
}

// The order matters. The platform and its channel come first, then the initialized state, the
// serializer, the saved queue and at last the routine that expires entries.
void MobileLocalNotificationPlatform::Initialize(UnifiedConsentStatus) {
  SDKLog::Info("Setting up the local notifications.");
  auto platform = std::make_unique<AndroidNotificationsPlatform>(_service);
  // CreateNotification() puts this channel into what it makes, so it is set before the platform
  // can be used.
  platform->DefaultChannelId = GetSettings().defaultNotificationChannelId;
  _platform = std::move(platform);
  const Settings& settings = GetSettings();
  SubscribeNotificationChannels(
      {GameNotificationChannel{settings.defaultNotificationChannelId, settings.defaultNotificationChannelName,
                               settings.defaultNotificationChannelDescription}});
  _pendingNotifications.clear();
  _platform->NotificationReceived.Add(this, &MobileLocalNotificationPlatform::OnNotificationReceived);
  // Has to come before OnForegrounding(), because CheckAndScheduleNotification() turns everything
  // away until IsInitialized() is true.
  InitializeFinished();
  // OnForegrounding() and every save use it without a test. One that is already there is kept.
  if (!_serializer) _serializer = std::make_unique<DefaultSerializer>(DataFolder::Path() / DefaultFilename);
  RequestSaveLastNotification();
  // Brings back the queue that the last save left, as if the app had just come to the foreground.
  OnForegrounding();
  _updateCycle = MonoHandler().StartRoutine(UpdateCycle());
  SDKLog::Info("The local notifications are set up.");
}

// ---- Sending

GameNotificationPtr MobileLocalNotificationPlatform::CreateNotification() {
  if (!CheckInitialized()) return nullptr;
  return _platform->CreateNotification();
}

// Returns the notification's id, or -1 when the platform is not initialized or the notification
// was given no id. A PhoneError from an immediate sending reaches the caller.
int MobileLocalNotificationPlatform::SendNotification(const std::string& title, const std::string& body,
                                                      DateTime deliveryTime, const std::string& data,
                                                      const NotificationOptions& options) {
  const GameNotificationPtr notification = CreateNotification();
  if (!notification) return -1;
  // Cuts the time down to whole milliseconds. At 10000 ticks to the millisecond, 12345678 ticks
  // become 12340000.
  const DateTime time =
      DateTime::FromTicks(deliveryTime.Ticks() - deliveryTime.Ticks() % TimeSpan::TicksPerMillisecond);
  notification->SetTitle(title);
  notification->SetBody(body);
  notification->SetData(data);
  notification->SetGroup(options.channelId.empty() ? GetSettings().defaultNotificationChannelId
                                                   : options.channelId);
  notification->SetDeliveryTime(time);
  notification->SetSmallIcon(options.smallIcon.empty() ? "icon_small" : options.smallIcon);
  notification->SetLargeIcon(options.largeIcon.empty() ? "icon_large" : options.largeIcon);
  // Left alone when not given: a single entry with its own badge turns the automatic numbering off
  // for the whole queue.
  if (options.badgeNumber) notification->SetBadgeNumber(options.badgeNumber);
  notification->SetPriority(options.priority);
  SDKLog::Info("Created notification with \"{}\" id. Delivery time: {}", notification->Id(), time);

  // The pointer is used at once, since the next change to the queue may leave it dangling.
  if (PendingNotification* entry = CheckAndScheduleNotification(notification)) {
    entry->Reschedule = options.reschedule;
  }
  return notification->Id().value_or(-1);
}

// Returns the new entry inside the queue, valid until the queue next changes, or null when nothing
// was added. If the phone refuses an immediate sending, the exception leaves before the entry is
// made.
PendingNotification* MobileLocalNotificationPlatform::CheckAndScheduleNotification(
    const GameNotificationPtr& notification) {
  if (!IsInitialized()) {
    SDKLog::Warning(InitializeFirst);
    return nullptr;
  }
  if (!notification || !_platform) return nullptr;
  // In Queue mode a notification with a time waits for CheckAndSaveNotifications(). The others go
  // to the phone now, unless notifications are disabled, and then they are just queued.
  if (IsEnabled() && (!ModeHas(OperatingMode::Queue) || !notification->DeliveryTime())) {
    ScheduleNotification(notification, true);
  } else if (!notification->Id()) {
    // The phone has not seen it yet, so the id is made here. The caller can name the notification
    // from now on, and the later sending uses this same id.
    notification->SetId(NewNotificationId());
  }
  PendingNotification& entry = _pendingNotifications.emplace_back(notification);
  SDKLog::Debug(
      "Added notification with {} id to PendingNotifications. PendingNotifications count: {}. "
      "Delivery time: {}",
      notification->Id(), _pendingNotifications.size(), notification->DeliveryTime());
  return &entry;
}

// Starts from a hash of the clock and counts up to the first free number, going from INT_MAX back
// to 0. Ids are therefore never negative, and -1 stays free as SendNotification()'s answer for
// none.
int MobileLocalNotificationPlatform::NewNotificationId() {
  // The hash of the time alone repeats within a tick of the clock, and its absolute value may not fit.
  const int32_t hash = NotificationTextHash(Time::LocalNow().Format("yyMMddHHmmssffffff"));
  // INT32_MIN has no positive counterpart in an int, and std::abs of it would be undefined.
  int id = hash == INT32_MIN ? 0 : std::abs(hash);
  // The queue is searched as well because entries read from the saved queue bring ids that
  // _usedIds may not hold.
  const auto isTaken = [this](int candidate) {
    return _usedIds.contains(candidate) ||
           std::ranges::any_of(_pendingNotifications, [candidate](const PendingNotification& entry) {
             return HasId(entry, candidate);
           });
  };
  while (isTaken(id)) id = id == INT_MAX ? 0 : id + 1;
  // Remembered after the entry has left the queue too, so a new notification does not replace an
  // older one that the phone still has.
  _usedIds.insert(id);
  return id;
}

// With checkRestrictTime the quiet hours may move the notification or turn it away, and in the
// second case this returns without sending. CheckAndSaveNotifications() passes false, as it has
// made that check in a pass of its own.
void MobileLocalNotificationPlatform::ScheduleNotification(const GameNotificationPtr& notification,
                                                           bool checkRestrictTime) {
  if (checkRestrictTime && !CheckRestrictTime(notification)) return;
  _platform->ScheduleNotification(notification);
  // This also records ids that the service chose, so that NewNotificationId() avoids them.
  if (const std::optional<int> id = notification->Id()) _usedIds.insert(*id);
  SDKLog::Debug("Scheduled notification with \"{}\" id.\nDelivery time: {}\nDelayed: {}", notification->Id(),
                notification->DeliveryTime(), notification->Delayed());
}

// False when the notification is to be given up. When it is true the delivery time may have been
// changed, and another entry may have been cancelled to make room, so a caller must not be
// iterating over the queue.
bool MobileLocalNotificationPlatform::CheckRestrictTime(const GameNotificationPtr& notification) {
  const std::optional<DateTime> deliveryTime = notification->DeliveryTime();
  // Without a time it goes out now, and the quiet hours are not applied.
  if (!deliveryTime) return true;
  const NotificationPeriodTime& period = GetSettings().notificationPeriodTime;
  TimeSpan remaining;
  if (!period.IsInsideRestrictTime(*deliveryTime, remaining)) return true;

  const std::optional<int> id = notification->Id();
  // A negative priority means that a later time is no use, so it is given up and not moved.
  if (notification->Priority() < 0) {
    if (id) CancelNotification(*id);
    SDKLog::Info("Skipped notification with \"{}\" id because this notification is not deferrable.", id);
    return false;
  }

  // The lowest priority is sought over the whole queue, delayed or not. The comparison is strict,
  // so the first of several equals is taken.
  GameNotificationPtr lowest;
  int lowestPriority = 100000;
  int delayedCount = 0;
  for (const PendingNotification& entry : _pendingNotifications) {
    if (entry.Notification->Priority() < lowestPriority) {
      lowest = entry.Notification;
      lowestPriority = lowest->Priority();
    }
    if (entry.Notification->Delayed()) ++delayedCount;
  }
  // Say maxQueueCount is 2, two entries are delayed and the lowest priority is 1. A notification
  // of priority 3 pushes that entry out; one of priority 1 is turned away, since a tie favours
  // what is queued already. With an empty queue and a limit of 0 there is no entry to push out,
  // hence the test for null.
  if (delayedCount >= period.maxQueueCount) {
    if (!lowest || lowestPriority >= notification->Priority()) {
      if (id) CancelNotification(*id);
      SDKLog::Info("Skipped notification with \"{}\" id because max queue count has been reached.", id);
      return false;
    }
    const std::optional<int> removedId = lowest->Id();
    if (removedId) CancelNotification(*removedId);
    SDKLog::Info(
        "Removed notification with \"{}\" id from PendingNotifications because higher priority notification "
        "with \"{}\" id is sent.",
        removedId, id);
  }
  // A time of 23:00 with 9 hours remaining and 12 random minutes becomes 08:12 the next day. The
  // random part keeps moved notifications from all arriving at the same moment.
  notification->SetDeliveryTime(*deliveryTime + remaining + period.GetAddRandomMinutes());
  // Counts against maxQueueCount in later checks, and lets OnForegrounding() recognize a moved
  // notification.
  notification->SetDelayed(true);
  return true;
}

// ---- Background and foreground

void MobileLocalNotificationPlatform::CheckAndSaveNotifications() {
  // The order is fixed: drop what is too near, apply the quiet hours, number the badges, schedule,
  // take the badges off, save. Moved times have to be final before the badges are numbered by
  // time.
  std::vector<PendingNotification>& queue = _pendingNotifications;
  if (ModeHas(OperatingMode::Queue)) {
    const DateTime now = Time::LocalNow();
    // A time already past gives a negative difference and goes as well. Entries that the phone
    // already has stay, however near.
    std::erase_if(queue, [now](const PendingNotification& entry) {
      const std::optional<DateTime> time = entry.Notification->DeliveryTime();
      return !entry.Notification->Scheduled() && time && *time - now < MinimumNotificationTime;
    });

    // A check may cancel other entries, so the pass walks a copy, from the last to the first, and skips
    // what has gone meanwhile. A call that the phone fails gives up that one notification, and the pass, the
    // scheduling and the save go on: what the file does not hold is lost at the next foregrounding.
    std::vector<GameNotificationPtr> notifications;
    notifications.reserve(queue.size());
    for (const PendingNotification& entry : queue) notifications.push_back(entry.Notification);
    for (auto it = notifications.rbegin(); it != notifications.rend(); ++it) {
      if (!IsQueued(*it)) continue;
      // Stays false when the check throws, so a failed notification leaves the queue just like a
      // refused one.
      bool keep = false;
      try {
        keep = CheckRestrictTime(*it);
      } catch (const PhoneError& error) {
        LogPhoneFailure(**it, error);
      }
      if (!keep) RemoveFromQueue(*it);
    }

    // Numbers are given only when no entry brings a badge of its own.
    const bool badged =
        GetSettings().autoBadging && std::ranges::none_of(queue, [](const PendingNotification& entry) {
          return entry.Notification->BadgeNumber().has_value();
        });
    if (badged) {
      // Earliest first, entries without a time last. Two without a time compare as equal, which a
      // sort needs, and keep their order.
      std::ranges::stable_sort(queue, [](const PendingNotification& a, const PendingNotification& b) {
        const auto first = a.Notification->DeliveryTime();
        const auto second = b.Notification->DeliveryTime();
        if (!first || !second) return first.has_value() && !second.has_value();
        return *first < *second;
      });
      // For entries at 10:00, 12:00 and 15:00, of which the second is already scheduled, the first
      // gets 1 and the third gets 2.
      int badge = 1;
      for (const PendingNotification& entry : queue) {
        if (entry.Notification->DeliveryTime() && !entry.Notification->Scheduled()) {
          entry.Notification->SetBadgeNumber(badge++);
        }
      }
    }
    if (IsEnabled()) {
      // With false, ScheduleNotification() leaves the queue alone, so the iterator stays valid.
      for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
        if (it->Notification->Scheduled()) continue;
        // Left unscheduled, it is not saved either.
        try {
          ScheduleNotification(it->Notification, false);
        } catch (const PhoneError& error) {
          LogPhoneFailure(*it->Notification, error);
        }
      }
    }
    // The numbers are for the phone's copies alone. Left in place, they would look like badges of
    // the entries' own and stop the numbering next time.
    if (badged) {
      for (const PendingNotification& entry : queue) {
        if (entry.Notification->DeliveryTime()) entry.Notification->SetBadgeNumber(std::nullopt);
      }
    }
  }

  std::vector<PendingNotification> toSave;
  const bool clears = ModeHas(OperatingMode::ClearOnForegrounding);
  const bool reschedules = ModeHas(OperatingMode::RescheduleAfterClearing);
  // When the phone is cleared and nothing is rescheduled, OnForegrounding() ignores what was
  // saved, so the list stays empty.
  if (!clears || reschedules) {
    for (const PendingNotification& entry : queue) {
      // While enabled, an entry that is still unscheduled never reached the phone. While disabled,
      // all are unsent by intent and are kept.
      if (IsEnabled() && !entry.Notification->Scheduled()) continue;
      // After clearing, just these would be scheduled again, so the rest is not worth saving.
      if (clears && !(entry.Reschedule && entry.Notification->DeliveryTime())) continue;
      toSave.push_back(entry);
    }
  }
  // Written even when empty, so that entries of an earlier save do not come back.
  _serializer->Serialize(toSave);
  SDKLog::Info("{} notification(s) saved to disk.", toSave.size());
}

void MobileLocalNotificationPlatform::OnForegrounding() {
  SDKLog::Info("OnForegrounding PendingNotification Count: {}", _pendingNotifications.size());
  // What is worth keeping was saved when the app left; the rest of this function builds the queue
  // anew from that.
  _pendingNotifications.clear();
  GoOnPast("DismissAllNotifications", [this] { DismissAllNotifications(); });
  _platform->OnForeground();

  const std::optional<GameNotifications> loaded = _serializer->Deserialize(*_platform);
  const DateTime now = Time::LocalNow();
  // An entry whose time has come, or that has none, is not taken back.
  const auto isFuture = [now](const GameNotificationPtr& notification) {
    return notification->DeliveryTime() && *notification->DeliveryTime() > now;
  };
  if (ModeHas(OperatingMode::ClearOnForegrounding)) {
    // Has to come before the loop, or it would cancel what the loop has just scheduled again.
    GoOnPast("CancelAllScheduledNotifications", [this] {
      _platform->CancelAllScheduledNotifications();
      SDKLog::Info("Canceled all scheduled notifications.");
    });
    if (!loaded || !ModeHas(OperatingMode::RescheduleAfterClearing)) return;
    const NotificationPeriodTime& period = GetSettings().notificationPeriodTime;
    for (const GameNotificationPtr& notification : *loaded) {
      if (!isFuture(notification)) continue;
      // A moved notification is given up when the app returns within the added hours: it is simply
      // not put back in the queue.
      if (notification->Delayed() && period.IsInsideAddMaxHours()) {
        SDKLog::Info(
            "Canceled notification with \"{}\" id.\nBecause the delivery time: {} between "
            "NotificationEndTime and NotificationAddTime.",
            notification->Id(), notification->DeliveryTime());
      } else if (IsEnabled()) {
        // Caught inside the loop, so that one refusal does not cost the remaining entries. In
        // Queue mode this call just queues the notification, and the phone gets it when the app
        // next loses focus.
        try {
          if (PendingNotification* entry = CheckAndScheduleNotification(notification))
            entry->Reschedule = true;
        } catch (const PhoneError& error) {
          SDKLog::Error({"Gave up notification with \"{}\" id. Exception : {}", "OnForegrounding"},
                        notification->Id(), error.what());
          continue;
        }
        SDKLog::Info("Rescheduled notification with \"{}\" id.\nDelivery time: {}\nDelayed: {}",
                     notification->Id(), notification->DeliveryTime(), notification->Delayed());
      } else {
        // Disabled, so the phone is left out. The entry waits in the queue, marked so that the
        // next save in this mode keeps it.
        _pendingNotifications.emplace_back(notification).Reschedule = true;
        SDKLog::Info(
            "Added notification with \"{}\" id to PendingNotifications.\nDelivery time: {}\nDelayed: {}",
            notification->Id(), notification->DeliveryTime(), notification->Delayed());
      }
    }
  } else if (loaded) {
    // Nothing was cancelled in this mode, so the queue is refilled without another call to the
    // phone.
    for (const GameNotificationPtr& notification : *loaded) {
      if (isFuture(notification)) _pendingNotifications.emplace_back(notification);
    }
  }
}

void MobileLocalNotificationPlatform::OnApplicationFocus(bool hasFocus) {
  if (!_platform || !IsInitialized()) return;
  // A second OnForegrounding() in a row would replace the queue with the older saved one and lose
  // what was added since.
  if (hasFocus == _inForeground) {
    Log::Warning("OnApplicationFocus : {} - is already called!", hasFocus ? "True" : "False");
    return;
  }
  _inForeground = hasFocus;
  if (hasFocus) {
    OnForegrounding();
  } else {
    _platform->OnBackground();
    CheckAndSaveNotifications();
  }
}

void MobileLocalNotificationPlatform::OnIsEnabledChanged(bool isEnabled) {
  LocalNotificationPlatformBase::OnIsEnabledChanged(isEnabled);
  // Before the start there is nothing in the phone to change yet.
  if (_platform && IsInitialized()) {
    if (isEnabled) {
      // The save comes first, because OnForegrounding() empties the queue. It carries over the
      // entries gathered while notifications were disabled.
      CheckAndSaveNotifications();
      OnForegrounding();
    } else {
      // Only the phone is cleared. The queue stays, and is there when notifications are enabled
      // again.
      _platform->CancelAllScheduledNotifications();
      _platform->DismissAllDisplayedNotifications();
      SDKLog::Info(
          "Canceled scheduled and dismissed displayed notifications because notification is disabled.");
    }
  }
  SDKLog::Info("Changed notification IsEnabled to \"{}\".", isEnabled);
}

// ---- While the app runs

Routine MobileLocalNotificationPlatform::UpdateCycle() {
  // Never ends by itself; the first pass comes before the first wait.
  for (;;) {
    ExpireQueuedNotifications();
    co_await WaitForSeconds(1);
  }
}

void MobileLocalNotificationPlatform::ExpireQueuedNotifications() {
  // Outside Queue mode past entries stay until they are delivered or the queue is rebuilt.
  if (_pendingNotifications.empty() || !ModeHas(OperatingMode::Queue)) return;
  const DateTime now = Time::LocalNow();
  // Going backwards, an erased entry does not shift those still to be visited. The decrement is
  // inside the test because the index is unsigned: a size of 3 visits 2, 1 and 0.
  for (size_t index = _pendingNotifications.size(); index-- > 0;) {
    // A handler may have changed the queue.
    if (index >= _pendingNotifications.size()) continue;
    const std::optional<DateTime> time = _pendingNotifications[index].Notification->DeliveryTime();
    if (!time || *time >= now) continue;
    // Copied and erased before the events, so a handler no longer finds the entry in the queue and
    // may change the queue freely.
    const PendingNotification entry = _pendingNotifications[index];
    _pendingNotifications.erase(_pendingNotifications.begin() + static_cast<ptrdiff_t>(index));
    SDKLog::Info("Removed notification with {} id from PendingNotifications.", entry.Notification->Id());
    // Both events tell of the same expiry, one with the queue entry and one with its plain record.
    LocalNotificationExpired.Raise(entry);
    OnLocalNotificationExpired.Raise(PendingNotificationToNotificationInfo(entry));
  }
}

void MobileLocalNotificationPlatform::OnNotificationReceived(const GameNotificationPtr& delivered) {
  // Deliveries in the background leave the queue alone.
  if (!_inForeground) return;
  // Matched by id, since the delivered notification is a new object and not the one in the queue.
  const auto found = std::ranges::find_if(
      _pendingNotifications, [&](const PendingNotification& entry) { return HasId(entry, delivered->Id()); });
  if (found != _pendingNotifications.end()) {
    // A copy, because a handler may change the queue and make the iterator invalid. For the same
    // reason RemoveFromQueue() searches again, and it does nothing if the entry has gone.
    const PendingNotification entry = *found;
    LocalNotificationDelivered.Raise(entry);
    OnLocalNotificationDelivered.Raise(PendingNotificationToNotificationInfo(entry));
    RemoveFromQueue(entry.Notification);
  }
  SDKLog::Info("Received notification with \"{}\" id.", delivered->Id());
}

// Compares the objects and not their ids, since an entry may have no id.
bool MobileLocalNotificationPlatform::IsQueued(const GameNotificationPtr& notification) const {
  return std::ranges::any_of(_pendingNotifications, [&](const PendingNotification& entry) {
    return entry.Notification == notification;
  });
}

void MobileLocalNotificationPlatform::RemoveFromQueue(const GameNotificationPtr& notification) {
  const auto found = std::ranges::find_if(_pendingNotifications, [&](const PendingNotification& entry) {
    return entry.Notification == notification;
  });
  if (found != _pendingNotifications.end()) _pendingNotifications.erase(found);
}

// After this CheckInitialized() fails and OnApplicationFocus() returns at once, as both test the
// platform. The queue and the serializer stay until Initialize() runs again, which clears the one
// and keeps the other.
void MobileLocalNotificationPlatform::OnDestroy() {
  if (_platform) {
    _platform->NotificationReceived.RemoveAll(this);
    _platform.reset();
  }
  // Lets the first gain of focus after another Initialize() count as a change.
  _inForeground = false;
}

}  // namespace vantorel::sdk
