#include "desktop/audiomob/desktop_audio_mob.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "desktop/next_frame.h"
#include "engine/io/network.h"
#include "engine/scene/runtime.h"
#include "engine/scene/waits.h"
#include "sdk/core/audio_ads/vanto_audio_controller.h"

namespace vantorel::desktop {

using namespace engine;
using namespace sdk::audiomob;

namespace {

bool IsAudible() { return sdk::VantoAudioController::GetVolumeLevel() >= 0.1f; }

class SilentAd final : public IAudioAd {
 public:
  SilentAd(float cpm, float seconds) : _cpm(cpm), _seconds(seconds) {}

  float EstimatedRevenue() const override { return _cpm / 1000; }
  float EstimatedCpm() const override { return _cpm; }
  DateTime ExpiryTime() const override { return _expiry; }
  std::optional<sdk::AudioClip> Clip() const override { return sdk::AudioClip{}; }
  float Duration() const override { return _seconds; }

 private:
  float _cpm;
  float _seconds;
  DateTime _expiry = Time::LocalNow() + TimeSpan::FromMinutes(5);
};

}  // namespace

DesktopAudioMob::DesktopAudioMob(Journal& journal)
    : AdStandIn(journal, {"audiomob",
                          "AudioMob",
                          {"AnswerSeconds", "AdSeconds", "Ecpm", "NoFill", "FailShows"},
                          {.Ecpm = 2}}) {}

Plugin* DesktopAudioMob::FindPlugin() {
  Record(__func__);
  return hasPlugin ? this : nullptr;
}

SettingsAsset* DesktopAudioMob::LoadSettings(const std::string& resourceName) {
  Record(__func__, resourceName);
  return settingsAsset ? &*settingsAsset : nullptr;
}

void DesktopAudioMob::SetAdFormat(Placement placement) {
  Record(__func__, sdk::NameOf(placement));
  _placement = placement;
}

void DesktopAudioMob::SetBanner(std::optional<BannerSize> size) {
  using enum AudioAdView::Shape;
  Record(__func__, size ? Json(sdk::NameOf(*size)) : Json());
  _shape = !size ? None : size == BannerSize::MediumRectangle ? Icon : Banner;
}

bool DesktopAudioMob::HasAds() const { return HasFill() && settingsAsset && !settingsAsset->apiKey.empty(); }

void DesktopAudioMob::GetAdAvailability(std::function<void(const AdAvailability&)> onReply) {
  Record(__func__);
  Answer([this, placement = _placement, onReply = std::move(onReply)] {
    onReply({placement, HasAds(), HasAds() ? knobs.Ecpm : 0});
  });
}

void DesktopAudioMob::RequestAndPlayAd() {
  Record(__func__);
  Request();
}

void DesktopAudioMob::RequestAndPlayAdIfDeviceVolumeIsAudible() {
  Record(__func__);
  if (IsAudible()) Request();
}

void DesktopAudioMob::Request() {
  if (std::exchange(_isBusy, true)) {
    OnNextFrame([this] { OnAdRequestCompleted.Raise(RequestResult::Failed, nullptr); });
  } else {
    StartOnSystemLayer(RunAd(_placement == Placement::Skippable, _shape));
  }
}

Routine DesktopAudioMob::RunAd(bool isSkippable, AudioAdView::Shape shape) {
  co_await NextFrame();
  OnAdRequestStarted.Raise();
  co_await WaitForRealSeconds(knobs.AnswerSeconds);

  RequestResult outcome = RequestResult::Finished;
  if (!HasAds()) outcome = Network::IsReachable() ? RequestResult::NoAdAvailable : RequestResult::Failed;
  if (isSkippable && !IsAudible()) outcome = RequestResult::VolumeNotAudible;
  if (outcome != RequestResult::Finished) {
    _isBusy = false;
    OnAdRequestCompleted.Raise(outcome, nullptr);
    co_return;
  }

  const SilentAd ad(knobs.Ecpm, std::min(knobs.AdSeconds, static_cast<float>(_maxAdDuration)));
  OnAdRequestCompleted.Raise(outcome, &ad);
  PlaybackResult result = PlaybackResult::Failed;
  if (!knobs.FailShows) {
    _playback.emplace(shape, ad.Duration());
    OnAdPlaybackStarted.Raise(&ad);
    result = co_await Play(isSkippable);
    _playback.reset();
  }
  _isBusy = false;
  OnAdPlaybackCompleted.Raise(result);
}

Task<PlaybackResult> DesktopAudioMob::Play(bool isSkippable) {
  bool wasPaused = false;
  while (!_playback->progress.IsOver()) {
    co_await NextFrame();
    if (_playback->end) co_return *_playback->end;

    const std::optional<PauseReason> reason = ReasonToPause();
    if (reason && !wasPaused) OnAdPaused.Raise(*reason);
    if (!reason && wasPaused) OnAdResumed.Raise();
    wasPaused = reason.has_value();
    if (wasPaused) continue;

    _playback->progress.Advance();
    _playback->view.ShowProgress(_playback->progress);
    if (isSkippable && _playback->progress.Share() >= 0.5f && !std::exchange(_playback->canBeSkipped, true))
      OnSkipButtonAvailable.Raise();
  }
  co_return PlaybackResult::Finished;
}

std::optional<PauseReason> DesktopAudioMob::ReasonToPause() const {
  if (_playback->isPausedByCall) return PauseReason::PauseMethodCalled;
  if (Runtime::Current().IsGamePaused()) return PauseReason::AppInBackground;
  if (Time::Scale() == 0) return PauseReason::TimeScaleSetToZero;
  return std::nullopt;
}

void DesktopAudioMob::PauseAd() {
  Record(__func__);
  if (_playback) _playback->isPausedByCall = true;
}

void DesktopAudioMob::ResumePausedAd() {
  Record(__func__);
  if (_playback) _playback->isPausedByCall = false;
}

void DesktopAudioMob::SkipAd() {
  Record(__func__);
  if (_playback && _playback->canBeSkipped) _playback->end = PlaybackResult::Skipped;
}

void DesktopAudioMob::StopAd() {
  Record(__func__);
  if (_playback) _playback->end = PlaybackResult::Stopped;
}

float DesktopAudioMob::GetTimeRemainingForCurrentAd() {
  Record(__func__);
  return _playback ? _playback->progress.SecondsLeft() : 0;
}

bool DesktopAudioMob::DeviceVolumeIsAudible() {
  Record(__func__);
  return IsAudible();
}

bool DesktopAudioMob::SilentModeIsEnabled() {
  Record(__func__);
  return sdk::VantoAudioController::GetVolumeLevel() == 0;
}

int DesktopAudioMob::MaxAdDuration() {
  Record(__func__);
  return _maxAdDuration;
}

void DesktopAudioMob::SetMaxAdDuration(int seconds) {
  Record(__func__, seconds);
  _maxAdDuration = seconds;
}

}  // namespace vantorel::desktop
