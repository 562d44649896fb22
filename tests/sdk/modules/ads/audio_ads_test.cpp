// The audio-ad manager on both of its adapters.
#include <gmock/gmock.h>

#include "desktop/audiomob/desktop_audio_mob.h"
#include "desktop/odeeo/desktop_odeeo.h"
#include "engine/core/startup_error.h"
#include "engine/core/time.h"
#include "sdk/core/audio_ads/audio_ad_manager.h"
#include "sdk/modules/audiomob/audio_mob_audio_ad_platform.h"
#include "sdk/modules/odeeo/odeeo_audio_ad_platform.h"
#include "support/sdk/sdk_test.h"
#include "support/ui/ui_test.h"

namespace vantorel::test {
namespace {

using namespace sdk;
using enum AudioAdType;
using engine::Json;
using engine::Network;
using engine::NetworkReachability;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Both adapters are installed in the constructor, but the SDK is created in Start(). A test
// therefore changes settings, knobs and the phone's state between the two, and what it changes
// after Start() meets adapters that are already running.
class AudioAdsTest : public WithUi<SdkTest> {
 protected:
  AudioAdsTest() {
    Install<AudioAdPlatformBase, AudioMobAudioAdPlatform>(ModuleType::AudioAd, "AudioMob", audioMob);
    Install<AudioAdPlatformBase, OdeeoAudioAdPlatform>(ModuleType::AudioAd, "Odeeo", odeeo);
    GetSettings().LogLevel = LogLevel::Debug;
  }

  // Until both networks have said what they have.
  void Start() {
    // The readiness listener goes on before the first wait, so the first report lands in
    // `readiness`. The result listeners go on after it, so `events` holds nothing from start-up.
    CreateSdk();
    Audio().OnRewardedIconReadyForCall.Add([this](bool isReady) { readiness.push_back(isReady); });
    Wait(1);
    // A request that ends as Finished is left out, since the playback result follows it. An entry
    // with "refused" therefore means that the request gave no ad.
    Audio().OnAdRequestCompleted.Add([this](AudioAdPlatform platform, AudioAdRequestResult result, auto&) {
      if (result != AudioAdRequestResult::Finished)
        events.push_back(NameOf(platform) + " refused " + NameOf(result));
    });
    Audio().OnAdPlaybackCompleted.Add([this](AudioAdPlatform platform, AudioAdPlaybackResult result) {
      events.push_back(NameOf(platform) + " " + NameOf(result));
    });
    // Payment goes into the same list as the playback results, so the tests also check which of
    // the two comes first.
    Audio().OnRewardEarned.Add([this](bool due) { events.push_back(due ? "paid" : "not paid"); });
    Audio().OnShowFailed.Add([this] { events.push_back("no ad"); });
  }

  // Long enough for an ad, and for its network to have the next.
  std::vector<std::string> PlayRewarded(AudioAdType type = Icon) {
    // The two strings come back in the LogAudioAdCompletedSuccess line, where tests look for them
    // to see that a request kept its own data.
    Audio().RequestAndPlayRewardedAd(type, "egg", "arena");
    Wait(6);
    return TakeEvents();
  }

  static AudioAdManager& Audio() { return *ZividiruvAVE::AudioAds(); }
  // Reading empties the list, so the next check sees only what happened since. Tests that compare
  // `events` directly leave it filled.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
  odeeo::AdUnitEvents& OdeeoRewardedIcon() {
    return odeeo.AdUnitCallbacks(GetSettings().SDKConfigs.OdeeoAndroidIconRewardedPlacementId);
  }

  desktop::DesktopAudioMob audioMob{journal};
  desktop::DesktopOdeeo odeeo{journal};
  std::vector<std::string> events;
  std::vector<bool> readiness;
};

// The parameter is the network that pays more.
class EitherNetworkTest : public AudioAdsTest, public testing::WithParamInterface<std::string> {
 protected:
  // Members are initialised before the constructor body, so `winner` is already bound. The price
  // of 9 is in place before Start() lets the networks answer, and it returns in the revenue line
  // of the first test.
  EitherNetworkTest() { winner.knobs.Ecpm = 9; }

  desktop::AdStandIn& winner = GetParam() == "Odeeo" ? static_cast<desktop::AdStandIn&>(odeeo) : audioMob;
  const std::string other = GetParam() == "Odeeo" ? "AudioMob" : "Odeeo";
};

// The generator names each case after its network, so a failure shows at once which one was
// preferred.
INSTANTIATE_TEST_SUITE_P(, EitherNetworkTest, testing::Values("AudioMob", "Odeeo"),
                         [](const auto& info) { return info.param; });

TEST_P(EitherNetworkTest, ARewardedAdShowsPaysOnceIsReportedAndCanBePlayedAgain) {
  Start();
  Audio().RequestAndPlayRewardedAd(Icon, "egg", "arena");
  Wait(3);
  EXPECT_THAT(ShownTexts(), ElementsAre("Audio ad"));
  // Unlike the full-screen ads, an audio ad leaves the game running.
  EXPECT_FALSE(runtime->IsGamePaused());
  SaveScreenshot("ads/audio_icon_" + GetParam() + ".png");
  // Dropped, and without effect on the ad that is playing.
  Audio().RequestAndPlaySkippableAd(Banner);
  Wait(3);

  // The reward is reported before the end of the playback. The single "paid" also shows that the
  // banner request in the middle earned nothing.
  EXPECT_THAT(TakeEvents(), ElementsAre("paid", GetParam() + " Finished"));
  EXPECT_THAT(ShownTexts(), IsEmpty());
  // One line for the one request that was dropped; the first request must not count itself as
  // running.
  EXPECT_EQ(log.Count("audio ad is running or requested."), 1);
  EXPECT_EQ(log.Count("Dummy LogAudioAdCompletedSuccess triggered with egg, arena, Rewarded, " + GetParam() +
                      ", Icon"),
            1);
  EXPECT_EQ(log.Count("Dummy TrackAudioAdRevenueEvent triggered with " + GetParam() + ", 9, Rewarded"), 1);
  // A second round passes only if the end of the first ad cleared the running state and the
  // network loaded another.
  EXPECT_THAT(PlayRewarded(), ElementsAre("paid", GetParam() + " Finished"));
}

TEST_P(EitherNetworkTest, ASkippableAdPaysNothingAndKeepsTheCooldownAfterAnyAd) {
  Start();
  // Lets the skippable cooldown run out first; without it the request below could be refused for
  // that reason.
  Wait(30);
  Audio().RequestAndPlaySkippableAd(Banner);
  Wait(2);
  EXPECT_THAT(ShownTexts(), ElementsAre("Placeholder audio ad"));
  SaveScreenshot("ads/audio_banner_" + GetParam() + ".png");
  Wait(30);
  // A skippable ad leaves neither "paid" nor "not paid", as the reward event is not raised for it.
  EXPECT_THAT(TakeEvents(), ElementsAre(GetParam() + " Finished"));

  PlayRewarded();
  // With the 6 seconds inside PlayRewarded this makes 26, less than the 30 that were enough above.
  // The last ad was a rewarded one, so the cooldown counts from that kind too.
  Wait(20);
  Audio().RequestAndPlaySkippableAd(Icon);
  Wait(6);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_EQ(log.Count("Skippable, " + GetParam() + ", Icon, cooldown"), 1);
}

TEST_P(EitherNetworkTest, AnAdStandsStillWhileTheGameIsPausedAndAStoppedOneDoesNotPay) {
  Start();
  Audio().RequestAndPlayRewardedAd(Icon);
  Wait(1);
  runtime->SetInBackground(true);
  // Far longer than the ad lasts. Had it gone on in the background, its end would be in `events`
  // by now; it has really played for about 2 seconds.
  Wait(20);
  runtime->SetInBackground(false);
  Wait(1);
  EXPECT_THAT(events, IsEmpty());

  Audio().StopAd();
  // Time enough for the rest of the ad, so a payment that came late would show up.
  Wait(6);
  // The vendors name the same stop differently, and each name is passed on as its own result.
  EXPECT_THAT(events,
              ElementsAre("not paid", GetParam() == "Odeeo" ? "Odeeo AdRemovedByDev" : "AudioMob Stopped"));
}

TEST_P(EitherNetworkTest, AnAdThatFailsBeforeItPlaysIsRepeatedOnTheOtherNetwork) {
  winner.knobs.FailShows = true;
  Start();
  const auto got = PlayRewarded();

  // Stops the test here if the list is short, because `got.end() - 4` below needs four entries to
  // exist. Only the last four are compared.
  ASSERT_GE(got.size(), 4u);
  EXPECT_THAT(std::vector(got.end() - 4, got.end()),
              ElementsAre("not paid", GetParam() + " Failed", "paid", other + " Finished"));
  // One failed show leads to one repeated request, not to a series.
  EXPECT_EQ(log.Count("Sending generic log event with key 'audio_ad_request_again'"), 1);
}

TEST_F(AudioAdsTest, TwoFailingNetworksDoNotTakeTurnsForEver) {
  audioMob.knobs.FailShows = odeeo.knobs.FailShows = true;
  Start();
  PlayRewarded();
  // PlayRewarded has already taken the first failures away. If the two networks kept handing the
  // request to each other, new entries would gather in this minute.
  Wait(60);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(AudioAdsTest, OdeeoWinsATieAndOnlyAudioMobHasAdsWithoutAPicture) {
  // Equal prices leave the choice to the manager's rule for a tie. Odeeo wins although AudioMob
  // was installed first.
  audioMob.knobs.Ecpm = odeeo.knobs.Ecpm;
  Start();
  EXPECT_THAT(PlayRewarded(), Contains("Odeeo Finished"));
  EXPECT_THAT(PlayRewarded(None), Contains("AudioMob Finished"));
  // The ad without a picture is asked for with a null banner. It is the one SetBanner call in the
  // test, so the icon ad before it did not reach AudioMob.
  EXPECT_THAT(calls.Args("audiomob", "SetBanner"), ElementsAre(Json::array({nullptr})));
}

TEST_F(AudioAdsTest, TheGameHearsOnceOfTheFirstAdAndOfTheLast) {
  // With AudioMob empty, readiness depends on Odeeo alone, and one event from its unit can change
  // it.
  audioMob.knobs.NoFill = true;
  Start();
  EXPECT_THAT(readiness, ElementsAre(true));

  // An ad was ready already, so this second "available" must not reach the game. The next one
  // takes the last ad away and must.
  OdeeoRewardedIcon().OnAvailabilityChanged.Raise(true, {odeeo::PlacementType::RewardedAudioIconAd, 4});
  OdeeoRewardedIcon().OnAvailabilityChanged.Raise(false, {odeeo::PlacementType::RewardedAudioIconAd, 0});
  EXPECT_THAT(readiness, ElementsAre(true, false));
}

TEST_F(AudioAdsTest, StartedOfflineThereIsNoAdUntilTheNetworkReturns) {
  Network::SetReachability(NetworkReachability::NotReachable);
  Start();
  EXPECT_THAT(PlayRewarded(), ElementsAre("no ad"));
  EXPECT_TRUE(log.Contains("There is not any ready audio ad platform for Rewarded!"));
  // Leaves open whether "not ready" is reported at the start; a "ready" while offline would be
  // wrong.
  EXPECT_THAT(readiness, testing::Not(Contains(true)));

  Network::SetReachability(NetworkReachability::LocalAreaNetwork);
  // Nobody asks for an ad here. The network's own retry has to find the connection again within
  // this time.
  Wait(desktop::DesktopOdeeo::RetrySeconds);
  EXPECT_TRUE(readiness.back());
  EXPECT_THAT(PlayRewarded(), Contains("paid"));
}

TEST_F(AudioAdsTest, AnAudioMobRequestWithoutAnAdDoesNotBlockLaterOnes) {
  audioMob.knobs.Ecpm = 9;
  Start();
  // Set after Start(), when AudioMob has already reported an ad. The adapter still believes in it,
  // so the request goes out and the network has to refuse it.
  audioMob.knobs.NoFill = true;
  // The network's own result.
  phone.facts.Volume = 0;
  // Past the cooldown, so that the volume is what stops the skippable ad.
  Wait(30);
  Audio().RequestAndPlaySkippableAd(Icon);
  Wait(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("AudioMob refused SkippableRequestVolumeNotAudible"));
  EXPECT_TRUE(log.Contains(
      "audio_ad_request_failed, [(platform, AudioMob), (result, skippable_request_volume_not_audible)]"));
  // The refusal ends the request. If it were left open, the next call would be dropped as already
  // running instead of going to Odeeo.
  EXPECT_THAT(PlayRewarded(), ElementsAre("AudioMob refused NoAdAvailable"));
  EXPECT_THAT(PlayRewarded(), Contains("Odeeo Finished"));

  // That ad's end has made the adapter look again, so now it refuses by itself.
  EXPECT_THAT(PlayRewarded(Banner), ElementsAre("AudioMob refused NoAdAvailable"));
  // Both refusals look alike as events. This line, found once in the whole test, tells the
  // adapter's own refusal from the earlier one that came from the network.
  EXPECT_EQ(log.Count("AudioMob, ad is not available."), 1);
  EXPECT_THAT(PlayRewarded(Banner), Contains("Odeeo Finished"));
}

TEST_F(AudioAdsTest, AnOdeeoUnitThatHasNoAdAfterAllDoesNotBlockLaterOnes) {
  odeeo.knobs.NoFill = true;
  Start();
  // Makes the adapter believe in an ad at 9 that the unit does not have. The manager picks Odeeo,
  // is refused, and must then turn to AudioMob.
  OdeeoRewardedIcon().OnAvailabilityChanged.Raise(true, {odeeo::PlacementType::RewardedAudioIconAd, 9});

  EXPECT_THAT(PlayRewarded(), ElementsAre("Odeeo refused NoAdAvailable"));
  EXPECT_THAT(PlayRewarded(), ElementsAre("paid", "AudioMob Finished"));
}

TEST_F(AudioAdsTest, AnotherNetworksLoadNeitherEndsARequestNorStopsTheAdThatPlays) {
  audioMob.knobs.Ecpm = 9;
  Start();
  odeeo::AdUnitEvents& odeeoBanner =
      odeeo.AdUnitCallbacks(GetSettings().SDKConfigs.OdeeoAndroidBannerRewardedPlacementId);
  Audio().RequestAndPlayRewardedAd(Icon, "egg", "arena");
  // First while AudioMob's request is out, then while its ad plays; Odeeo still has its icon ad.
  for (const bool isLoaded : {true, false}) {
    // Availability of a different unit on a different network than the one being served, first
    // gained at a price of 4, then lost at 0.
    odeeoBanner.OnAvailabilityChanged.Raise(
        isLoaded, {odeeo::PlacementType::RewardedAudioBannerAd, isLoaded ? 4.0 : 0});
    Audio().RequestAndPlayRewardedAd(Icon);
    Wait(1);
  }
  Wait(6);

  EXPECT_EQ(log.Count("audio ad is running or requested."), 2);
  EXPECT_THAT(calls.Calls("odeeo"), testing::Not(Contains("ShowAd")));
  // Odeeo's refusal is heard by the game, yet AudioMob's ad goes on to pay and to finish.
  EXPECT_THAT(TakeEvents(), ElementsAre("Odeeo refused Failed", "paid", "AudioMob Finished"));
  // The two dropped requests carried no names, and they have not replaced "egg" and "arena" of the
  // running one.
  EXPECT_EQ(log.Count("LogAudioAdCompletedSuccess triggered with egg, arena, Rewarded, AudioMob, Icon"), 1);
  EXPECT_EQ(log.Count("TrackAudioAdRevenueEvent triggered with AudioMob, 9, Rewarded"), 1);
}

TEST_F(AudioAdsTest, VendorResultsBecomeTheCoresByName) {
  // No network has an ad of its own, so the results collected below come from the raised events
  // alone.
  audioMob.knobs.NoFill = odeeo.knobs.NoFill = true;
  Start();
  std::vector<std::string> got;
  Audio().OnAdPlaybackCompleted.Add(
      [&](AudioAdPlatform, AudioAdPlaybackResult result) { got.push_back(NameOf(result)); });
  Audio().OnAdPaused.Add([&](AudioAdPlatform, AudioAdPauseReason reason) { got.push_back(NameOf(reason)); });

  // Runs past the values that have a name: 6 and 7 both end as Unknown instead of being cast to
  // some neighbouring result.
  for (int i = 0; i <= 7; ++i) OdeeoRewardedIcon().OnClose.Raise(odeeo::CloseReason{i});
  EXPECT_THAT(std::exchange(got, {}), ElementsAre("Finished", "AdExpired", "UserClose", "VolumeChanged",
                                                  "Canceled", "AdRemovedByDev", "Unknown", "Unknown"));
  for (int i = 0; i <= 5; ++i) audioMob.OnAdPlaybackCompleted.Raise(audiomob::PlaybackResult{i});
  EXPECT_THAT(std::exchange(got, {}),
              ElementsAre("Finished", "Skipped", "Stopped", "Canceled", "Failed", "Unknown"));
  for (const int i : {-1, 0, 4}) audioMob.OnAdPaused.Raise(audiomob::PauseReason{i});
  EXPECT_THAT(got, ElementsAre("Unknown", "PhoneVolumeLowered", "TimeScaleSetToZero"));
  // Four of the values above become Unknown but three lines are logged, so an Unknown does not
  // always mean a failed match.
  EXPECT_EQ(log.Count("result doesn't match with any enum"), 3);
}

TEST_F(AudioAdsTest, OdeeoStartsInOrder) {
  Start();
  auto got = calls.Calls("odeeo");
  std::erase(got, "SetPublisherUserID");
  std::erase(got, "AdUnitCallbacks");
  // Joins only neighbours that are equal. A call repeated in a row counts once, while one that
  // returns later would still break the expected order.
  got.erase(std::unique(got.begin(), got.end()), got.end());
  EXPECT_THAT(
      got, ElementsAre("FindIconAnchor", "SetIsChildDirected", "SetLogLevel", "Initialize", "SetGdprConsent",
                       "CreateAudioIconAd", "CreateRewardedAudioIconAd", "LinkToIconAnchor",
                       "CreateAudioBannerAd", "CreateRewardedAudioBannerAd", "SetBannerPosition"));
}

TEST_F(AudioAdsTest, NetworksWithoutTheirKeysNeverStart) {
  GetSettings().SDKConfigs.AudioMobApiKey = GetSettings().SDKConfigs.OdeeoAndroidAppId = "";
  Start();
  EXPECT_FALSE(Audio().GetPlatformInitializeStatus(0) || Audio().GetPlatformInitializeStatus(1));
  // The request is still answered, though no network has started.
  EXPECT_THAT(PlayRewarded(), ElementsAre("no ad"));
}

TEST_F(AudioAdsTest, AMissingPluginOrAnchorIsAnErrorLineAndNoMore) {
  audioMob.hasPlugin = false;
  audioMob.settingsAsset.reset();
  odeeo.iconAnchor.reset();
  Start();
  // Both calls must get by without the AudioMob plugin.
  Audio().StopAd();
  Audio().SetMaxAdDuration(20);

  // The total includes the two calls above.
  EXPECT_EQ(log.Errors().size(), 3u);
  EXPECT_FALSE(Audio().DeviceVolumeIsAudible(AudioAdPlatform::AudioMob));
  // AudioMob drops out, while Odeeo plays its ad even without the icon anchor.
  EXPECT_THAT(PlayRewarded(), ElementsAre("paid", "Odeeo Finished"));
}

TEST_F(AudioAdsTest, LimitsOfLengthAndVolume) {
  Start();
  // The order matters, as a refused value leaves the last good one. 31 after 15 keeps 15, so
  // values out of range are ignored, not clamped to 30.
  for (const auto& [asked, kept] : {std::pair{15, 15}, {14, 15}, {31, 15}, {30, 30}}) {
    Audio().SetMaxAdDuration(asked);
    EXPECT_THAT(Audio().GetMaxAdDuration(), ElementsAre(testing::Pair(AudioAdPlatform::AudioMob, kept),
                                                        testing::Pair(AudioAdPlatform::Odeeo, -1)));
  }
  // The limit itself counts as audible: 0.2 passes and 0.19 does not.
  for (const auto& [volume, isAudible] : {std::pair{0.2f, true}, {0.19f, false}}) {
    phone.facts.Volume = volume;
    EXPECT_EQ(Audio().DeviceVolumeIsAudible(AudioAdPlatform::Odeeo), isAudible);
  }
}

TEST_F(AudioAdsTest, KnobsComeFromTheSettingsAndAForeignOneIsRefused) {
  const auto section = [](const char* json) { return engine::JsonReader::FromText(json, "settings.json"); };
  // Sections apply in order and each changes only what it names. Ecpm goes from 7 to 8, while
  // NoFill stays true from the first.
  odeeo.ReadKnobs(
      {section(R"({"Odeeo": {"Ecpm": 7, "NoFill": true}})"), section(R"({"Odeeo": {"Ecpm": 8}})")});
  EXPECT_TRUE(odeeo.knobs.Ecpm == 8 && odeeo.knobs.NoFill);
  EXPECT_THROW(audioMob.ReadKnobs({section(R"({"AudioMob": {"FailStart": true}})")}), engine::StartupError);
}

}  // namespace
}  // namespace vantorel::test
