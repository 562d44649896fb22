/*
 * Pins how reports reach analytics platforms that start late, using two fakes that write down what
 * they receive. The fixture installs the fakes under the Firebase and Facebook names and then
 * starts the SDK. A test logs through the manager, starts one fake, and compares its list with the
 * expected order. Tests that compare a whole list begin a quiet session first, because a first
 * session adds reports of its own. The last test checks how ad events are turned into parameter
 * lists.
 */
#include "sdk/core/analytics/analytics_manager.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "sdk/core/analytics/analytics_utils.h"
#include "sdk/core/analytics/dummy_analytics_platform.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::test {
namespace {

using namespace sdk;
using testing::ElementsAre;
using testing::IsEmpty;

// Is ready only when the test says so.
class SlowPlatform final : public DummyAnalyticsPlatform {
 public:
  SlowPlatform(SdkContext& context, AnalyticPlatform id) : DummyAnalyticsPlatform(context, id) {}
  using AnalyticsPlatformBase::InitializeFinished;

  std::string UserId() const override { return userId; }
  // Left empty so that starting the SDK doesn't make the platform ready. The test does that
  // through InitializeFinished, which the using-declaration makes public.
  void Initialize(UnifiedConsentStatus) override {}
  void SetUserId(const std::string& id) override { userId = id; }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    // Properties and events share one list, so a test sees their relative order as well as their
    // content.
    got.push_back(name + "=" + value);
  }
  void LogGenericEvent(const std::string& key) override {
    // Throws before anything is recorded, so a poisoned report leaves no entry in the list.
    if (key == "poison") throw std::runtime_error("it broke");
    got.push_back(key);
  }
  void LogGenericEventWithParams(const std::string& key, const AnalyticsParams& parameters) override {
    got.push_back(key + ToText(parameters));
  }
  void LogRewardedAdOpenedEvent(const AdSuccessEvent& event) override { got.push_back(event.AdName); }

  std::string userId;
  std::vector<std::string> got;
};

class AnalyticsManagerTest : public SdkTest {
 protected:
  AnalyticsManagerTest() {
    GetSettings().LogLevel = LogLevel::Info;
    for (const AnalyticPlatform id : {AnalyticPlatform::Firebase, AnalyticPlatform::Facebook}) {
      // The id is captured by value because the factory may run after the loop variable is gone.
      InstallModule(ModuleType::Analytic, NameOf(id))
          .AddFactory<AnalyticsPlatformBase>(
              NameOf(id), [id](SdkContext& context) { return std::make_unique<SlowPlatform>(context, id); });
    }
    StartSdk();
  }

  // A later session in which only the test has reported anything.
  void BeginQuietSession() {
    Relaunch();
    CreateSdk();
    Analytics().Initialize({}, false, {});
  }

  static AnalyticsManager& Analytics() { return *ZividiruvAVE::Analytics(); }
  static SlowPlatform& Get(AnalyticPlatform id) {
    // The cast holds for the two ids whose factories the fixture installs; for another id there is
    // no SlowPlatform to refer to.
    return static_cast<SlowPlatform&>(*Analytics().GetAnalyticsPlatform(id));
  }
  static SlowPlatform& Firebase() { return Get(AnalyticPlatform::Firebase); }
  static SlowPlatform& Facebook() { return Get(AnalyticPlatform::Facebook); }
};

TEST_F(AnalyticsManagerTest, EachPlatformGetsItsReportsOnceAndInOrderWhenItStarts) {
  BeginQuietSession();
  AdSuccessEvent ad;
  ad.AdName = "free_coins";
  Analytics().LogGenericEvent("first");
  // Unlike events, a property set before the platform starts isn't held for it, so "early" appears
  // in neither list.
  Analytics().SetUserProperty("early", "lost");
  Analytics().LogRewardedAdOpened(ad);
  // The held report must keep the values it had when it was logged: the replay still gives
  // "free_coins".
  ad.AdName = "changed afterwards";
  Analytics().LogGenericEventWithParams("level", "Status", LevelStatus::Retry);
  EXPECT_THAT(Firebase().got, IsEmpty());

  Firebase().InitializeFinished();
  // The second call must not replay the held reports again.
  Firebase().InitializeFinished();
  Analytics().SetUserProperty("late", "kept");
  Analytics().LogGenericEvent("last");
  EXPECT_THAT(Firebase().got,
              ElementsAre("first", "free_coins", "level[(Status, Retry)]", "late=kept", "last"));
  EXPECT_THAT(Facebook().got, IsEmpty());

  Facebook().InitializeFinished();
  // Facebook was still waiting when "last" was logged, so that event went straight to Firebase and
  // was held for Facebook. The property "late" reached Firebase alone.
  EXPECT_THAT(Facebook().got, ElementsAre("first", "free_coins", "level[(Status, Retry)]", "last"));
}

TEST_F(AnalyticsManagerTest, TheFirstSessionIsReportedAfterTheReplay) {
  Analytics().LogGenericEvent("cached");
  Firebase().InitializeFinished();

  const auto& got = Firebase().got;
  ASSERT_GE(got.size(), 3u);
  // Looks at the tail because other first-session reports may come before it. The held event must
  // precede the two first-session entries.
  EXPECT_THAT(std::vector(got.end() - 3, got.end()),
              ElementsAre("cached", "FirstSession",
                          "FirstSessionTime=" + std::to_string(engine::Time::UtcNow().UnixSeconds())));
}

TEST_F(AnalyticsManagerTest, ATargetedReportReachesOnlyItsTarget) {
  BeginQuietSession();
  Analytics().LogGenericEvent("for facebook", AnalyticPlatform::Facebook);
  // No platform is installed under this id, so the report must not turn up in the other two.
  Analytics().LogGenericEvent("for nobody", AnalyticPlatform::GameAnalytics);
  Firebase().InitializeFinished();
  Facebook().InitializeFinished();
  // Logged after both have started, so targeting is checked for direct delivery as well as for the
  // replay.
  Analytics().LogGenericEventWithParams("for firebase", AnalyticPlatform::Firebase, {{"On", true}});

  EXPECT_THAT(Facebook().got, ElementsAre("for facebook"));
  EXPECT_THAT(Firebase().got, ElementsAre("for firebase[(On, True)]"));
}

TEST_F(AnalyticsManagerTest, TheCacheIsCappedAndAFailingReportDoesNotStopTheReplay) {
  BeginQuietSession();
  Analytics().LogGenericEvent("poison");
  // With "poison" this makes 8193 reports against a cap of 8192, so the newest, "8192", is
  // dropped. Firebase then throws on "poison" and records "1" to "8191".
  for (int i = 1; i <= 8192; ++i) Analytics().LogGenericEvent(std::to_string(i), AnalyticPlatform::Firebase);
  Firebase().InitializeFinished();

  EXPECT_EQ(Firebase().got.size(), 8191u);
  EXPECT_EQ(Firebase().got.back(), "8191");
  EXPECT_EQ(
      log.Count("Max record count reached at 8192, discarding analytic event for method : LogGenericEvent"),
      1);
  EXPECT_EQ(log.Count("platform:Firebase - method:LogGenericEvent -> it broke"), 1);
}

TEST_F(AnalyticsManagerTest, TheUserIdReachesPlatformsThatHaveNotStarted) {
  Analytics().SetUserId("u1");
  EXPECT_THAT(Analytics().GetUserIdsEachPlatform(),
              ElementsAre(testing::Pair("Firebase", "u1"), testing::Pair("Facebook", "u1")));
}

TEST(AnalyticsUtilsTest, AdEventsKeepTheOrderAndTheTypesOfTheirParameters) {
  // The error code doesn't fit in 32 bits, so a narrower conversion would show in the text.
  const AdErrorEvent error("e", 5'000'000'000, AdType::Rewarded, "origin", "platform", "net", "id", "name");
  EXPECT_EQ(ToText(AnalyticsUtils::CreateAdErrorEventTuple(error)),
            "[(AdErrorCode, 5000000000), (Network, net), (AdType, Rewarded), (AdOrigin, origin), "
            "(InstanceId, id), (InstanceName, name), (Screen, )]");

  const auto success =
      AnalyticsUtils::CreateAdSuccessEventTuple({"s", AdType::Banner, "", std::nullopt, "usd", "platform"});
  ASSERT_EQ(success.size(), 8u);
  // A missing revenue becomes 0.0 and keeps its place, so the later parameters don't shift.
  EXPECT_EQ(success[5], (AnalyticsParam{"Revenue", 0.0}));
}

}  // namespace
}  // namespace vantorel::test
