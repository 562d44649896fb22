// Audio ads from Odeeo: four ad units, an icon and a banner in a skippable and a rewarded form each.
//
// Odeeo has no requests, and reports no start of a playback. The manager's request therefore stays
// outstanding while the ad plays, and is completed by the unit's next load. Main thread only.
#pragma once

#include <array>
#include <string>

#include "sdk/core/audio_ads/audio_ad_platform_base.h"
#include "sdk/modules/odeeo/odeeo_port.h"

namespace vantorel::sdk {

class OdeeoAudioAdPlatform final : public AudioAdPlatformBase {
 public:
  OdeeoAudioAdPlatform(SdkContext& context, odeeo::Port& odeeo);

  void Initialize(UnifiedConsentStatus consentStatus) override;
  void DataSharableChanged(UnifiedConsentStatus consentStatus) override;
  void SetUserId(const std::string& userId) override { _odeeo.SetPublisherUserID(userId); }
  void OnApplicationPause(bool pause) override { _odeeo.OnApplicationPause(pause); }

  void RequestAndPlayRewardedAd(AudioAdType type) override { ShowAd(AudioAdFormat::Rewarded, type); }
  void RequestAndPlaySkippableAd(AudioAdType type) override { ShowAd(AudioAdFormat::Skippable, type); }
  void StopAd() override;
  bool DeviceVolumeIsAudible() override;
  // Answers before it returns.
  void CheckAdAvailability(AvailabilityCallback onComplete) override;
  // Only the progress bar of the skippable icon can be coloured.
  void SetColors(AudioAdType type, OptionalColor progressBar, OptionalColor, OptionalColor) override;

  // Odeeo has none of these: each logs a warning, and a number that is asked for is -1.
  void PauseAd() override;
  void ResumePausedAd() override;
  void SkipAd() override;
  float GetTimeRemainingForCurrentAd() override;
  void RequestAndPlayAdIfDeviceVolumeIsAudible() override;
  bool SilentModeIsEnabled() override;
  void SetMaxAdDuration(int) override;
  int GetMaxAdDuration() override;

 private:
  struct Unit {
    std::string placementId;
    odeeo::PlacementType placementType;
    AudioAdFormat format;
    AudioAdType type;
  };

  // Null for a type that Odeeo does not have.
  const Unit* FindUnit(AudioAdFormat format, AudioAdType type) const;
  void OnInitializationFinished();
  void OnInitializationFailed(int code, const std::string& error);
  void CreateUnits();
  void SubscribePlacement(const Unit& unit);
  void AdOnAvailabilityChanged(bool success, const odeeo::AdData& data);
  void AdOnShowFailed(const std::string& placementId, odeeo::ShowFailure reason, const std::string& message);
  void AdOnClose(odeeo::CloseReason reason);
  void ShowAd(AudioAdFormat format, AudioAdType type);

  odeeo::Port& _odeeo;
  const odeeo::IconAnchor* _odeeoIconAnchor;
  std::array<Unit, 4> _units;
  bool _dataSharable = false;
};

}  // namespace vantorel::sdk
