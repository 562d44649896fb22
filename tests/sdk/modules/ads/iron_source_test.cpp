#include <gmock/gmock.h>

#include "desktop/ironsource/desktop_ad_quality.h"
#include "desktop/ironsource/desktop_amazon.h"
#include "desktop/ironsource/desktop_iron_source.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/modules/ironsource/iron_source_ad_platform.h"
#include "support/http/loopback_server.h"
#include "support/process/child_process.h"
#include "support/sdk/sdk_test.h"
#include "support/ui/ui_test.h"

namespace vantorel::test {
namespace {

using namespace sdk;
using engine::Json;
using engine::Network;
using engine::NetworkReachability;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char CloseButton[] = "PlaceholderAd/closeButton";

// One adapter receives all three vendors. They are members of the fixture, so a test can set their
// knobs before Start() and raise their events after it.
class IronSourceTest : public WithUi<SdkTest> {
 protected:
  IronSourceTest() {
    Install<AdPlatformBase, IronSourceAdPlatform>(ModuleType::Ad, "IronSource", mediation, adQuality, amazon);
    // Tests that expect debug calls or debug lines raise the level again before Start().
    GetSettings().LogLevel = LogLevel::Warning;
  }

  // Until the first loads have been answered. They are made without a bid; later ones ask for one.
  void Start() {
    StartSdk();
    FinishLoading();
  }

  // From now on `events` notes the format's records, and the game's pauses.
  void Watch(FullScreenAdEvents& format) {
    // The open parameter list lets one lambda serve success, failure and impression events,
    // whatever they pass after the record.
    const auto note = [this](const AdEvent& event, auto&&...) { events.push_back(event.AdEventName); };
    // OnRewardedEarned belongs to the manager and not to the format, as does the pause listener
    // below to the runtime. Watching a second format adds both again, so a reward or a pause would
    // then be noted twice.
    for (AdSucceeded* event : {&format.OnLoadedSuccess, &format.OnOpened, &format.OnShowed,
                               &format.OnClosedSuccess, &Ads().OnRewardedEarned})
      event->Add(note);
    for (AdFailed* event : {&format.OnShowFailed, &format.OnClosedFail}) event->Add(note);
    format.OnImpression.Add(note);
    runtime->OnGamePauseChanged.Add([this](bool paused) { events.push_back(paused ? "paused" : "resumed"); });
  }

  // The callback's answer shares the list with the watched events, which shows where the payment
  // falls among them.
  void ShowRewarded() {
    Ads().ShowRewarded([this](bool due) { events.push_back(due ? "paid" : "not paid"); });
  }

  // Only the ad unit changes. The other fields keep what the test put into `impression`, so they
  // must be filled in before this call.
  void ReportImpression(const std::string& adUnit) {
    impression.adUnit = adUnit;
    mediation.OnImpressionDataReady.Raise(&impression);
  }

  static AdManager& Ads() { return *ZividiruvAVE::Ads(); }
  // Counts from the last calls.Clear(), or from the start of the test if there was none.
  size_t Count(std::string_view call) const { return calls.Args("ironsource", call).size(); }

  desktop::DesktopIronSource mediation{journal};
  desktop::DesktopAdQuality adQuality{journal};
  desktop::DesktopAmazon amazon{journal};
  IronSourceImpressionData impression;
  std::vector<std::string> events;
};

TEST_F(IronSourceTest, StartsTheThreeVendorsInOrder) {
  GetSettings().LogLevel = LogLevel::Debug;
  Start();

  // The list is exact, so an extra or repeated call fails as well as a wrong order. Consent and
  // the manual loading mode have to be set before "init".
  EXPECT_THAT(calls.Calls("ironsource"),
              ElementsAre("setUserId", "setConsent", "SetPauseGame", "setManualLoadRewardedVideo",
                          "shouldTrackNetworkState", "validateIntegration", "setMetaData", "init",
                          "setAdaptersDebug", "loadBanner", "loadInterstitial", "loadRewardedVideo"));
  EXPECT_THAT(calls.Calls("amazon"),
              ElementsAre("Initialize", "EnableTesting", "EnableLogging", "UseGeoLocation", "SetMRAIDPolicy",
                          "SetAdNetworkInfo", "SetMRAIDSupportedVersions"));
  EXPECT_EQ(calls.Args("ad_quality", "Initialize").at(0)[0],
            (Json{{"testMode", true}, {"logLevel", "DEBUG"}, {"userId", UserUtils::UserId()}}));
  EXPECT_TRUE(Ads().IsAdQualityInitialized() && Ads().IsRewardedAvailable());
}

TEST_F(IronSourceTest, OnlyTheConsentFormDecidesWhatTheMediationMayShare) {
  Start();
  // Drops the consent that was passed on at start-up, leaving the two answers below.
  calls.Clear();
  // The two cases set the outer flag and the tracking status against the last flag of the inner
  // pair. The consent passed on is false, then true, and so follows that last flag alone.
  Ads().DataSharableChanged({true, ATTStatus::Authorized, {true, false}});
  Ads().DataSharableChanged({false, ATTStatus::Denied, {true, true}});
  EXPECT_THAT(calls.Args("ironsource", "setConsent"), ElementsAre(Json::array({false}), Json::array({true})));
}

TEST_F(IronSourceTest, WithoutAnAppKeyNothingStartsAndNothingPays) {
  GetSettings().SDKConfigs.IronSourceAndroidAppId = "";
  Start();
  // The callback has to be answered even though there is nothing to show; a game waiting for it
  // would otherwise hang.
  ShowRewarded();

  EXPECT_FALSE(Ads().IsInitialized());
  EXPECT_EQ(Count("init"), 0u);
  EXPECT_THAT(events, ElementsAre("not paid"));
  EXPECT_TRUE(log.Contains("IronSource, App Key not set canceling initialization."));
}

TEST_F(IronSourceTest, ARewardedAdPausesTheGameCountsDownAndPaysOnceWhenClosed) {
  Start();
  Watch(Ads().RewardedEvents);
  ShowRewarded();
  Step();
  // Read once the ad is up and the game stands still. The exact comparison further down fails if
  // game time moves at all while the ad shows.
  const double gameTime = engine::Time::GameTime();
  Wait(1.5);
  // Half of the 3 seconds are over. The remaining 1.5 are rounded up to 2.
  EXPECT_EQ(TextOf("PlaceholderAd/status"), "Your reward in 2");
  SaveScreenshot("ads/rewarded.png");

  // Time in the background does not count as watching.
  runtime->SetInBackground(true);
  Wait(10);
  runtime->SetInBackground(false);
  // Now 1.5 + 1.3 = 2.8 seconds have been watched, just too few for the button. The next 0.3 make
  // 3.1. Had the 10 seconds in the background counted, the button would be there already.
  Wait(1.3);
  EXPECT_FALSE(CanTap(CloseButton) || Ads().IsRewardedAvailable());
  Wait(0.3);
  EXPECT_EQ(engine::Time::GameTime(), gameTime);
  SaveScreenshot("ads/rewarded_granted.png");

  Tap(CloseButton);
  Wait(1);
  // The reward is earned while the ad is still open, but the game's callback waits until the ad is
  // closed and the game runs again. The last entry is the next ad, loaded without being asked for.
  EXPECT_THAT(events, ElementsAre("paused", "rewarded_ad_opened", "rewarded_ad_impression_data_ready",
                                  "rewarded_ad_earned", "resumed", "paid", "rewarded_ad_closed",
                                  "rewarded_ad_ready"));
  EXPECT_THAT(ShownTexts(), IsEmpty());
}

TEST_F(IronSourceTest, AnInterstitialClosesAtOnceAndRestartsTheCooldown) {
  Start();
  // An interstitial is held back by a cooldown, which has to run out first.
  Wait(30);
  Watch(Ads().InterstitialEvents);
  Ads().ShowInterstitial([this] { events.push_back("completed"); });
  Step(2);
  SaveScreenshot("ads/interstitial.png");
  Tap(CloseButton);
  Wait(1);

  EXPECT_THAT(events, ElementsAre("paused", "interstitial_ad_opened", "interstitial_ad_show_succeeded",
                                  "interstitial_ad_impression_data_ready", "resumed", "completed",
                                  "interstitial_ad_closed", "interstitial_ad_ready"));
  // The vendor is told of the pause and of its end once each.
  EXPECT_THAT(calls.Args("ironsource", "onApplicationPause"),
              ElementsAre(Json::array({true}), Json::array({false})));
  // The cooldown began anew at 30 with this ad, and one second has passed since it was closed.
  EXPECT_NEAR(Ads().InterstitialCooldownLeft(), 29, 0.1);
}

TEST_F(IronSourceTest, AskingTwiceForOneRewardedAdPaysOnce) {
  Start();
  ShowRewarded();
  // The second request is refused at once, which is why "not paid" comes first. It must not take
  // the place of the first one's callback.
  ShowRewarded();
  // Longer than the countdown of 3 seconds, so the close button can be tapped.
  Wait(4);
  Tap(CloseButton);
  Wait(1);
  EXPECT_THAT(events, ElementsAre("not paid", "paid"));
  EXPECT_TRUE(Ads().IsRewardedAvailable());
}

TEST_F(IronSourceTest, AShowThatFailsPaysNothingAndLeavesTheGameRunning) {
  mediation.knobs.FailShows = true;
  Start();
  Watch(Ads().RewardedEvents);
  // Watching two formats is harmless here, as neither a reward nor a pause is expected.
  Watch(Ads().AppOpenEvents);
  ShowRewarded();
  Wait(15);
  Ads().ShowAppOpen();
  // Neither "paused" nor "resumed" appears: a show that fails must not stop the game, even
  // briefly. A new rewarded ad is loaded after the failure.
  EXPECT_THAT(events, ElementsAre("not paid", "rewarded_ad_show_failed", "rewarded_ad_ready",
                                  "appopen_ad_show_failed"));
}

TEST_F(IronSourceTest, AnHourOfflineKeepsTheLoadsSteadyAndTheNetworkBringsAdsBack) {
  Network::SetReachability(NetworkReachability::NotReachable);
  Start();
  Watch(Ads().RewardedEvents);
  ShowRewarded();
  // The manager answers by itself and notes the lost chance; the vendor is not asked to show
  // anything.
  EXPECT_THAT(events, ElementsAre("not paid", "rewarded_missed_opportunity"));
  EXPECT_EQ(Count("showRewardedVideo"), 0u);

  // Lets the waits between loads grow to their longest before the steady rate is measured.
  Wait(5 * 60);
  for (int minute = 5; minute < 60; ++minute) {
    calls.Clear();
    Wait(60);
    // The adapter's wait of 32 seconds and the manager's of 64.
    for (const char* load : {"loadInterstitial", "loadRewardedVideo"}) {
      // Loads 32 seconds apart fall once or twice into a minute, and those 64 apart at most once,
      // which gives 1 to 3. More would mean that retries pile up, none that they have died out.
      ASSERT_THAT(Count(load), testing::AllOf(testing::Ge(1u), testing::Le(3u))) << load << " " << minute;
    }
  }
  EXPECT_FALSE(Ads().IsRewardedAvailable());

  Network::SetReachability(NetworkReachability::LocalAreaNetwork);
  // The longest wait of the adapter, 32 seconds, and 2 more for the answers.
  EXPECT_TRUE(StepUntil([] { return Ads().IsRewardedAvailable() && Ads().IsInterstitialAvailable(); }, 34));
}

TEST_F(IronSourceTest, TheAdapterBacksOffUpTo32Seconds) {
  Start();
  // This silences the manager's own retries.
  Ads().DisableInterstitial();
  // Without a bid to fetch, the measured time is the back-off alone.
  Ads().SetAmazonAdsAvailability(false);
  mediation.knobs.AnswerSeconds = 0;
  const auto failAndAwaitReload = [this] {
    const double start = engine::Time::GameTime();
    calls.Clear();
    // The failure is raised by hand, so each round starts at a known moment.
    mediation.InterstitialEvents.OnLoadFailed.Raise({509, "No ads to show"});
    EXPECT_TRUE(StepUntil([this] { return Count("loadInterstitial") > 0; }));
    // Time moves in steps, and the reload is noticed at the end of one. Rounding removes that
    // small excess.
    return std::lround(engine::Time::GameTime() - start);
  };
  // The stand-in still has its ad, and would say so.
  mediation.InterstitialEvents.OnReady.Clear();

  std::vector<long> waits;
  for (int i = 0; i < 6; ++i) waits.push_back(failAndAwaitReload());
  // The wait doubles with each failure in a row and stays at 32 from the fifth on.
  EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 32));
}

TEST_F(IronSourceTest, ABidIsPassedOnBeforeTheLoadAndItsAbsenceDoesNotBlockIt) {
  GetSettings().SDKConfigs.AmazonAndroidRewardedSlotId = "rewarded-slot";
  // An empty slot id switches off the bid for this format only.
  GetSettings().SDKConfigs.AmazonAndroidInterstitialSlotId = "";
  Start();
  // Takes the load method as a pointer and returns the mediation calls of that one load, including
  // what follows within a second.
  const auto callsOf = [this](void (AdManager::*load)()) {
    calls.Clear();
    (Ads().*load)();
    Wait(1);
    return calls.Calls("ironsource");
  };

  EXPECT_THAT(callsOf(&AdManager::LoadRewarded), ElementsAre("setNetworkData", "loadRewardedVideo"));
  EXPECT_THAT(calls.Args("amazon", "LoadAd"), ElementsAre(Json{"Video", 320, 480, "rewarded-slot"}));
  EXPECT_THAT(calls.Args("amazon", "GetRewardedNetworkData"),
              ElementsAre(Json::array({"rewarded-slot", "bid-1"})));
  // The second bid is for the refresh.
  EXPECT_THAT(callsOf(&AdManager::LoadBanner), ElementsAre("setNetworkData", "loadBanner", "setNetworkData"));
  // Without a slot the load goes straight out, and Amazon hears nothing of it.
  EXPECT_THAT(callsOf(&AdManager::LoadInterstitial), ElementsAre("loadInterstitial"));
  EXPECT_THAT(calls.Calls("amazon"), IsEmpty());

  amazon.knobs.NoFill = true;
  EXPECT_THAT(callsOf(&AdManager::LoadBanner), ElementsAre("loadBanner"));
  // A banner without a bid is passed over silently at this log level. The check has to come before
  // the rewarded load, whose failure does log a line with that name.
  EXPECT_FALSE(log.Contains("Amazon"));
  EXPECT_THAT(callsOf(&AdManager::LoadRewarded), ElementsAre("loadRewardedVideo"));
  EXPECT_TRUE(log.Contains("Amazon load Rewarded video failed with error code: 3 message: No bid"));
}

TEST_F(IronSourceTest, WithoutAnAmazonAppIdAmazonIsNeverCalled) {
  GetSettings().SDKConfigs.AmazonAndroidAppId = "";
  Start();
  Ads().LoadRewarded();
  // One load from Start() and one from the call above: without Amazon neither waits for a bid.
  EXPECT_EQ(Count("loadRewardedVideo"), 2u);
  EXPECT_THAT(calls.Calls("amazon"), IsEmpty());
}

TEST_F(IronSourceTest, TheBannerShowsOnlyWhenAskedAndEarnsAtEachRefresh) {
  GetSettings().BannerPosition = BannerPosition::CenterRight;
  Start();
  // The banner has been loaded by now but must stay hidden until it is asked for.
  EXPECT_THAT(ShownTexts(), IsEmpty());
  // CenterRight has no counterpart in the mediation, so the banner falls back to the bottom, with
  // one warning.
  EXPECT_EQ(log.Count("IronSource, unsupported banner position. Returning BOTTOM position."), 1);

  Ads().ShowBanner("menu");
  Wait(31);
  EXPECT_THAT(ShownTexts(), Contains("Placeholder banner"));
  SaveScreenshot("ads/banner.png");
  Ads().HideBanner();
  Wait(31);
  EXPECT_THAT(ShownTexts(), IsEmpty());
  // Two in all, over 31 seconds shown and 31 hidden. A count that ran on behind a hidden banner
  // would be higher.
  EXPECT_EQ(Ads().BannerCount(), 2);
}

TEST_F(IronSourceTest, AnImpressionIsOfTheFirstKindThatItsAdUnitNames) {
  Start();
  // Case is ignored, and the kinds are tried in the order banner, interstitial, rewarded.
  // "Rewarded_BANNER" is therefore a banner and "reward_Inter" an interstitial. "offerwall" fits
  // none and sends no revenue.
  for (const char* adUnit : {"Rewarded_BANNER", "reward_Inter", "REWARDED_video", "offerwall"})
    ReportImpression(adUnit);
  // The vendor may raise the event without data; that gives a log line and no revenue.
  mediation.OnImpressionDataReady.Raise(nullptr);

  std::vector<std::string> kinds;
  for (const Json& args : calls.Args("ad_quality", "SendCustomMediationRevenue")) kinds.push_back(args[1]);
  EXPECT_THAT(kinds, ElementsAre("BANNER", "INTERSTITIAL", "REWARDED"));
  EXPECT_TRUE(log.Contains("AdUnit type : offerwall") &&
              log.Contains("IronSource, impression data is null."));
}

class ImpressionReportTest : public IronSourceTest {
 protected:
  // The server is a member and so is already listening here. Its address has to be in the settings
  // before Start().
  ImpressionReportTest() {
    GetSettings().LogLevel = LogLevel::Debug;
    GetSettings().Endpoints.ImpressionReport = server.Url();
    impression.auctionId = "auction-7";
  }

  // Works out the expected token with a separate program instead of the SDK's own code, so a
  // mistake there cannot confirm itself. The signed text is the auction id followed directly by
  // the key.
  std::string TokenBySha1sum() {
    const auto file = dataFolder.Write("signed", impression.auctionId + GetSettings().Secrets.TokenKey);
    ChildProcess sha1sum({"sha1sum", file});
    EXPECT_EQ(sha1sum.Wait(), 0);
    // The program prints the digest as 40 hex characters and then the file name, which is cut off.
    return sha1sum.Output().substr(0, 40);
  }

  // A reply comes through a real socket, so simulated time alone would not bring it.
  bool AwaitLines(std::string_view text, int count) {
    return StepInRealTimeUntil([&] { return log.Count(text) >= count; });
  }

  LoopbackServer server;
};

TEST_F(ImpressionReportTest, SendsTwentyPairsInOrderAndNoneForABanner) {
  Start();
  impression.adNetwork = "net";
  impression.instanceName = "in name";
  impression.instanceId = "42";
  impression.country = "DE";
  impression.placement = "a&b=c";
  impression.revenue = 0.000025;
  impression.precision = "BID";
  impression.ab = "B";
  impression.segmentName = "Größe";
  impression.encryptedCPM = "x+/~";
  const int64_t now = engine::Time::UtcNow().UnixSeconds();
  // The banner goes first, so a report wrongly sent for it would be among the requests counted
  // below.
  ReportImpression("banner");
  ReportImpression("rewarded_video");
  ASSERT_TRUE(AwaitLines("AdInfo successfully sent to vantorel server.", 1));
  // Longer than all the retries would take, so a repeat after success would be seen.
  Wait(200);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  // Splitting at "&" works because the values are escaped: "a&b=c" arrives as one piece. Letters
  // outside ASCII are sent as their UTF-8 bytes, "ö" as %C3%B6. The small revenue stays in plain
  // decimals, and fields without a value are still sent, such as the last one.
  EXPECT_THAT(
      engine::Split(requests[0].target, '&'),
      ElementsAre("/?token=" + TokenBySha1sum(), "auction_id=auction-7", "ad_unit=rewarded_video",
                  "ad_network=net", "instance_name=in%20name", "instance_id=42", "country=DE",
                  "placement=a%26b%3Dc", "revenue=0.000025", "precision=BID", "ab=B",
                  "segment_name=Gr%C3%B6%C3%9Fe", "lifetime_revenue=0", "encrypted_cpm=x%2B%2F~",
                  "package_name=com.vantorel.voravelle", "platform=android", "ts=" + std::to_string(now),
                  "user_id=" + UserUtils::UserId(), "idfa=" + phone.facts.AdvertisingId, "idfv="));
  EXPECT_FALSE(log.Contains(TokenBySha1sum()));
}

TEST_F(ImpressionReportTest, TriesThreeTimesAMinuteOfRealTimeApartAndNeverLogsTheToken) {
  server.SetReply({.status = 503});
  Start();
  // Game time stands still from here on, as it does during a full-screen ad. The retries have to
  // follow unscaled time or they would never come.
  engine::Time::SetScale(0);
  ReportImpression("interstitial");
  for (size_t attempt = 1; attempt <= 3; ++attempt) {
    ASSERT_TRUE(AwaitLines("Error type: ProtocolError", attempt));
    // Just short of the minute, so the next attempt must not have been made yet. The following
    // round then waits for it.
    Wait(59.5);
    EXPECT_EQ(server.Requests().size(), attempt);
  }
  Wait(200);
  // First more than three minutes of simulated time, then a moment of real time in which a fourth
  // request could still reach the server.
  EXPECT_FALSE(StepInRealTimeUntil([this] { return server.Requests().size() > 3; }, 0.3));
  // The error lines of failed attempts must not contain the token, even at the debug level.
  EXPECT_FALSE(log.Contains(TokenBySha1sum()));
}

TEST_F(ImpressionReportTest, WithoutAnAddressNoneIsMade) {
  GetSettings().Endpoints.ImpressionReport = "";
  Start();
  // Counted after Start(), so the routines of the start-up are not taken for a report.
  const size_t routines = Game().RoutineCount();
  ReportImpression("interstitial");
  // Without an address not even a routine is started, so there is nothing to retry and no error to
  // log.
  EXPECT_EQ(Game().RoutineCount(), routines);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace vantorel::test
