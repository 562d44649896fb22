#include "sdk/modules/audiomob/audio_mob_audio_ad_platform.h"

#include "engine/core/strings.h"
#include "engine/scene/waits.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/utilities/utils.h"

namespace vantorel::sdk {

using namespace audiomob;

namespace {

constexpr char SettingsAssetName[] = "Settings/audiomob-settings";

// The plug-in's five values of each kind are the core's first five after Unknown, in the same order.
template <class Core, class Vendor>
Core Convert(Vendor value, Vendor first, std::string_view kind) {
  const int index = static_cast<int>(value) - static_cast<int>(first);
  if (index >= 0 && index < 5) return static_cast<Core>(index + 1);
  SDKLog::Warning("Audio ad {} result doesn't match with any enum", kind);
  return Core::Unknown;
}

AudioAdInfo ConvertIAudioAd(const IAudioAd& ad) {
  try {
    return {ad.EstimatedRevenue(), ad.EstimatedCpm(), ad.ExpiryTime(), ad.Clip(), ad.Duration()};
  } catch (const std::exception& error) {
    SDKLog::Warning("ConvertIAudioAd method failed with error: {}", error.what());
    return AudioAdInfo::WithCpm(0);
  }
}

std::optional<BannerSize> BannerFor(AudioAdType type) {
  switch (type) {
    case AudioAdType::Banner: return BannerSize::MobileLeaderboard;
    case AudioAdType::Icon: return BannerSize::MediumRectangle;
    default: return std::nullopt;
  }
}

LoggingMode LoggingModeFor(LogLevel level) {
  if (level <= LogLevel::Error) return LoggingMode::OnlyErrors;
  return level == LogLevel::Warning ? LoggingMode::OnlyErrorsAndWarnings : LoggingMode::AllLogs;
}

}  // namespace

AudioMobAudioAdPlatform::AudioMobAudioAdPlatform(SdkContext& context, Port& audioMob)
    : AudioAdPlatformBase(context, AudioAdPlatform::AudioMob),
      _audioMob(audioMob),
      _audioMobPlugin(audioMob.FindPlugin()) {
  if (!_audioMobPlugin) {
    SDKLog::Error("AudioMob, the plug-in object was not found in the scene.");
    return;
  }
  Subscribe(*_audioMobPlugin);
  SetLogLevel();
}

void AudioMobAudioAdPlatform::Subscribe(Plugin& plugin) {
  const auto pass = [this](engine::Event<>& event, void (AudioAdPlatformBase::*raise)(), const char* line) {
    event.Add(this, [this, raise, line] {
      (this->*raise)();
      SDKLog::Write(LogLevel::Debug, line, "OnPluginEvent");
    });
  };
  using Self = AudioMobAudioAdPlatform;
  pass(plugin.OnSkipButtonAvailable, &Self::SkipButtonAvailable, "AudioMob, ad skip button is available.");
  pass(plugin.OnDeviceVolumeBelowThreshold, &Self::DeviceVolumeBelowThreshold,
       "AudioMob, device volume below threshold.");
  pass(plugin.OnDeviceVolumeAboveThreshold, &Self::DeviceVolumeAboveThreshold,
       "AudioMob, device volume above threshold.");
  pass(plugin.OnAdResumed, &Self::AdResumed, "AudioMob, ad is resumed.");
  plugin.OnAdPaused.Add(this, [this](PauseReason reason) {
    AdPaused(Convert<AudioAdPauseReason>(reason, PauseReason::PhoneVolumeLowered, "pause"));
    SDKLog::Info({"AudioMob, ad is paused because of {}.", "OnAdPaused"}, reason);
  });
  plugin.OnAdPlaybackCompleted.Add(this, [this](PlaybackResult result) {
    AdPlaybackCompleted(Convert<AudioAdPlaybackResult>(result, PlaybackResult::Finished, "playback"));
    SDKLog::Debug({"AudioMob, ad playback completed {}.", "OnAdPlaybackCompleted"}, result);
  });
  plugin.OnAdPlaybackStarted.Add(this, &Self::OnPlaybackStarted);
  plugin.OnAdRequestCompleted.Add(this, &Self::OnRequestCompleted);
  pass(plugin.OnAdRequestStarted, &Self::AdRequestStarted, "AudioMob, ad request started");
}

void AudioMobAudioAdPlatform::OnRequestCompleted(RequestResult result, const IAudioAd* ad) {
  const auto converted = Convert<AudioAdRequestResult>(result, RequestResult::Finished, "request");
  if (!ad) {
    SDKLog::Warning("AudioMob request completed event IAudioAd parameter is null!");
    AdRequestFailed(converted == AudioAdRequestResult::Finished ? AudioAdRequestResult::NoAdAvailable
                                                                : converted);
    return;
  }
  AdRequestCompleted(converted, ConvertIAudioAd(*ad));
  SDKLog::Debug("AudioMob, ad request completed.");
}

void AudioMobAudioAdPlatform::OnPlaybackStarted(const IAudioAd* ad) {
  if (!ad) {
    SDKLog::Warning("AudioMob playback started event IAudioAd parameter is null!");
    return;
  }
  const AudioAdInfo info = ConvertIAudioAd(*ad);
  AdPlaybackStarted(info);
  SDKLog::Debug("AudioMob, {} ad playback started.", info.AudioAssetClip ? info.AudioAssetClip->Channels : 0);
}

void AudioMobAudioAdPlatform::Initialize(UnifiedConsentStatus) {
  const bool hasKey = !GetSettings().SDKConfigs.AudioMobApiKey.empty();
  if (hasKey) {
    SDKLog::Info("AudioMob, initializing.");
    OnSDKConfigFetched();
  } else {
    SDKLog::Warning("AudioMob, ApiKey not set canceling initialization.");
  }
  InitializeFinished(hasKey);
}

void AudioMobAudioAdPlatform::OnSDKConfigFetched() {
  SettingsAsset* asset = _audioMob.LoadSettings(SettingsAssetName);
  if (!asset) {
    SDKLog::Error("audiomob-settings not found.");
    return;
  }
  asset->apiKey = GetSettings().SDKConfigs.AudioMobApiKey;
  SDKLog::Info("AudioMob Settings ApiKey set.");
  SetLogLevel();
}

void AudioMobAudioAdPlatform::SetLogLevel() {
  if (SettingsAsset* asset = _audioMob.LoadSettings(SettingsAssetName))
    asset->loggingMode = LoggingModeFor(GetSettings().LogLevel);
}

void AudioMobAudioAdPlatform::Request(Placement placement, AudioAdType type) {
  // Only the plug-in's reply can have set the flag.
  if (!_isAdAvailable) {
    SDKLog::Warning("AudioMob, ad is not available.");
    AdRequestFailed();
    return;
  }
  SDKLog::Info("AudioMob, {} ad is loading.", engine::ToLower(NameOf(placement)));
  _audioMobPlugin->SetAdFormat(placement);
  _audioMobPlugin->SetBanner(BannerFor(type));
  _audioMobPlugin->RequestAndPlayAd();
}

void AudioMobAudioAdPlatform::RequestAndPlayAdIfDeviceVolumeIsAudible() {
  SDKLog::Debug("AudioMob, ad is loading if device volume is audible.");
  if (_audioMobPlugin) _audioMobPlugin->RequestAndPlayAdIfDeviceVolumeIsAudible();
}

void AudioMobAudioAdPlatform::PauseAd() {
  SDKLog::Debug("AudioMob, ad is pausing.");
  if (_audioMobPlugin) _audioMobPlugin->PauseAd();
}

void AudioMobAudioAdPlatform::ResumePausedAd() {
  SDKLog::Debug("AudioMob, ad is resuming.");
  if (_audioMobPlugin) _audioMobPlugin->ResumePausedAd();
}

void AudioMobAudioAdPlatform::SkipAd() {
  SDKLog::Debug("AudioMob, ad is skipping.");
  if (_audioMobPlugin) _audioMobPlugin->SkipAd();
}

void AudioMobAudioAdPlatform::StopAd() {
  SDKLog::Debug("AudioMob, ad is stopping.");
  if (_audioMobPlugin) _audioMobPlugin->StopAd();
}

float AudioMobAudioAdPlatform::GetTimeRemainingForCurrentAd() {
  const float seconds = _audioMobPlugin ? _audioMobPlugin->GetTimeRemainingForCurrentAd() : 0;
  SDKLog::Debug("AudioMob, ad time remaining: {}.", seconds);
  return seconds;
}

bool AudioMobAudioAdPlatform::DeviceVolumeIsAudible() {
  const bool isAudible = _audioMobPlugin && _audioMobPlugin->DeviceVolumeIsAudible();
  SDKLog::Debug("AudioMob, Device Volume Is Audible {}.", isAudible);
  return isAudible;
}

bool AudioMobAudioAdPlatform::SilentModeIsEnabled() {
  const bool isSilent = _audioMobPlugin && _audioMobPlugin->SilentModeIsEnabled();
  SDKLog::Debug("AudioMob, Device Silent Mode is enabled {}.", isSilent);
  return isSilent;
}

void AudioMobAudioAdPlatform::SetMaxAdDuration(int seconds) {
  if (seconds < 15 || seconds > 30) {
    SDKLog::Error("Max audio ad duration has to be between 15-30.");
  } else if (_audioMobPlugin) {
    _audioMobPlugin->SetMaxAdDuration(seconds);
  }
}

void AudioMobAudioAdPlatform::SetColors(AudioAdType, OptionalColor, OptionalColor, OptionalColor) {
  SDKLog::Warning("AudioMob doesn't support SetColors method.");
}

void AudioMobAudioAdPlatform::CheckAdAvailability(AvailabilityCallback onComplete) {
  if (!_audioMobPlugin || _availabilityCheck.IsRunning()) return;
  _availabilityCheck = MonoHandler().StartRoutine(DoGetAdAvailability(std::move(onComplete)));
}

engine::Routine AudioMobAudioAdPlatform::DoGetAdAvailability(AvailabilityCallback onComplete) {
  static constexpr Placement Placements[] = {Placement::Rewarded, Placement::Skippable};
  for (const Placement placement : Placements) {
    _hasReply = false;
    _audioMobPlugin->SetAdFormat(placement);
    _audioMobPlugin->GetAdAvailability(
        [self = engine::Handle(this), onComplete](const AdAvailability& reply) {
          if (self) self->CompleteAvailabilityCall(reply, onComplete);
        });
    co_await engine::WaitUntil([this] { return _hasReply; });
  }
}

void AudioMobAudioAdPlatform::CompleteAvailabilityCall(const AdAvailability& reply,
                                                       const AvailabilityCallback& onComplete) {
  using enum AudioAdType;
  _hasReply = true;
  _isAdAvailable = reply.adsAvailable || Utils::IsSDKTest();
  const auto format =
      reply.placement == Placement::Skippable ? AudioAdFormat::Skippable : AudioAdFormat::Rewarded;
  if (onComplete) {
    for (const AudioAdType type : {Icon, Banner, None})
      onComplete(PlatformID(), format, type, _isAdAvailable);
  }
  if (!_isAdAvailable) return;
  for (const AudioAdType type : {Banner, Icon, None}) AvailabilityChanged(format, type, reply.estimatedCpm);
}

}  // namespace vantorel::sdk
