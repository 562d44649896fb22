// The stand-in for AudioMob and its plug-in. An ad makes no sound, and stands still while the game does.
#pragma once

#include <optional>

#include "desktop/ads/ad_stand_in.h"
#include "desktop/ads/ad_views.h"
#include "sdk/modules/audiomob/audio_mob_port.h"

namespace vantorel::desktop {

class DesktopAudioMob final : public sdk::audiomob::Port, public sdk::audiomob::Plugin, public AdStandIn {
 public:
  explicit DesktopAudioMob(Journal& journal);

  Plugin* FindPlugin() override;
  sdk::audiomob::SettingsAsset* LoadSettings(const std::string& resourceName) override;

  void SetAdFormat(sdk::audiomob::Placement placement) override;
  void SetBanner(std::optional<sdk::audiomob::BannerSize> size) override;
  void RequestAndPlayAd() override;
  void RequestAndPlayAdIfDeviceVolumeIsAudible() override;
  void GetAdAvailability(std::function<void(const sdk::audiomob::AdAvailability&)> onReply) override;
  void PauseAd() override;
  void ResumePausedAd() override;
  void SkipAd() override;
  void StopAd() override;
  float GetTimeRemainingForCurrentAd() override;
  bool DeviceVolumeIsAudible() override;
  bool SilentModeIsEnabled() override;
  int MaxAdDuration() override;
  void SetMaxAdDuration(int seconds) override;

  // What the app was built with.
  bool hasPlugin = true;
  std::optional<sdk::audiomob::SettingsAsset> settingsAsset{std::in_place};

 private:
  struct Playback {
    Playback(AudioAdView::Shape shape, float seconds) : view(shape), progress(seconds) {}

    AudioAdView view;
    AdProgress progress;
    bool isPausedByCall = false;
    bool canBeSkipped = false;
    // Set by a call that ends the ad early.
    std::optional<sdk::audiomob::PlaybackResult> end;
  };

  bool HasAds() const;
  void Request();
  engine::Routine RunAd(bool isSkippable, AudioAdView::Shape shape);
  engine::Task<sdk::audiomob::PlaybackResult> Play(bool isSkippable);
  std::optional<sdk::audiomob::PauseReason> ReasonToPause() const;

  sdk::audiomob::Placement _placement = sdk::audiomob::Placement::Rewarded;
  AudioAdView::Shape _shape = AudioAdView::Shape::None;
  int _maxAdDuration = 30;
  bool _isBusy = false;
  std::optional<Playback> _playback;
};

}  // namespace vantorel::desktop
