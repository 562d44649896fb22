// Audio ads from AudioMob. It learns what the network has only when it is asked to check. Without the
// plug-in it has no ads, and its controls do nothing. Main thread only.
#pragma once

#include "sdk/core/audio_ads/audio_ad_platform_base.h"
#include "sdk/modules/audiomob/audio_mob_port.h"

namespace vantorel::sdk {

class AudioMobAudioAdPlatform final : public AudioAdPlatformBase {
 public:
  AudioMobAudioAdPlatform(SdkContext& context, audiomob::Port& audioMob);

  void Initialize(UnifiedConsentStatus status) override;
  void DataSharableChanged(UnifiedConsentStatus) override {}
  void SetUserId(const std::string&) override {}

  void RequestAndPlayRewardedAd(AudioAdType type) override { Request(audiomob::Placement::Rewarded, type); }
  void RequestAndPlaySkippableAd(AudioAdType type) override { Request(audiomob::Placement::Skippable, type); }
  void RequestAndPlayAdIfDeviceVolumeIsAudible() override;
  void PauseAd() override;
  void ResumePausedAd() override;
  void SkipAd() override;
  void StopAd() override;
  float GetTimeRemainingForCurrentAd() override;
  bool DeviceVolumeIsAudible() override;
  bool SilentModeIsEnabled() override;
  // From 15 to 30 seconds.
  void SetMaxAdDuration(int seconds) override;
  int GetMaxAdDuration() override { return _audioMobPlugin ? _audioMobPlugin->MaxAdDuration() : 0; }
  // Does nothing while an earlier check is running.
  void CheckAdAvailability(AvailabilityCallback onComplete) override;
  void SetColors(AudioAdType, OptionalColor, OptionalColor, OptionalColor) override;

 private:
  void Subscribe(audiomob::Plugin& plugin);
  void OnRequestCompleted(audiomob::RequestResult result, const audiomob::IAudioAd* ad);
  void OnPlaybackStarted(const audiomob::IAudioAd* ad);
  void OnSDKConfigFetched();
  void SetLogLevel();
  void Request(audiomob::Placement placement, AudioAdType type);
  engine::Routine DoGetAdAvailability(AvailabilityCallback onComplete);
  void CompleteAvailabilityCall(const audiomob::AdAvailability& reply,
                                const AvailabilityCallback& onComplete);

  audiomob::Port& _audioMob;
  audiomob::Plugin* _audioMobPlugin;
  // The latest reply, of either placement, guards both kinds of request.
  bool _isAdAvailable = false;
  engine::RoutineHandle _availabilityCheck;
  bool _hasReply = false;
};

}  // namespace vantorel::sdk
