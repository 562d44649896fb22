#include <gmock/gmock.h>

#include "desktop/firebase/desktop_firebase.h"
#include "desktop/firebase/desktop_messaging.h"
#include "engine/io/network.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/notifications/notification_manager.h"
#include "sdk/modules/firebase_messaging/firebase_remote_notification_platform.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FirebaseMessagingTest : public test::SdkTest {
 protected:
  FirebaseMessagingTest() {
    GetSettings().LogLevel = LogLevel::Info;
    Install<RemoteNotificationPlatformBase, FirebaseRemoteNotificationPlatform>(
        ModuleType::RemoteNotification, "Messaging", firebase, messaging);
  }

  void Start() {
    CreateSdk();
    Notifications().OnTokenReceived.Add([this](const std::string& token) { tokens.push_back(token); });
    Notifications().OnMessageReceived.Add([this](const PushData& data) { messages.push_back(data); });
    Step(10);
  }

  static NotificationManager& Notifications() { return *ZividiruvAVE::GetNotificationManager(); }

  desktop::DesktopFirebase firebase{journal};
  desktop::DesktopMessaging messaging{journal, firebase.knobs};
  std::vector<std::string> tokens;
  std::vector<PushData> messages;
};

TEST_F(FirebaseMessagingTest, AuthorisedTwiceItDeliversEachMessageOnceAndKeepsTheTokenOutOfTheLog) {
  Start();
  ASSERT_TRUE(Notifications().IsRemoteInitialized());
  // The permission was there before Firebase had started; now it is granted again.
  Notifications().RequestPermission();
  Step(5);
  ASSERT_FALSE(tokens.empty());
  EXPECT_EQ(Notifications().RegistrationToken(), tokens.back());

  messaging.Deliver({.Data = {{"a", "1"}, {"b", "2"}}});
  Step(2);
  EXPECT_THAT(messages, ElementsAre(PushData{{"a", "1"}, {"b", "2"}}));
  EXPECT_FALSE(log.Contains("Firebase remote notification received."));

  messaging.RefreshToken("fresh-token");
  messaging.Deliver({.Data = {{"c", "3"}},
                     .Notification = FirebaseNotification{"Hi", "Come back", {{"daily"}}},
                     .From = "sender"});
  Step(2);
  EXPECT_THAT(messages, testing::SizeIs(2));
  EXPECT_EQ(tokens.back(), "fresh-token");
  EXPECT_TRUE(
      log.Contains("Firebase remote notification received.\nNotification\nTitle: Hi\nBody: Come back\n"
                   "Android channel_id: daily\nFrom: sender\nData:\n   c : 3"));
  for (const std::string& token : tokens) {
    EXPECT_FALSE(log.Contains(token));
    // Nor does it reach any service's call, as the journal is written to a file.
    for (const Json& entry : calls.Entries()) EXPECT_THAT(DumpJson(entry), testing::Not(HasSubstr(token)));
  }
}

TEST_F(FirebaseMessagingTest, NoMessageArrivesWhileFirebaseCannotStart) {
  firebase.knobs.FailDependencies = true;
  Start();
  EXPECT_FALSE(Notifications().IsRemoteInitialized());
  messaging.Deliver({.Data = {{"a", "1"}}});
  Step(2);
  EXPECT_THAT(messages, IsEmpty());
  EXPECT_THAT(calls.Calls("firebase_messaging"), IsEmpty());
  log.Clear();
}

TEST_F(FirebaseMessagingTest, EachChannelIsATopicOfItsName) {
  Start();
  Notifications().SubscribeNotificationChannels({{.Id = "daily"}, {.Id = "events"}});
  Step(2);
  EXPECT_THAT(calls.Args("firebase_messaging", "SubscribeAsync"),
              ElementsAre(Json::parse(R"(["daily"])"), Json::parse(R"(["events"])")));
  EXPECT_TRUE(log.Contains("SubscribeAsync_daily completed"));
  EXPECT_TRUE(log.Contains("SubscribeAsync_events completed"));

  Network::SetReachability(NetworkReachability::NotReachable);
  Notifications().UnsubscribeNotificationChannels({{.Id = "daily"}});
  Step(2);
  EXPECT_TRUE(log.Contains("UnsubscribeAsync_daily encounted an error."));
  EXPECT_TRUE(log.Contains("Error.Unavailable: The messaging service cannot be reached."));
  log.Clear();
}

TEST_F(FirebaseMessagingTest, ARefusedConsentSwitchesCollectionOff) {
  Start();
  calls.Clear();
  Notifications().DataSharableChanged({.dataSharable = false});
  EXPECT_THAT(calls.Args("firebase_analytics", "SetAnalyticsCollectionEnabled"),
              ElementsAre(Json::parse("[false]")));
}

}  // namespace
}  // namespace vantorel::sdk
