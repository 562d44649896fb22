/*
 * Tests when managers are started and which later events reach them. Probes with a start time and
 * a delay are added first; the scheduler is then built over pointers to them and begins the SDK's
 * start. After that a test steps frames, changes the network or raises consent results, and reads
 * what the probes recorded. Frame numbers serve as the clock, so the expected values depend on how
 * many frames each step or wait runs.
 */
#include "sdk/core/root/manager_scheduler.h"

#include <deque>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using enum ManagerInitializeTime;
using testing::ElementsAre;

struct Probe : ManagerBase {
  Probe(SdkContext& context, ManagerInitializeTime time, float delay)
      : ManagerBase(context, "Probe", time, delay) {}

  void Initialize(UnifiedConsentStatus, bool, DateTime) override {
    // Keeps a list and not a flag, so a second start would show as a second entry.
    startFrames.push_back(Time::FrameCount());
  }
  void OnDataSharableChanged(UnifiedConsentStatus) override { ++consentChanges; }
  void OnRemoteConfigLoaded() override {}
  void OnApplicationPause(bool, bool fromSdk) override { pausedBySdk = fromSdk; }
  void OnNetworkReachabilityChanged(NetworkReachability, NetworkReachability) override {
    // Counts before it throws, so a delivery that fails is still recorded.
    ++networkChanges;
    if (throws) throw std::runtime_error("probe");
  }

  std::vector<int64_t> startFrames;
  int consentChanges = 0;
  int networkChanges = 0;
  bool pausedBySdk = false;
  bool throws = false;
};

class ManagerSchedulerTest : public test::SdkTest {
 protected:
  struct Host : Component {};

  Probe& Add(ManagerInitializeTime time, float delay = 0) {
    // A deque leaves references valid when it grows at the end. In a vector, adding a second probe
    // could invalidate the reference to the first.
    return probes.emplace_back(context, time, delay);
  }
  void Begin() {
    std::vector<ManagerBase*> managers;
    for (Probe& probe : probes) managers.push_back(&probe);
    scheduler.emplace(context, managers, consent);
    scheduler->SDKInitialize([] {});
  }

  // The order of these members matters: the consent manager needs the context, and the scheduler,
  // being last, is destroyed before the probes it points to.
  SdkContext context{Spawn<Host>(), GetSettings()};
  DataCollectionManager consent{context};
  std::deque<Probe> probes;
  std::optional<ManagerScheduler> scheduler;
};

TEST_F(ManagerSchedulerTest, ADelayCountsFramesOrRealSecondsEvenWhileTheGameStandsStill) {
  // Positive delays are seconds and negative ones are frames, with the fraction dropped: -2.5
  // waits two frames, while 0.5 seconds end at frame 30. The time scale is zero throughout, so
  // scaled seconds would never pass.
  const std::pair<float, int64_t> cases[] = {{0, 0}, {-1, 1}, {-3, 3}, {-2.5f, 2}, {0.5f, 30}};
  for (const auto& [delay, frame] : cases) Add(SDKInitialize, delay);
  Time::SetScale(0);
  Begin();
  Wait(2);
  for (size_t i = 0; i < probes.size(); ++i) EXPECT_THAT(probes[i].startFrames, ElementsAre(cases[i].second));
}

TEST_F(ManagerSchedulerTest, OnlyTheFirstConnectionStartsManagersAndOneThatThrowsDoesNotEndThePoll) {
  // This probe is added first, so its exception comes before the other one's turn. The other must
  // still hear of all three changes, and each exception leaves one error in the log.
  Add(SDKInitialize).throws = true;
  const Probe& probe = Add(InternetConnected);
  Network::SetReachability(NetworkReachability::NotReachable);
  Begin();
  Wait(3);
  EXPECT_TRUE(probe.startFrames.empty());

  for (const auto now : {NetworkReachability::CarrierNetwork, NetworkReachability::NotReachable,
                         NetworkReachability::LocalAreaNetwork}) {
    Network::SetReachability(now);
    Wait(1.1);
    EXPECT_EQ(context.reachability, now);
  }
  EXPECT_EQ(probe.startFrames.size(), 1u);
  EXPECT_EQ(probe.networkChanges, 3);
  EXPECT_EQ(log.Errors().size(), 3u);
  log.Clear();
}

TEST_F(ManagerSchedulerTest, EveryConsentResultReachesAllButOnlyTheFirstStartsManagers) {
  const Probe& waiting = Add(ConsentResult, -1);
  const Probe& early = Add(SDKInitialize);
  Begin();
  Step(5);
  EXPECT_TRUE(waiting.startFrames.empty());

  consent.OnConsentCheckFinished.Raise();
  consent.OnConsentCheckFinished.Raise();
  Step(5);
  // The first result came at frame 5, and the delay of one frame gives 6. The second result adds
  // no start but is still passed on to both probes, including the one that started long before.
  EXPECT_THAT(waiting.startFrames, ElementsAre(6));
  EXPECT_EQ(waiting.consentChanges, 2);
  EXPECT_EQ(early.consentChanges, 2);
}

TEST_F(ManagerSchedulerTest, APauseIsTheSdksForFiveSecondsAfterTheLatestReason) {
  Probe& probe = Add(SDKInitialize);
  Begin();
  const auto isFromSdkAfter = [&](double seconds) {
    Wait(seconds);
    scheduler->OnApplicationPause(true);
    return probe.pausedBySdk;
  };
  EXPECT_FALSE(isFromSdkAfter(0));
  probe.SendPauseReason();
  EXPECT_TRUE(isFromSdkAfter(4));
  probe.SendPauseReason();
  // By now 8.9 seconds have passed since the first reason but 4.9 since the second, so the newer
  // one counts. Another 0.2 seconds make it 5.1, and the pause is no longer the SDK's.
  EXPECT_TRUE(isFromSdkAfter(4.9));
  EXPECT_FALSE(isFromSdkAfter(0.2));
}

}  // namespace
}  // namespace vantorel::sdk
