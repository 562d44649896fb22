/*
 * Runs matches with the SDK started, a recorder as its analytics platform and ads that stay open
 * until the test ends them. StartMatch sets these up, builds an arena without enemies and starts a
 * match; the tests then act as the player and compare events, finished ads and rewards. In the ad
 * tests a request opens an ad, Finish or Miss ends it, and the reward or the resumed clock follows
 * from that result.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "game/match/timed_game_mode.h"
#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/ads/dummy_ad_platform.h"
#include "sdk/core/analytics/dummy_analytics_platform.h"
#include "sdk/core/audio_ads/audio_ad_manager.h"
#include "support/game/arena_test.h"
#include "support/sdk/sdk_test.h"

namespace voravelle {
namespace {

using namespace engine;
using namespace sdk;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the game's events, whose names start with a capital, and leaves out the SDK's own.
struct EventRecorder : DummyAnalyticsPlatform {
  EventRecorder(SdkContext& context, std::vector<std::string>& recorded)
      : DummyAnalyticsPlatform(context, AnalyticPlatform::Firebase), events(recorded) {}

  void Initialize(UnifiedConsentStatus) override { InitializeFinished(); }
  void LogGenericEvent(const std::string& key) override { LogGenericEventWithParams(key, {}); }
  void LogGenericEventWithParams(const std::string& key, const AnalyticsParams& parameters) override {
    if (!std::isupper(key[0])) return;
    events.push_back(key);
    // The parameters are appended as text to the event just pushed, which gives entries such as
    // Level(level, 1).
    for (const AnalyticsParam& parameter : parameters) events.back() += parameter.ToString();
  }

  std::vector<std::string>& events;
};

// An ad stays open until the test ends it.
struct HeldAds : DummyAdPlatform {
  // The platform is created through the SDK, so the constructor hands its address to the fixture.
  HeldAds(SdkContext& context, HeldAds*& self) : DummyAdPlatform(context) { self = this; }

  bool IsRewardedAvailable() override { return hasRewarded; }
  // Nothing is shown; the type is kept so that Finish and Miss report the right kind of ad.
  void ShowInterstitial() override { open.AdType = AdType::Interstitial; }
  void ShowRewarded() override { open.AdType = AdType::Rewarded; }

  void Finish() { ShowFinishedSuccess(open); }
  void Miss() {
    AdErrorEvent error;
    error.AdType = open.AdType;
    MissedOpportunity(error);
  }

  bool hasRewarded = true;
  AdSuccessEvent open;
};

class MatchSdkTest : public vantorel::test::SdkTest, public vantorel::test::ArenaRig {
 protected:
  void StartMatch(bool isFirstLaunch = false) {
    GetSettings().DiscardInterstitialCooldown = true;
    // Installed before the SDK starts, because ads stays null until the platform has been created.
    Install<AnalyticsPlatformBase, EventRecorder>(ModuleType::Analytic, "Recorder", events);
    Install<AdPlatformBase, HeldAds>(ModuleType::Ad, "Held", ads);
    StartSdk();
    RemoteConfigs::StandardModeEnemyCount = RemoteConfigs::TimedModeEnemyCount = 0;
    BuildArena(0);
    FinishLoading();
    controller->InitializeAfterLoading(isFirstLaunch);
    for (auto* closed :
         {&ZividiruvAVE::Ads()->OnInterstitialClosedSuccess, &ZividiruvAVE::Ads()->OnRewardedClosedSuccess}) {
      closed->Add(
          [this](const AdSuccessEvent& ad) { finishedAds.push_back(ad.AdName + " on " + ad.ScreenName); });
    }
    // Drops what was reported during start-up, so the list begins with the match itself.
    events.clear();
    controller->StartGameplay(1);
  }

  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
  std::vector<AudioRewardedEgg*> ShownAudioEggs() const {
    return Game().Root().GetComponentsInChildren<AudioRewardedEgg>();
  }

  HeldAds* ads = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> finishedAds;
};

TEST_F(MatchSdkTest, AMatchReportsWhatThePlayerDoes) {
  StartMatch(true);
  Player().DashForward();
  Player().StartGhostBooster();
  Player().StartDoubleGrowBooster();
  // A computer snake's dash must report nothing: AttackButtonClicked appears once below, for the
  // player.
  AddEnemy(80, {20, 20}).DashForward();
  // With the starting 50 this makes 250 coins, enough for the revival at 100 and both boosters.
  // Using a ghost booster above has made room below the limit of 3 for buying one.
  controller->AddPlayerCoin(200, false);
  controller->ReviveMainPlayer(2, 100);
  // Set by hand so that the GameTime event has a known text.
  Player().ScoreStats().SurvivalTime = 12.5f;
  controller->FinishGameplay();
  controller->BuyGhostBooster();
  controller->BuyDoubleGrowBooster();
  EXPECT_THAT(events, ElementsAre("GameCount(GameMode, StandardGameMode)", "Level(level, 1)",
                                  "AttackButtonClicked", "GhostBoosterUse", "DoubleGrowBoosterUse",
                                  "MainPlayerRevive(Multiplier, 2)(Price, 100)",
                                  "GameTime(time, 12.5)(GameMode, StandardGameMode)", "GhostBoosterBuy",
                                  "DoubleGrowBoosterBuy"));
}

TEST_F(MatchSdkTest, FreeCoinsComeOnlyFromAnAdThatPaysOut) {
  StartMatch();
  TakeEvents();
  int earned = 0;
  controller->OnFreeCoinEarned.Add([&](int coins) { earned += coins; });
  controller->OnPlayerCoinChanged.Add([] { ADD_FAILURE() << "The popup counts these coins up itself."; });

  controller->RequestFreeCoin(false);
  ads->Finish();
  controller->RequestFreeCoin(true);
  ads->Miss();
  // With no ad available the request is not reported as a click either, so two events stand for
  // three requests.
  ads->hasRewarded = false;
  controller->RequestFreeCoin(false);
  ads->Miss();
  EXPECT_EQ(earned, 100);
  EXPECT_EQ(controller->PlayerCoin(), 150);
  EXPECT_THAT(events, ElementsAre("FreeGoldButtonClicked(CoinCount, 100)",
                                  "FreeGoldPopupButtonClicked(CoinCount, 100)"));
  EXPECT_THAT(finishedAds, ElementsAre("request_free_coin on gameplay"));
}

TEST_F(MatchSdkTest, ExperienceIsDoubledOnlyByAnAdThatPaysOut) {
  StartMatch();
  Player().ScoreStats().EarnedXp = 4;
  controller->FinishGameplay();
  TakeEvents();
  controller->ProcessXpEarn(true);
  // The reward waits for the ad. Success then pays 4 * 2 = 8, and the missed ad below still pays
  // the plain 4, which makes 12.
  EXPECT_EQ(PlayerData::PlayerCurrentXp(), 0);
  ads->Finish();
  EXPECT_EQ(PlayerData::PlayerCurrentXp(), 8);
  controller->ProcessXpEarn(true);
  ads->Miss();
  EXPECT_EQ(PlayerData::PlayerCurrentXp(), 12);
  EXPECT_THAT(events, ElementsAre("DoubleXPButtonClicked", "DoubleXPButtonClicked"));
  EXPECT_THAT(finishedAds, ElementsAre("process_xp_earn on gameplay"));
}

TEST_F(MatchSdkTest, AStandardMatchStandsStillForEachInterstitialAndTheMenuHasNone) {
  RemoteConfigs::StandardModeContinuousInterstitialCooldown = 5;
  StartMatch();
  const double start = Time::GameTime();
  for (double due : {5, 10}) {
    ASSERT_TRUE(StepUntil([] { return Time::Scale() == 0; }));
    // These two seconds pass while game time stands still. They do not count towards the next
    // cooldown, so the second ad comes at 10 and not at 8.
    Wait(2);
    EXPECT_NEAR(Time::GameTime() - start, due, 0.05);
    ads->Finish();
  }
  controller->FinishGameplay();
  Wait(10);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(finishedAds, std::vector<std::string>(2, "gameplay on standard_game_mode"));
}

TEST_F(MatchSdkTest, HalfTimeLastsUntilItsAdIsOverEvenIfThatFails) {
  RemoteConfigs::ActiveGameModeIndex = 1;
  StartMatch();
  EXPECT_THAT(TakeEvents(), ElementsAre("GameCount(GameMode, TimedGameMode)"));
  dynamic_cast<TimedGameMode&>(*controller->ActiveGameMode()).CountdownHalfTimeReached();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(TakeEvents(), ElementsAre("TimedGameModeFirstHalfTimeEnd"));
  // A missed ad has to restart the clock as well, or the match would stand still for good.
  ads->Miss();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(TakeEvents(), ElementsAre("TimedGameModeSecondHalfTimeStart"));
}

TEST_F(MatchSdkTest, ThereAreNoAudioEggsUnlessSwitchedOn) {
  StartMatch();
  ZividiruvAVE::AudioAds()->OnRewardedIconReadyForCall.Raise(true);
  EXPECT_THAT(ShownAudioEggs(), IsEmpty());
}

TEST_F(MatchSdkTest, AudioEggsFollowTheAdsAndRewardOnlyDuringAMatch) {
  RemoteConfigs::ShowAudioRewarded = true;
  StartMatch();
  // Many matches in a row show that handlers do not pile up: further down, one eaten egg adds one
  // routine, and one reward is counted once.
  for (int match = 0; match < 10; ++match) {
    controller->FinishGameplay();
    controller->StartGameplay(1);
  }
  Player().SetEnabled(false);
  AudioAdManager& audio = *ZividiruvAVE::AudioAds();
  int rewards = 0;
  controller->OnAudioRewardedEarned.Add([&] { ++rewards; });

  // No network has an ad, so the request fails.
  const size_t routines = Game().RoutineCount();
  ShownAudioEggs().at(0)->GetEaten();
  EXPECT_EQ(Game().RoutineCount(), routines + 1);
  // The eggs vanish at once and come back 10 seconds after the failed request.
  Wait(9.9);
  EXPECT_THAT(ShownAudioEggs(), IsEmpty());
  Wait(0.2);
  EXPECT_EQ(ShownAudioEggs().size(), 20u);

  // Each of these signals brings the eggs back, even a reward that was not earned and a skipped
  // playback.
  const std::function<void()> comebacks[] = {
      [&] { audio.OnRewardedIconReadyForCall.Raise(true); }, [&] { audio.OnRewardEarned.Raise(false); },
      [&] { audio.OnRewardEarned.Raise(true); },
      [&] { audio.OnAdPlaybackCompleted.Raise(AudioAdPlatform::Odeeo, AudioAdPlaybackResult::Skipped); }};
  for (const auto& comeBack : comebacks) {
    audio.OnRewardedIconReadyForCall.Raise(false);
    EXPECT_THAT(ShownAudioEggs(), IsEmpty());
    comeBack();
    EXPECT_EQ(ShownAudioEggs().size(), 20u);
  }
  controller->FinishGameplay();
  // Raised after the finish, so it earns nothing; the single reward came from the third signal
  // above.
  audio.OnRewardEarned.Raise(true);
  EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace voravelle
