#include "sdk/modules/odeeo/odeeo_audio_ad_platform.h"

#include <algorithm>

#include "sdk/core/audio_ads/vanto_audio_controller.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {
namespace {

using odeeo::CloseReason;
using odeeo::PlacementType;
using enum AudioAdFormat;
using enum AudioAdType;

constexpr float MinAudibleVolume = 0.2f;

odeeo::LogLevel ConvertLogLevel(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
    case LogLevel::Info: return odeeo::LogLevel::Info;
    case LogLevel::Debug: return odeeo::LogLevel::Debug;
    default: return odeeo::LogLevel::None;
  }
}

AudioAdPlaybackResult AudioAdPlaybackResultConvert(CloseReason reason) {
  switch (reason) {
    case CloseReason::AdCompleted: return AudioAdPlaybackResult::Finished;
    case CloseReason::AdExpired: return AudioAdPlaybackResult::AdExpired;
    case CloseReason::UserClose: return AudioAdPlaybackResult::UserClose;
    case CloseReason::VolumeChanged: return AudioAdPlaybackResult::VolumeChanged;
    case CloseReason::UserCancel: return AudioAdPlaybackResult::Canceled;
    case CloseReason::AdRemovedByDev: return AudioAdPlaybackResult::AdRemovedByDev;
    case CloseReason::Other: return AudioAdPlaybackResult::Unknown;
  }
  SDKLog::Warning("Audio ad playback result doesn't match with any enum");
  return AudioAdPlaybackResult::Unknown;
}

void WarnOfType(AudioAdType type, std::string_view tag) {
  SDKLog::Write(LogLevel::Warning, "Odeeo doesn't support " + NameOf(type) + " type audio ad.", tag);
}

void WarnOfMethod(const std::string& method) {
  SDKLog::Write(LogLevel::Warning, "Odeeo doesn't support " + method + " method.", method);
}

}  // namespace

OdeeoAudioAdPlatform::OdeeoAudioAdPlatform(SdkContext& context, odeeo::Port& odeeo)
    : AudioAdPlatformBase(context, AudioAdPlatform::Odeeo),
      _odeeo(odeeo),
      _odeeoIconAnchor(odeeo.FindIconAnchor()) {
  if (!_odeeoIconAnchor) SDKLog::Error("Odeeo Icon Anchor doesn't find in Scene.");
  const SDKConfigs& ids = context.settings.SDKConfigs;
  _units = {{
      {ids.OdeeoAndroidIconSkippablePlacementId, PlacementType::AudioIconAd, Skippable, Icon},
      {ids.OdeeoAndroidIconRewardedPlacementId, PlacementType::RewardedAudioIconAd, Rewarded, Icon},
      {ids.OdeeoAndroidBannerSkippablePlacementId, PlacementType::AudioBannerAd, Skippable, Banner},
      {ids.OdeeoAndroidBannerRewardedPlacementId, PlacementType::RewardedAudioBannerAd, Rewarded, Banner},
  }};
  odeeo.OnInitializationFinished.Add(this, &OdeeoAudioAdPlatform::OnInitializationFinished);
  odeeo.OnInitializationFailed.Add(this, &OdeeoAudioAdPlatform::OnInitializationFailed);
}

const OdeeoAudioAdPlatform::Unit* OdeeoAudioAdPlatform::FindUnit(AudioAdFormat format,
                                                                 AudioAdType type) const {
  const auto found = std::ranges::find_if(
      _units, [=](const Unit& unit) { return unit.format == format && unit.type == type; });
  return found == _units.end() ? nullptr : &*found;
}

void OdeeoAudioAdPlatform::Initialize(UnifiedConsentStatus consentStatus) {
  _dataSharable = consentStatus.cmpConsentResult.DataSharable();
  _odeeo.SetIsChildDirected(false);
  SDKLog::Info("Odeeo, initializing.");
  const std::string& appId = GetSettings().SDKConfigs.OdeeoAndroidAppId;
  if (appId.empty()) {
    SDKLog::Warning("Odeeo, AppId not set, canceling initialization.");
    InitializeFinished(false);
    return;
  }
  _odeeo.SetLogLevel(ConvertLogLevel(GetSettings().LogLevel));
  _odeeo.Initialize(appId);
}

void OdeeoAudioAdPlatform::OnInitializationFailed(int code, const std::string& error) {
  SDKLog::Info("Odeeo, sdk Initialization Failed with error {}-{}.", error, code);
  InitializeFinished(false);
}

void OdeeoAudioAdPlatform::OnInitializationFinished() {
  _odeeo.OnInitializationFinished.RemoveAll(this);
  _odeeo.OnInitializationFailed.RemoveAll(this);
  SDKLog::Info("Odeeo, sdk Initialization Completed.");
  InitializeFinished(true);
  _odeeo.SetGdprConsent(_dataSharable);
  CreateUnits();
  for (const Unit& unit : _units) SubscribePlacement(unit);
}

void OdeeoAudioAdPlatform::CreateUnits() {
  const auto& [skippableIcon, rewardedIcon, skippableBanner, rewardedBanner] = _units;
  _odeeo.CreateAudioIconAd(skippableIcon.placementId);
  _odeeo.CreateRewardedAudioIconAd(rewardedIcon.placementId);
  _odeeo.LinkToIconAnchor(skippableIcon.placementId, _odeeoIconAnchor);
  _odeeo.LinkToIconAnchor(rewardedIcon.placementId, _odeeoIconAnchor);
  _odeeo.CreateAudioBannerAd(skippableBanner.placementId);
  _odeeo.CreateRewardedAudioBannerAd(rewardedBanner.placementId);
  _odeeo.SetBannerPosition(skippableBanner.placementId, odeeo::BannerPosition::BottomCenter);
  _odeeo.SetBannerPosition(rewardedBanner.placementId, odeeo::BannerPosition::BottomCenter);
}

void OdeeoAudioAdPlatform::SubscribePlacement(const Unit& unit) {
  const auto note = [this](auto& event, std::string name, LogLevel level = LogLevel::Debug) {
    event.Add(this, [name, level](auto...) { SDKLog::Write(level, name + " triggered.", name); });
  };
  odeeo::AdUnitEvents& events = _odeeo.AdUnitCallbacks(unit.placementId);
  events.OnAvailabilityChanged.Add(this, &OdeeoAudioAdPlatform::AdOnAvailabilityChanged);
  note(events.OnShow, "AdOnShow");
  events.OnShowFailed.Add(this, &OdeeoAudioAdPlatform::AdOnShowFailed);
  events.OnClose.Add(this, &OdeeoAudioAdPlatform::AdOnClose);
  note(events.OnClick, "AdOnClick");
  note(events.OnPause, "AdOnPause");
  note(events.OnResume, "AdOnResume");
  note(events.OnMute, "AdOnMute");
  if (unit.format == Rewarded) {
    note(events.OnReward, "AdOnReward");
    note(events.OnRewardedPopupAppear, "AdOnRewardedPopupAppear");
    note(events.OnRewardedPopupClosed, "AdOnRewardedPopupClosed");
  }
  note(events.OnImpression, "AdOnImpression", LogLevel::Info);
}

void OdeeoAudioAdPlatform::AdOnAvailabilityChanged(bool success, const odeeo::AdData& data) {
  const auto ecpm = static_cast<float>(data.eCPM);
  const auto unit = std::ranges::find(_units, data.placementType, &Unit::placementType);
  if (unit != _units.end()) AvailabilityChanged(unit->format, unit->type, ecpm);
  SDKLog::Debug("AdOnAvailabilityChanged triggered.");
  AdRequestCompleted(success ? AudioAdRequestResult::Finished : AudioAdRequestResult::Failed,
                     AudioAdInfo::WithCpm(ecpm));
}

void OdeeoAudioAdPlatform::AdOnShowFailed(const std::string&, odeeo::ShowFailure, const std::string&) {
  // First, so that the manager is free to repeat the request when it hears of the failure.
  AdRequestFailed(AudioAdRequestResult::Failed);
  AdPlaybackCompleted(AudioAdPlaybackResult::Failed);
  SDKLog::Info("AdOnShowFailed triggered.");
}

void OdeeoAudioAdPlatform::AdOnClose(CloseReason reason) {
  AdPlaybackCompleted(AudioAdPlaybackResultConvert(reason));
  SDKLog::Info("AdOnClose triggered.");
}

void OdeeoAudioAdPlatform::ShowAd(AudioAdFormat format, AudioAdType type) {
  const Unit* unit = FindUnit(format, type);
  if (unit && _odeeo.IsAdAvailable(unit->placementId)) {
    _odeeo.ShowAd(unit->placementId);
    return;
  }
  if (unit) {
    SDKLog::Warning("Ad is not available for {} placementID.", unit->placementId);
  } else {
    WarnOfType(type, __func__);
  }
  AdRequestFailed();
}

void OdeeoAudioAdPlatform::CheckAdAvailability(AvailabilityCallback onComplete) {
  if (!onComplete) return;
  for (const AudioAdFormat format : {Rewarded, Skippable}) {
    for (const AudioAdType type : {Icon, Banner}) {
      onComplete(PlatformID(), format, type, _odeeo.IsAdAvailable(FindUnit(format, type)->placementId));
    }
  }
}

void OdeeoAudioAdPlatform::StopAd() {
  for (const Unit& unit : _units) _odeeo.RemoveAd(unit.placementId);
}

void OdeeoAudioAdPlatform::DataSharableChanged(UnifiedConsentStatus consentStatus) {
  _dataSharable = consentStatus.cmpConsentResult.DataSharable();
  _odeeo.SetGdprConsent(_dataSharable);
}

bool OdeeoAudioAdPlatform::DeviceVolumeIsAudible() {
  const float level = VantoAudioController::GetVolumeLevel();
  const bool isAudible = level >= MinAudibleVolume;
  SDKLog::Debug("Odeeo, Device Volume Is {} Audible {}.", level, isAudible);
  return isAudible;
}

void OdeeoAudioAdPlatform::SetColors(AudioAdType type, OptionalColor progressBar, OptionalColor,
                                     OptionalColor) {
  if (type == Banner) {
    SDKLog::Warning("Odeeo skippable banner ad type doesn't configured for set color method yet!");
  } else if (type != Icon) {
    WarnOfType(type, __func__);
  } else if (progressBar) {
    _odeeo.SetProgressBar(FindUnit(Skippable, Icon)->placementId, *progressBar);
  }
}

void OdeeoAudioAdPlatform::PauseAd() { SDKLog::Warning("Odeeo doesn't support pause ad."); }
void OdeeoAudioAdPlatform::ResumePausedAd() { SDKLog::Warning("Odeeo doesn't support resume paused ad."); }
void OdeeoAudioAdPlatform::SkipAd() { SDKLog::Warning("Odeeo doesn't skip ad."); }
void OdeeoAudioAdPlatform::RequestAndPlayAdIfDeviceVolumeIsAudible() { WarnOfMethod(__func__); }
void OdeeoAudioAdPlatform::SetMaxAdDuration(int) { WarnOfMethod(__func__); }

float OdeeoAudioAdPlatform::GetTimeRemainingForCurrentAd() {
  WarnOfMethod(__func__);
  return -1;
}

bool OdeeoAudioAdPlatform::SilentModeIsEnabled() {
  WarnOfMethod(__func__);
  return false;
}

int OdeeoAudioAdPlatform::GetMaxAdDuration() {
  WarnOfMethod(__func__);
  return -1;
}

}  // namespace vantorel::sdk
