/*
 * Checks the notification manager together with its local and push platforms, and the quiet hours
 * during which nothing should be delivered. The test platforms hand their own address to the
 * fixture, so a test can change the phone's answers and read what arrived. The local platform
 * holds the permission, and push is authorised only after it has been granted. The quiet hours are
 * also tested without the SDK, as plain calculations on a period and a time.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/waits.h"
#include "sdk/core/notifications/dummy_notification_platforms.h"
#include "sdk/core/notifications/notification_manager.h"
#include "sdk/core/notifications/notification_remote_configs.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::ElementsAre;

// Writes its address into the fixture's pointer on construction. After a restart the pointer
// therefore leads to the new platform, and an address copied earlier must not be used.
struct Local : DummyLocalNotificationPlatform {
  Local(SdkContext& context, Local*& self) : DummyLocalNotificationPlatform(context) { self = this; }
  Routine RequestPermission() override {
    // Plays the dialog that stays open for a second, so tests wait a little longer than that for
    // the answer.
    co_await WaitForSeconds(1);
    permission = answer;
  }
  PermissionStatus GetPermissionStatus() override { return permission; }
  int SendNotification(const std::string&, const std::string&, DateTime deliveryTime, const std::string&,
                       const NotificationOptions&) override {
    lastDeliveryTime = deliveryTime;
    return 7;
  }

  // What the phone reports now, while the next field is what the dialog will turn it into.
  PermissionStatus permission = PermissionStatus::NotDetermined;
  PermissionStatus answer = PermissionStatus::Denied;
  DateTime lastDeliveryTime;
};

// Makes MessageReceived callable from outside, so a test can deliver a push message itself.
struct Push : DummyRemoteNotificationPlatform {
  Push(SdkContext& context, Push*& self) : DummyRemoteNotificationPlatform(context) { self = this; }
  using RemoteNotificationPlatformBase::MessageReceived;
};

class NotificationsTest : public test::SdkTest {
 protected:
  NotificationsTest() {
    Install<LocalNotificationPlatformBase, Local>(ModuleType::LocalNotification, "Local", local);
    Install<RemoteNotificationPlatformBase, Push>(ModuleType::RemoteNotification, "Push", push);
  }
  static NotificationManager& Notifications() { return *ZividiruvAVE::GetNotificationManager(); }

  Local* local = nullptr;
  Push* push = nullptr;
};

TEST_F(NotificationsTest, TheSwitchStartsOnAndReachesBothPlatformsAlsoAfterARestart) {
  StartSdk();
  EXPECT_TRUE(Notifications().IsEnabled() && local->IsEnabled() && push->IsEnabled());
  Notifications().SetEnabled(false);
  EXPECT_FALSE(local->IsEnabled() || push->IsEnabled());
  RestartSdk();
  // Read from the new manager and the new platforms, so the switch must have been saved.
  EXPECT_FALSE(Notifications().IsEnabled() || local->IsEnabled() || push->IsEnabled());
}

TEST_F(NotificationsTest, PushIsAuthorisedOnlyOnceThePhoneHasAgreed) {
  // Makes the start itself ask for permission; the listener is added while that dialog is still
  // open and hears its Denied.
  GetSettings().isAutoRequestNotificationPermission = true;
  StartSdk();
  std::vector<PermissionStatus> answers;
  Notifications().OnPermissionChanged.Add([&](PermissionStatus status) { answers.push_back(status); });
  Wait(1.1);
  EXPECT_FALSE(push->IsAuthorized());

  local->answer = PermissionStatus::Authorized;
  Notifications().RequestPermission();
  Wait(1.1);
  EXPECT_TRUE(push->IsAuthorized());
  EXPECT_THAT(answers, ElementsAre(PermissionStatus::Denied, PermissionStatus::Authorized));
}

TEST_F(NotificationsTest, AnEarlierPermissionAuthorisesPushWithoutAsking) {
  CreateSdk();
  // Set between creation and the first step, so the SDK finds the permission already granted when
  // it looks.
  local->permission = PermissionStatus::Authorized;
  Wait(2);
  EXPECT_TRUE(push->IsAuthorized());
  // Had the dialog been shown, it would have set its prepared answer, Denied, after one second,
  // well within the wait.
  EXPECT_EQ(local->permission, PermissionStatus::Authorized);
}

TEST_F(NotificationsTest, ADelayCountsFromLocalTimeAndAPushMessageIsKept) {
  clock.SetUtcOffset(TimeSpan::FromHours(2));
  StartSdk();
  EXPECT_EQ(Notifications().SendNotification("Title", "Body", 90, ""), 7);
  // Delivery times are in local time: two hours of offset and the delay of 90 seconds make 7290
  // seconds ahead of UTC.
  EXPECT_EQ(local->lastDeliveryTime - Time::UtcNow(), TimeSpan::FromSeconds(2 * 3600 + 90));

  PushData heard;
  Notifications().OnMessageReceived.Add([&](const PushData& data) { heard = data; });
  push->MessageReceived({{"gift", "5"}});
  EXPECT_EQ(heard.at("gift"), "5");
  EXPECT_EQ(Notifications().RemotePushData(), heard);
}

TEST_F(NotificationsTest, RemoteKeysDefaultToTheSettingsAndReplaceThemAfterLoading) {
  GetSettings().notificationPeriodTime = {"2200", "0700", 1.5f, 9};
  StartSdk();
  // Set after the start, which has filled the keys from the settings, and before loading ends,
  // which copies them back. The key replaces the second field, the end of the quiet hours; the
  // other three fields keep their values.
  NotificationRemoteConfigs::NotificationStartTime = "0930";
  FinishLoading();
  const NotificationPeriodTime& period = ZividiruvAVE::GetSettings()->notificationPeriodTime;
  EXPECT_THAT(period, testing::FieldsAre("2200", "0930", 1.5f, 9));
}

TEST(QuietHoursTest, TellWhetherATimeIsInsideAndHowLongTheyLast) {
  struct Case {
    const char *begin, *end, *time;
    // Negative for outside.
    int secondsLeft;
  };
  // Within one day both ends count as inside: at 0800 there are 0 seconds left. Overnight, 2200 to
  // 0800 leaves nine hours at 23:00 and six at 02:00, but 08:00 is already outside. Equal ends
  // cover a single moment. Spaces around a time are accepted, while a colon, a sign, a missing
  // time, hour 24 or minute 60 makes the whole period count as never inside.
  const Case cases[] = {
      {"0100", "0800", "00:59:00", -1},       {"0100", "0800", "01:00:00", 7 * 3600},
      {"0100", "0800", "07:59:59", 1},        {"0100", "0800", "08:00:00", 0},
      {"0100", "0800", "08:00:01", -1},       {"2200", " 0800 ", "23:00:00", 9 * 3600},
      {"2200", "0800", "02:00:00", 6 * 3600}, {"2200", "0800", "08:00:00", -1},
      {"2200", "0800", "21:59:59", -1},       {"0300", "0300", "03:00:00", 0},
      {"0300", "0300", "03:00:01", -1},       {"01:00", "0800", "04:00:00", -1},
      {"0100", "", "04:00:00", -1},           {"0100", "2400", "04:00:00", -1},
      {"0160", "0800", "04:00:00", -1},       {"+100", "0800", "04:00:00", -1},
  };
  for (const Case& c : cases) {
    TimeSpan left;
    const NotificationPeriodTime period{c.begin, c.end};
    // On this date an overnight period ends in the next year, so the remaining time is also
    // checked across that change.
    const bool inside =
        period.IsInsideRestrictTime(*DateTime::Parse(std::string("2025-12-31 ") + c.time), left);
    EXPECT_EQ(inside ? left.TotalSeconds() : -1, c.secondsLeft)
        << c.begin << '-' << c.end << " at " << c.time;
  }
}

TEST_F(NotificationsTest, TheWindowAfterTheQuietHoursHoldsEveryRandomDelay) {
  const NotificationPeriodTime period;
  const DateTime quietEnd(2025, 6, 2, 8);
  // The window starts when the quiet hours end, at 08:00, and lasts two hours with both ends
  // included: 7200 seconds is inside and 7201 is not.
  for (const auto& [seconds, inside] : {std::pair(-1, false), {0, true}, {7200, true}, {7201, false}}) {
    clock.SetUtcNow(quietEnd + TimeSpan::FromSeconds(seconds));
    EXPECT_EQ(period.IsInsideAddMaxHours(), inside) << seconds;
  }
  TimeSpan longest;
  for (int i = 0; i < 200; ++i) {
    const TimeSpan delay = period.GetAddRandomMinutes();
    EXPECT_EQ(delay.ticks % TimeSpan::TicksPerSecond, 0);
    longest = std::max(longest, delay);
  }
  // The upper limit keeps a delayed notification within the window above. The lower one shows that
  // the draws use the whole range; with even draws, 200 of them all staying at 6000 or below is
  // practically impossible.
  EXPECT_THAT(longest.TotalSeconds(), testing::AllOf(testing::Gt(6000), testing::Le(7200)));
  // Whether a delay is drawn depends on the time of day, so drawing one leaves the game's sequence alone.
  Random::Seed(5);
  const float next = Random::Value();
  // The same seed gives the same next value, so a different one after the call would mean that the
  // delay had used up a draw.
  Random::Seed(5);
  period.GetAddRandomMinutes();
  EXPECT_EQ(Random::Value(), next);
}

}  // namespace
}  // namespace vantorel::sdk
