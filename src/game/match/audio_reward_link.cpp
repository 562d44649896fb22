/*
 * Passes events between the audio ads and the level's eggs. Awake sets up what lasts as long as
 * the component, while MatchStarted and MatchFinished add and remove the reward handler around
 * each match.
 */
#include "game/match/audio_reward_link.h"

#include "game/progress/remote_configs.h"
#include "sdk/core/audio_ads/audio_ad_manager.h"
#include "sdk/core/remote_config/remote_config_manager.h"
#include "sdk/core/zividiruv_ave.h"

namespace voravelle {

using sdk::ZividiruvAVE;

void AudioRewardLink::Awake() {
  auto* audioAds = ZividiruvAVE::AudioAds();
  auto* remoteConfig = ZividiruvAVE::RemoteConfig();
  if (!audioAds || !remoteConfig) return;

  remoteConfig->OnLoadingCompleted.Add(this, [this] {
    if (RemoteConfigs::ShowAudioRewarded) _level.CreateAudioRewardedEggs();
  });
  audioAds->OnRewardedIconReadyForCall.Add(this, [this](bool isReady) {
    isReady ? _level.ActivateAudioRewardedEggs() : _level.InactivateAudioRewardedEggs();
  });
  _level.OnAudioRewardedEggEaten().Add(this, [] {
    // Looked up again when an egg is eaten instead of being captured, and skipped if the ads are
    // gone by then.
    if (auto* ads = ZividiruvAVE::AudioAds()) ads->RequestAndPlayRewardedAd(sdk::AudioAdType::Icon, {}, {});
  });
}

void AudioRewardLink::MatchStarted() {
  auto* audioAds = ZividiruvAVE::AudioAds();
  if (!audioAds) return;
  // Added as a method, not a closure, so that MatchFinished can name it for removal.
  audioAds->OnRewardEarned.Add(this, &AudioRewardLink::HandleReward);

  // These two stay, for an ad that outlasts its match.
  if (std::exchange(_hasHadMatch, true)) return;
  audioAds->OnShowFailed.Add(this, [this] {
    CallAfter(RemoteConfigs::AudioRewardedTryAgainTime, [this] { _level.ActivateAudioRewardedEggs(); });
  });
  audioAds->OnAdPlaybackCompleted.Add(this, [this](auto...) { _level.ActivateAudioRewardedEggs(); });
}

void AudioRewardLink::MatchFinished() {
  if (auto* audioAds = ZividiruvAVE::AudioAds())
    audioAds->OnRewardEarned.Remove(this, &AudioRewardLink::HandleReward);
}

void AudioRewardLink::HandleReward(bool isSuccess) {
  // The eggs come back whether or not the reward was earned.
  _level.ActivateAudioRewardedEggs();
  if (isSuccess) OnRewardEarned.Raise();
}

}  // namespace voravelle
