/*
 * Checks how ad impressions are turned into a conversion value and when that value is sent to the
 * attribution platform. A test platform replaces the real one and writes what it receives into a
 * record owned by the fixture. The tests call the manager's Track methods and compare its counters
 * with that record. The counters and the value are saved, so they go on across a restart or from
 * older preferences.
 */
#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "sdk/core/app_tracking/app_tracking_manager.h"
#include "sdk/core/app_tracking/app_tracking_manager_save.h"
#include "sdk/core/app_tracking/dummy_app_tracking_platform.h"
#include "sdk/core/remote_config/zividiruv_ave_remote_configs.h"
#include "sdk/core/save/save_manager.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::ElementsAre;

// Lives in the fixture, outside the platform, so the calls of several launches collect in one
// place when a restart builds the platform anew.
struct Reports {
  std::vector<int> conversionValues;
  int interstitials = 0;
  UnifiedConsentStatus startedWith;
};

// Holds a reference to the record, which therefore has to outlive the SDK. Calls not overridden
// here keep the behaviour of the dummy.
struct Attribution : DummyAppTrackingPlatform {
  Attribution(SdkContext& context, Reports& reports) : DummyAppTrackingPlatform(context), reports(reports) {}
  void Initialize(UnifiedConsentStatus status) override { reports.startedWith = status; }
  void UpdateConversionValue(int value) override { reports.conversionValues.push_back(value); }
  void TrackInterstitialImpressionEvent() override { ++reports.interstitials; }
  Reports& reports;
};

class AppTrackingTest : public test::SdkTest {
 protected:
  AppTrackingTest() {
    // The conversion value moves on iOS but not on Android, so this is the starting point for the
    // tests here.
    phone.facts.Platform = RuntimePlatform::IOS;
    Install<AppTrackingPlatformBase, Attribution>(ModuleType::AppTracking, "Attribution", reports);
  }
  static AppTrackingManager& Tracking() { return *ZividiruvAVE::AppTracking(); }

  Reports reports;
};

TEST_F(AppTrackingTest, ThePlatformStartsWithTheResultOfACheckThatEndedDuringItsDelay) {
  StartSdk();
  // Reads the status that was passed to Initialize, not the one the manager holds now, so a
  // platform started with an outdated status would be caught.
  EXPECT_TRUE(reports.startedWith.cmpConsentResult.isConsentGiven);
}

TEST_F(AppTrackingTest, EachFormatWorksThroughItsTableAcrossLaunches) {
  StartSdk();
  Tracking().TrackInterstitialImpressionEvent();
  Tracking().TrackAppOpenImpressionEvent();
  RestartSdk();
  Tracking().TrackInterstitialImpressionEvent();
  Tracking().TrackRewardedImpressionEvent();
  Tracking().TrackBannerImpressionEvent();

  EXPECT_NEAR(Tracking().ConversionValue(), 3 + 2.85 + 2.71 + 3.5 + 0.2, 1e-4);
  // Added in the order written above, the factors give 3, 5.85, 8.56, 12.06 and 12.26, which round
  // to 3, 6, 9, 12 and 12. The leading 0 is sent before the first impression and is not repeated
  // by the restart. An unchanged value is still sent, hence the second 12.
  EXPECT_THAT(reports.conversionValues, ElementsAre(0, 3, 6, 9, 12, 12));
  EXPECT_EQ(Tracking().ShownInterstitialCount(), 2);
  EXPECT_EQ(Tracking().ShownAppOpenCount(), 1);
}

TEST_F(AppTrackingTest, PastItsEndATableRepeatsItsLastFactorAndAnEmptyOneAddsNothing) {
  // With 29 impressions already shown, the next one lies past the end of the table and gets its
  // last factor: 10 + 1.02 = 11.02. The impression after the table is cleared adds nothing.
  Preferences::SetInt("ZividiruvAVE_ShownInterstitialCount", 29);
  Preferences::SetFloat("ZividiruvAVE_ConversionValue", 10);
  StartSdk();
  Tracking().TrackInterstitialImpressionEvent();
  ZividiruvAVERemoteConfigs::InterstitialConversionValueFactors.clear();
  Tracking().TrackInterstitialImpressionEvent();
  EXPECT_FLOAT_EQ(Tracking().ConversionValue(), 11.02f);
}

TEST_F(AppTrackingTest, OnAndroidAndAfterTheFirstDayOnlyTheEventIsSent) {
  StartSdk();
  phone.facts.Platform = RuntimePlatform::Android;
  Tracking().TrackInterstitialImpressionEvent();
  phone.facts.Platform = RuntimePlatform::IOS;
  clock.Advance(TimeSpan::FromHours(23.9));
  EXPECT_TRUE(Tracking().IsConversionValueUpdatable());
  // Completes 24 hours since the start, the first moment at which the value may no longer change.
  clock.Advance(TimeSpan::FromHours(0.1));
  Tracking().TrackInterstitialImpressionEvent();

  // Both impressions reach the platform as events, although neither is counted nor raises the
  // value.
  EXPECT_EQ(reports.interstitials, 2);
  EXPECT_EQ(Tracking().ShownInterstitialCount(), 0);
  EXPECT_EQ(Tracking().ConversionValue(), 0);
}

TEST_F(AppTrackingTest, TheReportedValueRoundsHalvesToEvenAndIsCapped) {
  StartSdk();
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The cap is 63. As 1e30 does
  // not fit into an int, the cap has to come before the conversion. Negative values are rounded
  // but not raised to zero.
  for (const auto& [value, reported] :
       {std::pair(2.5f, 2), {3.5f, 4}, {70.2f, 63}, {1e30f, 63}, {-1.6f, -2}}) {
    Saved<AppTrackingManagerSave>().ConversionValue = value;
    EXPECT_EQ(Tracking().ConversionValueInt(), reported) << value;
  }
}

}  // namespace
}  // namespace vantorel::sdk
