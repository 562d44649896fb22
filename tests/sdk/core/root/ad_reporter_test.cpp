/*
 * Checks which ad events become analytics and attribution reports, and how often. Events are
 * raised directly on the ad manager, so no ad is shown; the reports are then read from the debug
 * lines of the dummy platforms. Each test starts either on the dummy ad platform, where few events
 * are reported, or with a test module installed, where the full set is. Reading the reports
 * through the fixture clears the log, so the next reading holds just what came after.
 */
#include "sdk/core/root/ad_reporter.h"

#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/ads/dummy_ad_platform.h"
#include "sdk/core/root/dummy_calls.h"

namespace vantorel::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Differs from the dummy in its ID alone, which is enough for its events to be reported in full.
struct TestAdPlatform : DummyAdPlatform {
  using DummyAdPlatform::DummyAdPlatform;
  std::string PlatformID() const override { return "TestAds"; }
};

class AdReporterTest : public DummyCallsTest {
 protected:
  AdManager& Start(bool withModule) {
    // The module has to be installed before the start, which is when platforms are chosen. The log
    // is cleared afterwards so that reports made during the start are not counted.
    if (withModule) Install<AdPlatformBase, TestAdPlatform>(ModuleType::Ad, "Test ads");
    StartSdk();
    log.Clear();
    return *ZividiruvAVE::Ads();
  }

  std::vector<std::string> TakeReports() {
    auto reports = DummyCalls({"Log", "Track"});
    log.Clear();
    return reports;
  }

  static AdErrorEvent Failure(AdFailReason reason) {
    AdErrorEvent event;
    event.AdErrorCode = static_cast<int64_t>(reason);
    return event;
  }
};

TEST_F(AdReporterTest, CountsAreReportedEverMoreRarely) {
  const auto upTo = [](int last, bool (*canSend)(int)) {
    std::vector<int> sent;
    // Counting from -5 shows that zero and negative counts are not sent.
    for (int count = -5; count <= last; ++count) {
      if (canSend(count)) sent.push_back(count);
    }
    return sent;
  };
  // The steps widen from 5 up to 50, to 20 up to 150, to 50 up to 500 and to 100 beyond. So 150 is
  // followed by 200, and 750 is not sent.
  EXPECT_THAT(upTo(750, AdReporter::CanSendVideoCount),
              ElementsAre(1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 70, 90, 110, 130, 150, 200, 250, 300, 350,
                          400, 450, 500, 600, 700));
  // Banners go by 15 up to 150 and by 100 up to 1050, after which the thousands remain.
  EXPECT_THAT(upTo(3500, AdReporter::CanSendBannerCount),
              ElementsAre(1, 15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 250, 350, 450, 550, 650, 750, 850,
                          950, 1050, 2000, 3000));
}

TEST_F(AdReporterTest, OnTheDummyOnlyShowsAndCountsAreReported) {
  AdManager& ads = Start(false);
  ads.OnRewardedShowed.Raise({});
  ads.OnBannerClicked.Raise("", "", "");
  ads.OnInterstitialShow.Raise("unit");
  // A count of 4 is not due and leaves no trace, while 5 gives one report to attribution and one
  // to analytics. The banner counts 5 and 15 below do the same.
  ads.OnRewardedCountIncrease.Raise(4);
  ads.OnRewardedCountIncrease.Raise(5);
  ads.OnBannerCountIncrease.Raise(5);
  ads.OnBannerCountIncrease.Raise(15);
  EXPECT_THAT(TakeReports(),
              ElementsAre("LogGenericEvent(interstitial_ad_show)", "TrackRewardedFifthEvent(5)",
                          "LogGenericEvent(rewarded_count_5)", "TrackBannerFifteenthEvent(15)",
                          "LogGenericEvent(banner_count_15)"));
}

TEST_F(AdReporterTest, EachFormatsEventsReachThatFormatsReports) {
  AdManager& ads = Start(true);
  AdInfo info;
  info.Revenue = 0.25;
  info.NetworkName = "net";
  info.AdUnitID = "unit";
  info.Placement = "place";
  for (const auto& [format, events] : {std::pair{AdType::Interstitial, &ads.InterstitialEvents},
                                       {AdType::Rewarded, &ads.RewardedEvents},
                                       {AdType::AppOpen, &ads.AppOpenEvents}}) {
    const std::string name = NameOf(format);
    const auto logs = [&](const char* what) { return StartsWith("Log" + name + what); };
    info.AdType = format;
    events->OnOpened.Raise({});
    events->OnShowed.Raise({});
    events->OnImpression.Raise({}, info);
    events->OnShowFailed.Raise(Failure(AdFailReason::Offline));
    // This failure follows the last one at once, so it is logged but adds no second missed
    // opportunity. No time passes between formats either, yet each one gets its own.
    events->OnShowFailed.Raise(Failure(AdFailReason::NotReady));
    EXPECT_THAT(TakeReports(),
                ElementsAre(logs("AdOpenedEvent"), "Track" + name + "ImpressionEvent", logs("AdShownEvent"),
                            logs("AdImpressionEvent"), logs("AdImpressionSuccessEvent"),
                            "TrackAdRevenueEvent(TestAds, 0.25, net, unit, place, " + name + ")",
                            logs("AdShowFailedEvent"), "Track" + name + "MissedOpportunityEvent",
                            logs("AdShowFailedEvent")));
  }
}

TEST_F(AdReporterTest, AMissedRewardedAdReachesAttributionOnceInFiveSeconds) {
  AdManager& ads = Start(true);
  // The failures come at 0, 4.9 and 5.1 seconds. The second is held back and the third goes
  // through, which shows that a held-back failure does not restart the five seconds. The third has
  // just opened a new span, hence the false at the end.
  for (const double seconds : {4.9, 0.2, 0.0}) {
    ads.OnRewardedShowFailed.Raise(Failure(AdFailReason::NotReady));
    Wait(seconds);
  }
  EXPECT_EQ(DummyCalls({"TrackRewardedMissedOpportunityEvent"}).size(), 2u);
  EXPECT_EQ(DummyCalls({"LogRewardedAdShowFailedEvent"}).size(), 3u);
  EXPECT_FALSE(ZividiruvAVE::CanTrackRewardedMissedOpportunity());
}

TEST_F(AdReporterTest, ABannerThatFailedToLoadIsNotReportedAsLoaded) {
  AdManager& ads = Start(true);
  // Both outcomes of loading are raised in turn: the failure must leave no report at all, and the
  // success gives exactly one.
  ads.OnBannerLoadedFail.Raise(Failure(AdFailReason::Offline));
  EXPECT_THAT(TakeReports(), IsEmpty());

  AdSuccessEvent loaded;
  loaded.PlatformId = "TestAds";
  loaded.AdType = AdType::Banner;
  ads.OnBannerLoadedSuccess.Raise(loaded);
  EXPECT_THAT(TakeReports(), ElementsAre("LogBannerAdLoadedEvent(TestAds, Banner)"));
}

}  // namespace
}  // namespace vantorel::sdk
