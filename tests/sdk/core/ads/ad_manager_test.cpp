/*
 * Runs the AdManager against a platform that records each load, show or hide request and answers
 * when the test tells it to. A test calls the manager, plays the platform's part by reporting a
 * load, a failure or the end of an ad, and compares the recorded requests. Waits move the clock
 * past cooldowns and reload delays. The last suite uses the SDK without this platform.
 */
#include "sdk/core/ads/ad_manager.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "sdk/core/remote_config/zividiruv_ave_remote_configs.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::test {
namespace {

using namespace sdk;
using enum AdType;
using testing::ElementsAre;
using testing::IsEmpty;

// Notes what it is asked, and leaves all answers to the test.
class ScriptedAds final : public AdPlatformBase {
 public:
  // The SDK creates the platform, so the constructor hands its address to the test through the
  // reference. After a restart the test's pointer follows the new object in the same way.
  ScriptedAds(SdkContext& context, ScriptedAds*& self) : AdPlatformBase(context) { self = this; }

  std::string PlatformID() const override { return "Scripted"; }
  bool IsAdQualityInitialized() const override { return false; }
  // Finishes at once, so the manager goes on to its first loads during StartSdk.
  void Initialize(UnifiedConsentStatus) override { InitializeFinished(); }
  void DataSharableChanged(UnifiedConsentStatus) override {}
  void SetUserId(const std::string&) override {}
  void SetSegment(const std::string&, const std::string&) override {}
  void LoadBanner() override { asked.push_back(__func__); }
  void ShowBanner() override { asked.push_back(__func__); }
  void HideBanner() override { asked.push_back(__func__); }
  void LoadInterstitial() override { asked.push_back(__func__); }
  void ShowInterstitial() override { asked.push_back(__func__); }
  void LoadRewarded() override { asked.push_back(__func__); }
  void ShowRewarded() override { asked.push_back(__func__); }
  void LoadAppOpen() override { asked.push_back(__func__); }
  void ShowAppOpen() override { asked.push_back(__func__); }
  // The platform claims to have an ad at any time, so when the manager says otherwise, the reason
  // is its own cooldown or switch.
  bool IsInterstitialAvailable() override { return true; }
  bool IsRewardedAvailable() override { return true; }
  bool IsAppOpenAvailable() override { return true; }

  using AdPlatformBase::BannerImpression, AdPlatformBase::BannerLoadFinishedSuccess,
      AdPlatformBase::Impression, AdPlatformBase::LoadFinishedFail, AdPlatformBase::LoadFinishedSuccess,
      AdPlatformBase::MissedOpportunity, AdPlatformBase::Show, AdPlatformBase::ShowFinishedFail,
      AdPlatformBase::ShowFinishedSuccess;

  std::vector<std::string> asked;
};

AdSuccessEvent Success(AdType format) { return {"ok", format, "", 0.01, "usd", "Scripted", "net"}; }
AdErrorEvent Failure(AdType format) { return {"failed", -2, format, "", "Scripted"}; }

class AdManagerTest : public SdkTest {
 protected:
  // The platform has to be installed before the SDK starts. The requests made during the start are
  // set aside, so that each test begins with an empty list.
  AdManagerTest() {
    Install<AdPlatformBase, ScriptedAds>(ModuleType::Ad, "Scripted", platform);
    StartSdk();
    askedAtStart = TakeAsked();
  }

  static AdManager& Ads() { return *ZividiruvAVE::Ads(); }
  std::vector<std::string> TakeAsked() { return std::exchange(platform->asked, {}); }

  // Fails a load, and gives the whole seconds until the next.
  long FailAndAwaitReload(AdType format) {
    // The list must be empty on entry, or the wait ends at once with 0. The condition takes the
    // requests out as it sees them, which leaves the list empty for the next call. The limit of 70
    // seconds lies above the longest delay of 64, and rounding removes the part of a frame by
    // which a step overshoots.
    const double start = engine::Time::GameTime();
    platform->LoadFinishedFail(Failure(format));
    EXPECT_TRUE(StepUntil([this] { return !TakeAsked().empty(); }, 70));
    return std::lround(engine::Time::GameTime() - start);
  }

  ScriptedAds* platform = nullptr;
  std::vector<std::string> askedAtStart;
  int completions = 0;
  const std::function<void()> complete = [this] { ++completions; };
};

TEST_F(AdManagerTest, LoadsAllFormatsAtTheStartAndNoneThatIsSwitchedOff) {
  EXPECT_THAT(askedAtStart, ElementsAre("LoadBanner", "LoadInterstitial", "LoadRewarded", "LoadAppOpen"));

  // By now the interstitial cooldown of 30 seconds is over, so the switch alone turns the ad away,
  // and the caller's callback still runs. The failed load would be retried after 2 seconds; the
  // wait of 3 shows that the retry adds no request of its own.
  Wait(31);
  platform->LoadFinishedFail(Failure(Interstitial));
  Ads().DisableInterstitial();
  Ads().DisableBanner();
  Ads().ShowBanner();
  Ads().ShowInterstitial(complete);
  Wait(3);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Ads().IsInterstitialAvailable());
  Ads().EnableInterstitial();
  EXPECT_THAT(TakeAsked(), ElementsAre("HideBanner", "LoadInterstitial"));
}

// At time scale 0 the cooldown still runs. After 29 seconds the callback runs at once without an
// ad; after 30 the ad is requested, and the callback waits until the ad has ended.
TEST_F(AdManagerTest, TheFirstInterstitialWaitsForAFullCooldownOfRealTime) {
  engine::Time::SetScale(0);
  Wait(29);
  Ads().ShowInterstitial(complete);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(TakeAsked(), IsEmpty());

  Wait(1);
  Ads().ShowInterstitial(complete);
  EXPECT_EQ(completions, 1);
  platform->ShowFinishedSuccess(Success(Interstitial));
  EXPECT_EQ(completions, 2);
  EXPECT_THAT(TakeAsked(), ElementsAre("ShowInterstitial", "LoadInterstitial"));

  EXPECT_FALSE(Ads().IsInterstitialAvailable());
  ZividiruvAVE::GetSettings()->DiscardInterstitialCooldown = true;
  EXPECT_TRUE(Ads().IsInterstitialAvailable() && Ads().IsAppOpenAvailable());
}

// A finished interstitial or rewarded ad restarts both cooldowns, and a failed one restarts
// neither. An app open ad restarts its own cooldown even when it fails, and leaves the
// interstitial's alone.
TEST_F(AdManagerTest, WhichEndsRestartWhichCooldowns) {
  const struct {
    AdType format;
    bool succeeded, restartsInterstitial, restartsAppOpen;
  } cases[] = {{Interstitial, true, true, true}, {Interstitial, false, false, false},
               {Rewarded, true, true, true},     {Rewarded, false, false, false},
               {AppOpen, true, false, true},     {AppOpen, false, false, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(NameOf(each.format) + ToText(each.succeeded));
    Wait(31);
    each.succeeded ? platform->ShowFinishedSuccess(Success(each.format))
                   : platform->ShowFinishedFail(Failure(each.format));
    EXPECT_EQ(!Ads().IsInterstitialCooldownFinished(), each.restartsInterstitial);
    EXPECT_EQ(!Ads().IsAppOpenCooldownFinished(), each.restartsAppOpen);
  }
}

// The values are applied when loading finishes. The -1 is refused with an error and the 30 seconds
// stay, while the 4 is taken over.
TEST_F(AdManagerTest, RemoteCooldownsApplyUnlessNegative) {
  ZividiruvAVERemoteConfigs::InterstitialCooldown = -1;
  ZividiruvAVERemoteConfigs::AppOpenCooldown = 4;
  FinishLoading();

  EXPECT_EQ(Ads().InterstitialCooldown(), 30);
  EXPECT_EQ(Ads().AppOpenCooldown(), 4);
  EXPECT_TRUE(platform->IsAmazonAdsEnabled());
  EXPECT_TRUE(log.Contains(" Interstitial cooldown tried to be set as -1 but must be >= 0."));
}

TEST_F(AdManagerTest, NoAppOpenAdAfterAPauseThatAnAdCaused) {
  const auto leaveAndReturn = [this] {
    runtime->SetInBackground(true);
    runtime->SetInBackground(false);
    Ads().ShowAppOpen(complete);
  };
  Wait(16);
  // Reporting a shown ad makes the next trip to the background count as the ad's doing. The
  // callback still runs, so a caller waiting for it is not left hanging.
  platform->Show(Rewarded, "unit");
  leaveAndReturn();
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(TakeAsked(), IsEmpty());

  Wait(6);
  leaveAndReturn();
  EXPECT_THAT(TakeAsked(), ElementsAre("ShowAppOpen"));
}

// The delay doubles with each failure in a row, from 2 seconds up to 64. Each format has its own
// count, so the first rewarded failure waits 2 seconds after seven interstitial ones.
TEST_F(AdManagerTest, FailedLoadsBackOffUpTo64SecondsAndASuccessResetsThat) {
  std::vector<long> waits;
  for (int i = 0; i < 7; ++i) waits.push_back(FailAndAwaitReload(Interstitial));
  EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));
  EXPECT_EQ(FailAndAwaitReload(Rewarded), 2);

  platform->LoadFinishedSuccess(Success(Interstitial));
  EXPECT_EQ(FailAndAwaitReload(Interstitial), 2);
}

// All three failures reach subscribers, but the two that arrive during the wait do not lengthen
// the delay: the next failure waits 4 seconds, as the second in a row, and not 16.
TEST_F(AdManagerTest, AFailureWhileAReloadWaitsIsReportedButSchedulesNoSecond) {
  int reported = 0;
  Ads().OnAppOpenLoadedFail.Add([&](const AdErrorEvent&) { ++reported; });
  for (int i = 0; i < 3; ++i) platform->LoadFinishedFail(Failure(AppOpen));
  Wait(70);

  EXPECT_EQ(reported, 3);
  EXPECT_THAT(TakeAsked(), ElementsAre("LoadAppOpen"));
  EXPECT_EQ(FailAndAwaitReload(AppOpen), 4);
}

TEST_F(AdManagerTest, AMissedRewardedAdTellsThePlayerThenTheCallerThenSubscribers) {
  // Messages, callbacks and events go into the platform's own list, so one comparison covers their
  // order among the requests. TakeAsked swaps the contents out and leaves the vector in place, so
  // the reference stays valid.
  auto& order = platform->asked;
  Ads().OnShowUserMessage.Add([&](const std::string& text) { order.push_back(text); });
  Ads().OnRewardedShowFailed.Add(
      [&](const AdErrorEvent& event) { order.push_back(event.AdName + "@" + event.ScreenName); });
  Ads().ShowRewarded([&](bool due) { order.push_back(ToText(due)); }, "free_coins", "menu");
  platform->MissedOpportunity(Failure(Rewarded));
  EXPECT_THAT(TakeAsked(), ElementsAre("ShowRewarded", "No ads available yet", "False", "free_coins@menu",
                                       "LoadRewarded"));

  // With the setting off the player gets no message. The callback is empty here, which the manager
  // has to allow for.
  ZividiruvAVE::GetSettings()->ShowInfoForUnavailableRewarded = false;
  Ads().ShowRewarded({}, "", "");
  platform->MissedOpportunity(Failure(Rewarded));
  EXPECT_THAT(TakeAsked(), ElementsAre("ShowRewarded", "default@", "LoadRewarded"));
}

// The inner request stores a new callback while the outer one is still running. If that destroyed
// the running one, its captures would be gone before the last line reads them. A string of 100
// characters lives on the heap in the usual libraries, so such a read would touch freed memory.
// The second success must then pay the inner callback.
TEST_F(AdManagerTest, ACallbackMayAskForTheNextAd) {
  std::vector<std::string> paid;
  Ads().ShowRewarded([&, first = std::string(100, 'a')](bool) {
    Ads().ShowRewarded([&](bool) { paid.push_back("second"); });
    paid.push_back(first.substr(0, 1));
  });
  platform->ShowFinishedSuccess(Success(Rewarded));
  platform->ShowFinishedSuccess(Success(Rewarded));
  EXPECT_THAT(paid, ElementsAre("a", "second"));
}

TEST_F(AdManagerTest, ImpressionsAreCountedPerFormatAcrossLaunches) {
  std::vector<int> counts;
  Ads().OnInterstitialCountIncrease.Add([&](int count) { counts.push_back(count); });
  for (const AdType format : {Interstitial, Interstitial, Rewarded})
    platform->Impression(Success(format), {});
  for (int i = 0; i < 3; ++i) platform->BannerImpression("banner", {});
  // The event carries the new total, and the rewarded ad and the banners do not raise it.
  EXPECT_THAT(counts, ElementsAre(1, 2));

  Step();
  RestartSdk();
  EXPECT_THAT((std::vector{Ads().InterstitialCount(), Ads().RewardedCount(), Ads().BannerCount(),
                           Ads().AppOpenCount()}),
              ElementsAre(2, 1, 3, 0));
}

TEST_F(AdManagerTest, ALoadedBannerShowsItselfOnlyWhenTheSettingsSaySo) {
  platform->BannerLoadFinishedSuccess(Success(Banner));
  EXPECT_THAT(TakeAsked(), IsEmpty());
  ZividiruvAVE::GetSettings()->IsAutoShowBanner = true;
  platform->BannerLoadFinishedSuccess(Success(Banner));
  EXPECT_THAT(TakeAsked(), ElementsAre("ShowBanner"));
}

TEST_F(AdManagerTest, TheBannerIsTallerOnATablet) {
  // Heights are in pixels, at density / 160 for each unit. The tablet gets 90 units: 90 * 264 /
  // 160 = 148.5. The same screen in the editor gets 50, which makes 82.5. The phone has 50 * 480 /
  // 160 = 150, and the 30 in its metrics brings that to 180. The last screen has 50 * 80 / 160 =
  // 25.
  const struct {
    engine::Screen::Metrics screen;
    RuntimePlatform system;
    float height;
  } cases[] = {{{{2048, 1536}, 264}, RuntimePlatform::IOS, 148.5f},
               {{{2048, 1536}, 264}, RuntimePlatform::Editor, 82.5f},
               {{{1080, 2340}, 480, {0, 30}}, RuntimePlatform::Android, 180},
               {{{799, 600}, 80}, RuntimePlatform::Android, 25}};
  for (const auto& each : cases) {
    engine::Screen::SetMetrics(each.screen);
    phone.facts.Platform = each.system;
    EXPECT_FLOAT_EQ(Ads().GetBannerHeight(), each.height);
  }
  // The metrics are set through a static call and would otherwise carry over into later tests.
  engine::Screen::SetMetrics({});
}

using DummyAdsTest = SdkTest;

// No platform is installed here, so the SDK uses its dummy. The reward callback has run with true
// by the time ShowRewarded returns, without a step in between, so code that waits for a reward
// also works without ads.
TEST_F(DummyAdsTest, WithoutViewsEveryAdEndsAtOnceAndPays) {
  StartSdk();
  AdManager& ads = *ZividiruvAVE::Ads();
  std::vector<bool> rewards;
  ads.ShowRewarded([&](bool due) { rewards.push_back(due); });

  EXPECT_TRUE(ads.IsDummy() && ads.IsRewardedAvailable());
  EXPECT_THAT(rewards, ElementsAre(true));
}

}  // namespace
}  // namespace vantorel::test
