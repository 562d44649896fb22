#include "sdk/modules/local_notification/mobile_local_notification_platform.h"

#include <set>

#include <gmock/gmock.h>

#include "desktop/local_notification/desktop_notification_service.h"
#include "engine/core/time.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "sdk/core/notifications/notification_manager.h"
#include "sdk/core/save/save_manager.h"
#include "sdk/modules/local_notification/notification_info_json.h"
#include "support/sdk/sdk_test.h"
#include "support/ui/ui_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

class LocalNotificationTest : public test::WithUi<test::SdkTest> {
 protected:
  LocalNotificationTest() {
    Install<LocalNotificationPlatformBase, MobileLocalNotificationPlatform>(
        ModuleType::LocalNotification, "MobileLocalNotification", *service);
    // Before the phone had to ask, so that notifications show.
    phone.facts.ApiLevel = 32;
  }

  // Starts at that local time of 2 June 2025; UTC is two hours behind.
  void StartAt(int hour, int minute = 0) {
    clock.SetUtcOffset(TimeSpan::FromHours(2));
    clock.SetUtcNow(DateTime(2025, 6, 2, hour, minute) - TimeSpan::FromHours(2));
    Launch();
  }

  // A launch of the app after the last one was ended, with a fresh stand-in on the same files.
  void Launch() {
    Relaunch();
    service.emplace(journal, phone);
    StartSdk();
    FinishLoading();
    Step();
  }

  void Background() {
    runtime->SetInBackground(true);
    Step();
  }
  void Foreground() {
    runtime->SetInBackground(false);
    Step();
  }

  static NotificationManager& Notifications() { return *ZividiruvAVE::GetNotificationManager(); }
  static DateTime Today(int hour, int minute = 0) { return {2025, 6, 2, hour, minute}; }
  static DateTime Tomorrow(int hour, int minute = 0) { return {2025, 6, 3, hour, minute}; }
  static int Send(DateTime time, NotificationOptions options = {}, const std::string& data = "") {
    return Notifications().SendNotification("Title", "Body", time, data, options);
  }

  std::vector<int> ScheduledIds() {
    std::vector<int> ids;
    for (const ReceivedNotification& scheduled : service->Scheduled()) ids.push_back(scheduled.id);
    return ids;
  }
  const ReceivedNotification* Scheduled(int id) {
    scheduledCopy = service->Scheduled();
    for (const ReceivedNotification& scheduled : scheduledCopy) {
      if (scheduled.id == id) return &scheduled;
    }
    return nullptr;
  }
  std::string SavedQueue() const {
    return ReadFile(DataFolder::Path() / MobileLocalNotificationPlatform::DefaultFilename).value_or("none");
  }
  static std::filesystem::path ServiceFile() {
    return DataFolder::Path() / desktop::DesktopNotificationService::FileName;
  }

  // From now on the phone fails the n-th call of that name, counting from 1, and no other call.
  void FailOnly(const std::string& call, int n) {
    FailNone();
    journal.OnRecorded.Add(this, [this, call, n, seen = 0](const Json& entry) mutable {
      const bool fails = entry.at("call") == call && ++seen == n;
      phone.facts.FailingCalls = fails ? std::vector{call} : std::vector<std::string>{};
    });
  }
  void FailNone() {
    journal.OnRecorded.RemoveAll(this);
    phone.facts.FailingCalls.clear();
  }

  std::optional<desktop::DesktopNotificationService> service{std::in_place, journal, phone};
  std::vector<ReceivedNotification> scheduledCopy;
};

TEST_F(LocalNotificationTest, ANotificationGoesThroughTheBackgroundQuietHoursARestartAndDelivery) {
  StartAt(23);
  const int id = Send(Tomorrow(3), {.reschedule = true}, "gift");
  ASSERT_GE(id, 0);
  // Queued while the app is in the foreground.
  EXPECT_THAT(ScheduledIds(), IsEmpty());

  Background();
  ASSERT_THAT(ScheduledIds(), ElementsAre(id));
  const PhoneNotification moved = Scheduled(id)->notification;
  EXPECT_GE(moved.fireTime, Tomorrow(8));
  EXPECT_LE(moved.fireTime, Tomorrow(10));
  EXPECT_EQ(moved.number, 1);
  EXPECT_EQ(moved.intentData, "gift");
  EXPECT_EQ(Scheduled(id)->channel, "game_channel0");
  EXPECT_EQ(SavedQueue()[1], 1);

  // The phone ends the app in the background. The next launch clears the phone and queues it again.
  Launch();
  EXPECT_THAT(ScheduledIds(), IsEmpty());
  Background();
  ASSERT_THAT(ScheduledIds(), ElementsAre(id));
  EXPECT_EQ(Scheduled(id)->notification.fireTime, moved.fireTime);

  clock.Advance(moved.fireTime - Time::LocalNow() + TimeSpan::FromSeconds(1));
  Step();
  EXPECT_THAT(ScheduledIds(), IsEmpty());
  ASSERT_EQ(service->Displayed().size(), 1u);
  EXPECT_FALSE(Notifications().IsAppOpenedUsingNotification());

  ASSERT_TRUE(service->Open(id));
  Step();
  EXPECT_FALSE(runtime->IsInBackground());
  EXPECT_EQ(Notifications().GetOpenedNotificationData(), "gift");
  const std::optional<NotificationInfo> opened = Notifications().GetLastNotificationInfo();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->Id, id);
  EXPECT_EQ(opened->DeliveryTime, moved.fireTime);
  EXPECT_TRUE(service->Displayed().empty());
}

TEST_F(LocalNotificationTest, WhileSwitchedOffNothingReachesThePhoneAndSwitchingOnSchedulesWhatWaits) {
  StartAt(12);
  const int early = Notifications().SendNotification("", "", 60, "");
  Background();
  Foreground();
  Notifications().SetEnabled(false);
  EXPECT_THAT(ScheduledIds(), IsEmpty());

  const int waiting = Notifications().SendNotification("", "", 600, "", {.reschedule = true});
  Background();
  EXPECT_THAT(ScheduledIds(), IsEmpty());
  // Kept for later, although it was never scheduled.
  EXPECT_EQ(SavedQueue()[1], 1);
  Foreground();

  // Switching on saves and comes back, as a trip to the background would; it is queued again.
  Notifications().SetEnabled(true);
  EXPECT_THAT(ScheduledIds(), IsEmpty());
  Background();
  EXPECT_THAT(ScheduledIds(), ElementsAre(waiting));
  EXPECT_NE(early, waiting);
}

TEST_F(LocalNotificationTest, CallsOutOfTurnOnlyWarn) {
  GetSettings().LogLevel = LogLevel::Warning;
  CreateSdk();
  EXPECT_EQ(Notifications().SendNotification("", "", 60, ""), -1);
  Notifications().CancelNotification(3);
  EXPECT_EQ(log.Count("Must call Initialize() first."), 2);
  EXPECT_THAT(calls.Calls("local_notifications"), IsEmpty());

  Step(10);
  const size_t callCount = calls.Calls("local_notifications").size();
  Notifications().OnApplicationFocus(true, false);
  EXPECT_TRUE(log.Contains("OnApplicationFocus : True - is already called!"));
  EXPECT_EQ(calls.Calls("local_notifications").size(), callCount);
}

TEST_F(LocalNotificationTest, WithoutAQueueItSchedulesAtOnceAndTheAppHearsOfTheDelivery) {
  GetSettings().notificationMode = OperatingMode::NoQueue;
  StartAt(12);
  std::vector<NotificationInfo> delivered;
  std::vector<NotificationInfo> expired;
  Notifications().OnLocalNotificationDelivered.Add(
      [&](const NotificationInfo& info) { delivered.push_back(info); });
  Notifications().OnLocalNotificationExpired.Add(
      [&](const NotificationInfo& info) { expired.push_back(info); });

  const int first = Notifications().SendNotification("Hi", "Come back", 10, "one");
  const int second = Notifications().SendNotification("Hi", "Again", 20, "two");
  EXPECT_THAT(ScheduledIds(), ElementsAre(first, second));
  Wait(11);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].Id, first);
  EXPECT_EQ(delivered[0].Data, "one");
  EXPECT_TRUE(delivered[0].Scheduled);

  Notifications().CancelNotification(second);
  Wait(20);
  EXPECT_EQ(delivered.size(), 1u);
  EXPECT_THAT(expired, IsEmpty());
}

TEST_F(LocalNotificationTest, QueueAndClearSchedulesOnLeavingAndClearsOnReturning) {
  GetSettings().notificationMode = OperatingMode::QueueAndClear;
  StartAt(12);
  std::vector<std::optional<int>> expired;
  Notifications().OnLocalNotificationExpired.Add(
      [&](const NotificationInfo& info) { expired.push_back(info.Id); });

  const int later = Notifications().SendNotification("", "", 600, "");
  const int soon = Notifications().SendNotification("", "", 1.9, "");
  EXPECT_NE(later, soon);
  EXPECT_THAT(ScheduledIds(), IsEmpty());
  Background();
  // The one due in less than two seconds is dropped; nothing is kept for rescheduling.
  EXPECT_THAT(ScheduledIds(), ElementsAre(later));
  EXPECT_EQ(SavedQueue(), std::string("\2\0\0\0\0", 5));

  Foreground();
  EXPECT_THAT(ScheduledIds(), IsEmpty());
  const int queued = Notifications().SendNotification("", "", 3, "");
  Wait(4);
  EXPECT_THAT(expired, ElementsAre(queued));
  EXPECT_THAT(ScheduledIds(), IsEmpty());
}

TEST_F(LocalNotificationTest, TheQuietHoursDelayWhatMayWaitAndCutTheRestByPriority) {
  // At send time without a queue, and when leaving with one; at most two delayed.
  GetSettings().notificationPeriodTime.maxQueueCount = 2;
  GetSettings().notificationMode = OperatingMode::NoQueue;
  StartAt(23);
  const int a = Send(Tomorrow(2), {.priority = 5});
  const int b = Send(Tomorrow(3), {.priority = 5});
  EXPECT_EQ(Send(Tomorrow(4), {.priority = 5}), -1);
  const int d = Send(Tomorrow(5), {.priority = 6});
  EXPECT_EQ(Send(Tomorrow(2, 30), {.priority = -1}), -1);
  const int daytime = Send(Tomorrow(12), {.priority = -1});
  EXPECT_NE(a, -1);
  EXPECT_THAT(ScheduledIds(), ElementsAre(b, d, daytime));
  EXPECT_GE(Scheduled(d)->notification.fireTime, Tomorrow(8));
  EXPECT_EQ(Scheduled(daytime)->notification.fireTime, Tomorrow(12));

  // Each check may cancel an entry that the pass has still to reach.
  Launch();
  ZividiruvAVE::GetSettings()->notificationMode = OperatingMode::Queue;
  ZividiruvAVE::GetSettings()->notificationPeriodTime.maxQueueCount = 1;
  Notifications().CancelAllNotification();
  const int low = Send(Tomorrow(2), {.priority = 1});
  const int middle = Send(Tomorrow(3), {.priority = 5});
  const int high = Send(Tomorrow(4), {.priority = 5});
  Background();
  EXPECT_THAT(ScheduledIds(), testing::UnorderedElementsAre(middle, high));
  EXPECT_NE(low, middle);
}

TEST_F(LocalNotificationTest, APhoneCallThatFailsOnTheWayOutCostsOnlyItsOwnNotification) {
  StartAt(12);
  // The queue is scheduled from the last to the first; each of the three fails in turn.
  for (int failing = 1; failing <= 3; ++failing) {
    SCOPED_TRACE(failing);
    Notifications().CancelAllNotification();
    std::vector<int> kept;
    for (const int hour : {13, 14, 15}) kept.push_back(Send(Today(hour), {.reschedule = true}));
    kept.erase(kept.end() - failing);
    FailOnly("SendNotificationWithExplicitID", failing);
    Background();
    EXPECT_THAT(ScheduledIds(), UnorderedElementsAreArray(kept));
    EXPECT_EQ(SavedQueue()[1], 2);
    EXPECT_EQ(log.Count("Gave up notification with"), failing);

    // The return clears the phone and queues again all that was saved.
    FailNone();
    Foreground();
    EXPECT_THAT(ScheduledIds(), IsEmpty());
    Background();
    EXPECT_THAT(ScheduledIds(), UnorderedElementsAreArray(kept));
    Foreground();
  }

  // Cutting the postponed ones to one cancels the lower in the phone; that call fails.
  GetSettings().notificationPeriodTime.maxQueueCount = 1;
  StartAt(23);
  const int low = Send(Tomorrow(2), {.priority = 1, .reschedule = true});
  const int high = Send(Tomorrow(3), {.priority = 5, .reschedule = true});
  const int daytime = Send(Tomorrow(12), {.reschedule = true});
  FailOnly("CancelScheduledNotification", 1);
  Background();
  EXPECT_THAT(ScheduledIds(), UnorderedElementsAre(high, daytime));
  EXPECT_EQ(SavedQueue()[1], 2);
  EXPECT_NE(low, high);
}

TEST_F(LocalNotificationTest, APhoneCallThatFailsOnTheWayBackInKeepsTheSavedQueue) {
  // The first two calls are made once for the whole queue; the last once for each saved notification,
  // when the mode holds nothing back in the foreground.
  const auto clearAndReschedule = static_cast<OperatingMode>(6);
  const struct {
    const char* call;
    OperatingMode mode;
    size_t kept;
  } cases[] = {
      {"CancelAllDisplayedNotifications", OperatingMode::QueueClearAndReschedule, 2},
      {"CancelAllScheduledNotifications", OperatingMode::QueueClearAndReschedule, 2},
      {"SendNotificationWithExplicitID", clearAndReschedule, 1},
  };
  for (const auto& [call, mode, kept] : cases) {
    SCOPED_TRACE(call);
    GetSettings().notificationMode = mode;
    StartAt(12);
    Notifications().CancelAllNotification();
    for (const int hour : {13, 14}) Send(Today(hour), {.reschedule = true});
    Background();
    ASSERT_EQ(SavedQueue()[1], 2);
    FailOnly(call, 1);
    Foreground();
    FailNone();
    EXPECT_EQ(log.Count(fmt::format("{} failed.", call)), 1);
    Background();
    EXPECT_EQ(SavedQueue()[1], static_cast<char>(kept));
    EXPECT_EQ(ScheduledIds().size(), kept);
    Foreground();
    log.Clear();
  }
}

TEST_F(LocalNotificationTest, APostponedNotificationIsDroppedOnAReturnWithinTheAddedHours) {
  // Coming back before the quiet hours end keeps it; from their end on, for `addMaxHours`, it is dropped.
  GetSettings().LogLevel = LogLevel::Info;
  for (const bool insideAddedHours : {false, true}) {
    SCOPED_TRACE(insideAddedHours);
    StartAt(23);
    Notifications().CancelAllNotification();
    const int postponed = Send(Tomorrow(3), {.reschedule = true});
    const int daytime = Send(Tomorrow(12), {.reschedule = true});
    Background();
    ASSERT_NE(Scheduled(postponed), nullptr);
    const DateTime moved = Scheduled(postponed)->notification.fireTime;
    ASSERT_GT(moved, Tomorrow(8));

    clock.Advance((insideAddedHours ? Tomorrow(8) : Tomorrow(7, 59)) - Time::LocalNow());
    Foreground();
    Background();
    if (insideAddedHours) {
      EXPECT_THAT(ScheduledIds(), ElementsAre(daytime));
      EXPECT_TRUE(log.Contains(fmt::format("Canceled notification with \"{}\" id.", postponed)));
    } else {
      ASSERT_THAT(ScheduledIds(), UnorderedElementsAre(postponed, daytime));
      EXPECT_EQ(Scheduled(postponed)->notification.fireTime, moved);
    }
  }
}

TEST_F(LocalNotificationTest, BadgesAreNumberedByDeliveryTimeUnlessOneHasItsOwn) {
  GetSettings().notificationMode = OperatingMode::Queue;
  for (const std::optional<int> ownBadge : {std::optional<int>(), std::optional<int>(9)}) {
    StartAt(7);
    Notifications().CancelAllNotification();
    const int ten = Send(Today(10));
    const int nine = Send(Today(9), {.badgeNumber = ownBadge});
    const int eleven = Send(Today(11));
    Background();
    const std::vector<int> numbers = {Scheduled(nine)->notification.number,
                                      Scheduled(ten)->notification.number,
                                      Scheduled(eleven)->notification.number};
    if (ownBadge) {
      EXPECT_THAT(numbers, ElementsAre(9, -1, -1));
    } else {
      EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
    }
  }
}

TEST_F(LocalNotificationTest, IdsDifferWithinOneTickAndAreNeverNegative) {
  GetSettings().notificationMode = OperatingMode::Queue;
  StartAt(12);
  std::set<int> ids;
  for (int i = 0; i < 200; ++i) {
    const int id = Send(Today(15));
    EXPECT_GE(id, 0);
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 200u);
  Background();
  EXPECT_EQ(service->Scheduled().size(), 200u);

  for (const char* text : {"", "0", "250602120000000000", "999999999999999999"}) {
    const int32_t hash = NotificationTextHash(text);
    EXPECT_EQ(hash, NotificationTextHash(text));
  }
  EXPECT_NE(NotificationTextHash("250602120000000000"), NotificationTextHash("250602120000000001"));
}

TEST_F(LocalNotificationTest, ThePermissionIsAskedForFromAPILevel33AndRefusedForGoodAfterTwoNos) {
  phone.facts.ApiLevel = 34;
  phone.facts.NotificationsEnabled = false;
  StartAt(12);
  std::vector<PermissionStatus> answers;
  Notifications().OnPermissionChanged.Add([&](PermissionStatus status) { answers.push_back(status); });
  EXPECT_EQ(Notifications().GetPermissionStatus(), PermissionStatus::NotDetermined);
  for (int request = 0; request < 3; ++request) {
    Notifications().RequestPermission();
    Step(3);
  }
  EXPECT_THAT(answers,
              ElementsAre(PermissionStatus::Denied, PermissionStatus::Denied, PermissionStatus::Denied));
  // The third request was not shown.
  EXPECT_EQ(calls.Args("local_notifications", "PermissionAnswered").size(), 2u);

  // Not even when the owner later would agree; only the settings switch them on then.
  Launch();
  phone.facts.NotificationsEnabled = true;
  Notifications().RequestPermission();
  Step(3);
  EXPECT_EQ(Notifications().GetPermissionStatus(), PermissionStatus::Denied);

  // A phone that never asked has allowed them since the install; a notification on display needs that.
  std::filesystem::remove(DataFolder::Path() / desktop::DesktopNotificationService::FileName);
  phone.facts.ApiLevel = 32;
  Launch();
  EXPECT_EQ(Notifications().GetPermissionStatus(), PermissionStatus::Authorized);
  phone.facts.NotificationsEnabled = false;
  EXPECT_EQ(Notifications().GetPermissionStatus(), PermissionStatus::Denied);
  Notifications().SendNotification("", "", 5, "");
  Background();
  clock.Advance(TimeSpan::FromSeconds(10));
  Step();
  EXPECT_TRUE(service->Displayed().empty());
}

TEST_F(LocalNotificationTest, TheDefaultChannelIsRegisteredAndOutlastsTheLaunch) {
  StartAt(12);
  Notifications().SubscribeNotificationChannels({{.Id = "news",
                                                  .Name = "News",
                                                  .Style = NotificationStyle::NoSound,
                                                  .Privacy = PrivacyMode::Secret,
                                                  .VibrationPattern = std::vector<int32_t>{100, 200}}});
  Launch();
  const std::vector<PhoneNotificationChannel> channels = service->Channels();
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(channels[0].id, "game_channel0");
  EXPECT_EQ(channels[0].name, "Default Game Channel");
  EXPECT_EQ(channels[0].description, "Generic notifications");
  EXPECT_EQ(channels[0].importance, ChannelImportance::High);
  EXPECT_EQ(channels[1].importance, ChannelImportance::Low);
  EXPECT_EQ(channels[1].lockScreenVisibility, -1);
  EXPECT_EQ(channels[1].vibrationPattern, (std::vector<int64_t>{100, 200}));

  Notifications().UnsubscribeNotificationChannels({{.Id = "news"}});
  EXPECT_EQ(service->Channels().size(), 1u);
}

TEST_F(LocalNotificationTest, ThePhoneWritesWhatChangedOnceAFrameAndAtTheEnd) {
  GetSettings().notificationMode = OperatingMode::NoQueue;
  StartAt(12);
  const std::optional<std::string> before = ReadFile(ServiceFile());
  ASSERT_TRUE(before);
  std::vector<int> sent;
  for (int minutes = 1; minutes <= 3; ++minutes) {
    sent.push_back(Notifications().SendNotification("", "", 60 * minutes, ""));
  }
  // Not once for each of them.
  EXPECT_EQ(ReadFile(ServiceFile()), before);
  Step();
  EXPECT_EQ(ParseJson(ReadFile(ServiceFile()).value_or(""))->at("scheduled").size(), 3u);

  // The last frame's change is kept when the app ends before another frame.
  Notifications().CancelNotification(sent[0]);
  Launch();
  EXPECT_THAT(ScheduledIds(), ElementsAre(sent[1], sent[2]));
}

TEST_F(LocalNotificationTest, WhatGoesToThePhoneOnTheWayOutIsOnDiskBeforeAnotherFrame) {
  StartAt(12);
  const int first = Send(Today(13));
  const int second = Send(Today(14));
  // A phone may end the app in the background at once: no frame, no orderly end.
  runtime->SetInBackground(true);
  const std::optional<Json> state = ParseJson(ReadFile(ServiceFile()).value_or(""));
  ASSERT_TRUE(state);
  std::vector<int> onDisk;
  for (const Json& scheduled : state->at("scheduled")) onDisk.push_back(scheduled.at("id"));
  EXPECT_THAT(onDisk, UnorderedElementsAre(first, second));
}

TEST_F(LocalNotificationTest, APhoneStateThatCannotBeReadIsSetAside) {
  std::filesystem::create_directory(ServiceFile());
  StartAt(12);
  EXPECT_TRUE(log.Contains("It is kept as notification_service.json.damaged"));
  log.Clear();
  // The next launch finds the channel that this one registered anew.
  Background();
  Launch();
  EXPECT_THAT(log.Errors(), IsEmpty());
  EXPECT_EQ(service->Channels().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(ServiceFile().string() + ".damaged"));
}

TEST_F(LocalNotificationTest, TheLastOpeningNotificationIsKeptAsJson) {
  StartAt(12);
  const NotificationInfo info{
      true,  12,  "T", "B",  "",
      "d",   "g", 3,   true, DateTime(2025, 6, 3, 9, 30, 0) + TimeSpan::FromMilliseconds(250),
      false, "s", ""};
  const std::string json = NotificationInfoToJson(info);
  EXPECT_EQ(json,
            R"({"Reschedule":true,"Id":12,"Title":"T","Body":"B","Subtitle":null,"Data":"d","Group":"g",)"
            R"("BadgeNumber":3,"ShouldAutoCancel":true,"DeliveryTime":"2025-06-03T09:30:00.25+02:00",)"
            R"("Scheduled":false,"SmallIcon":"s","LargeIcon":null})");
  EXPECT_EQ(NotificationInfoFromJson(json), info);
  EXPECT_EQ(NotificationInfoToJson(std::nullopt), "null");

  SaveManager::Set(&MobileLocalNotificationPlatformSave::LastNotification, std::optional<std::string>("{"));
  EXPECT_EQ(Notifications().GetLastNotificationInfo(), std::nullopt);
  EXPECT_TRUE(log.Contains("Cannot deserialize saved notification info."));
  log.Clear();
}

TEST_F(LocalNotificationTest, TheDebugConsoleEditsTheRunningQuietHours) {
  StartAt(12);
  PressKey(Key::F1);
  for (const char* option : {"NotificationEndTime", "NotificationStartTime", "NotificationAddTime",
                             "MaxDelayedNotificationCount"}) {
    Tap(std::string("DebugConsole/") + option);
    Type("7");
    PressKey(Key::Enter);
  }
  const NotificationPeriodTime& period = ZividiruvAVE::GetSettings()->notificationPeriodTime;
  EXPECT_EQ(period.endHour, "01007");
  EXPECT_EQ(period.startHour, "08007");
  EXPECT_EQ(period.addMaxHours, 27);
  EXPECT_EQ(period.maxQueueCount, 37);
}

}  // namespace
}  // namespace vantorel::sdk
