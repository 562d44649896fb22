// One audio-ad network. It tells the manager what it has in stock through AvailabilityChanged, and ends
// every request, also one that it refuses, with AdRequestCompleted: until then the manager makes no other.
// Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "sdk/core/ad_records/audio_ad_records.h"
#include "sdk/core/common/platform_base.h"

namespace vantorel::sdk {

// What a platform reports and the manager passes on, each with the platform's id.
struct AudioAdEvents {
  engine::Event<AudioAdPlatform> OnAdRequestStarted;
  engine::Event<AudioAdPlatform, AudioAdRequestResult, const AudioAdInfo&> OnAdRequestCompleted;
  engine::Event<AudioAdPlatform, const AudioAdInfo&> OnAdPlaybackStarted;
  engine::Event<AudioAdPlatform, AudioAdPlaybackResult> OnAdPlaybackCompleted;
  engine::Event<AudioAdPlatform, AudioAdPauseReason> OnAdPaused;
  engine::Event<AudioAdPlatform> OnAdResumed;
  engine::Event<AudioAdPlatform> OnDeviceVolumeAboveThreshold;
  engine::Event<AudioAdPlatform> OnDeviceVolumeBelowThreshold;
  engine::Event<AudioAdPlatform> OnSkipButtonAvailable;
};

class AudioAdPlatformBase : public ServicePlatform, public AudioAdEvents {
 public:
  using AvailabilityCallback =
      std::function<void(AudioAdPlatform, AudioAdFormat, AudioAdType, bool available)>;
  using OptionalColor = std::optional<engine::Color>;

  AudioAdPlatform PlatformID() const { return _platformId; }

  // DataSharableChanged and SetUserId may come before Initialize.
  virtual void Initialize(UnifiedConsentStatus status) = 0;
  virtual void DataSharableChanged(UnifiedConsentStatus status) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void OnApplicationPause(bool /*pause*/) {}

  virtual void RequestAndPlayRewardedAd(AudioAdType type) = 0;
  virtual void RequestAndPlaySkippableAd(AudioAdType type) = 0;
  virtual void PauseAd() = 0;
  virtual void ResumePausedAd() = 0;
  virtual void SkipAd() = 0;
  virtual void StopAd() = 0;
  // Times are in seconds.
  virtual float GetTimeRemainingForCurrentAd() = 0;
  virtual void RequestAndPlayAdIfDeviceVolumeIsAudible() = 0;
  virtual bool DeviceVolumeIsAudible() = 0;
  virtual bool SilentModeIsEnabled() = 0;
  virtual void SetMaxAdDuration(int seconds) = 0;
  virtual int GetMaxAdDuration() = 0;
  // The callback, which may be empty, is called once for each format and type that the network has.
  virtual void CheckAdAvailability(AvailabilityCallback onComplete) = 0;
  virtual void SetColors(AudioAdType type, OptionalColor progressBar, OptionalColor animation,
                         OptionalColor background) = 0;

  // Also after a start that failed; IsInitialized tells which.
  engine::Event<> OnInitializeFinished;
  // With the eCPM of what is loaded; 0 when nothing is.
  engine::Event<AudioAdPlatform, AudioAdFormat, AudioAdType, float> OnAvailabilityChanged;

 protected:
  AudioAdPlatformBase(SdkContext& context, AudioAdPlatform platformId)
      : ServicePlatform(context), _platformId(platformId) {}

  void InitializeFinished(bool succeeded) {
    SetInitialized(succeeded);
    OnInitializeFinished.Raise();
  }
  void AvailabilityChanged(AudioAdFormat format, AudioAdType type, float ecpm) {
    OnAvailabilityChanged.Raise(_platformId, format, type, ecpm);
  }
  void AdRequestStarted() { OnAdRequestStarted.Raise(_platformId); }
  void AdRequestCompleted(AudioAdRequestResult result, const AudioAdInfo& info) {
    OnAdRequestCompleted.Raise(_platformId, result, info);
  }
  // For a request that is refused, or ends without an ad.
  void AdRequestFailed(AudioAdRequestResult result = AudioAdRequestResult::NoAdAvailable) {
    AdRequestCompleted(result, AudioAdInfo::WithCpm(0));
  }
  void AdPlaybackStarted(const AudioAdInfo& info) { OnAdPlaybackStarted.Raise(_platformId, info); }
  void AdPlaybackCompleted(AudioAdPlaybackResult result) { OnAdPlaybackCompleted.Raise(_platformId, result); }
  void AdPaused(AudioAdPauseReason reason) { OnAdPaused.Raise(_platformId, reason); }
  void AdResumed() { OnAdResumed.Raise(_platformId); }
  void DeviceVolumeAboveThreshold() { OnDeviceVolumeAboveThreshold.Raise(_platformId); }
  void DeviceVolumeBelowThreshold() { OnDeviceVolumeBelowThreshold.Raise(_platformId); }
  void SkipButtonAvailable() { OnSkipButtonAvailable.Raise(_platformId); }

 private:
  AudioAdPlatform _platformId;
};

}  // namespace vantorel::sdk
