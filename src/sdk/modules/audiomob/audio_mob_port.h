// The AudioMob SDK, as far as the adapter uses it. It answers on the main thread, never inside the call.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "sdk/core/ad_records/audio_ad_records.h"

namespace vantorel::sdk::audiomob {

enum class Placement { Rewarded, Skippable };
VANTOREL_ENUM_NAMES(Placement, Rewarded, Skippable)

enum class BannerSize { MobileLeaderboard, MediumRectangle };
VANTOREL_ENUM_NAMES(BannerSize, MobileLeaderboard, MediumRectangle)

enum class LoggingMode { OnlyErrors, OnlyErrorsAndWarnings, AllLogs };

enum class RequestResult { Finished = 1, NoAdAvailable, VolumeNotAudible, Failed, FrequencyCapReached };

enum class PlaybackResult { Finished, Skipped, Stopped, Canceled, Failed };
VANTOREL_ENUM_NAMES(PlaybackResult, Finished, Skipped, Stopped, Canceled, Failed)

enum class PauseReason {
  PhoneVolumeLowered,
  PhoneMuted,
  PauseMethodCalled,
  AppInBackground,
  TimeScaleSetToZero
};
VANTOREL_ENUM_NAMES(PauseReason, PhoneVolumeLowered, PhoneMuted, PauseMethodCalled, AppInBackground,
                    TimeScaleSetToZero)

// Any of these may throw.
class IAudioAd {
 public:
  virtual ~IAudioAd() = default;

  virtual float EstimatedRevenue() const = 0;
  virtual float EstimatedCpm() const = 0;
  // Local time.
  virtual engine::DateTime ExpiryTime() const = 0;
  virtual std::optional<AudioClip> Clip() const = 0;
  virtual float Duration() const = 0;
};

struct AdAvailability {
  Placement placement = Placement::Rewarded;
  bool adsAvailable = false;
  float estimatedCpm = 0;
};

struct SettingsAsset {
  std::string apiKey;
  LoggingMode loggingMode = LoggingMode::AllLogs;
};

// The component that plays the ads. Times are in seconds.
class Plugin {
 public:
  virtual ~Plugin() = default;

  // These two apply to the requests that follow.
  virtual void SetAdFormat(Placement placement) = 0;
  // None switches the banner image off.
  virtual void SetBanner(std::optional<BannerSize> size) = 0;
  virtual void RequestAndPlayAd() = 0;
  virtual void RequestAndPlayAdIfDeviceVolumeIsAudible() = 0;
  // Always replies.
  virtual void GetAdAvailability(std::function<void(const AdAvailability&)> onReply) = 0;

  virtual void PauseAd() = 0;
  virtual void ResumePausedAd() = 0;
  virtual void SkipAd() = 0;
  virtual void StopAd() = 0;
  virtual float GetTimeRemainingForCurrentAd() = 0;
  virtual bool DeviceVolumeIsAudible() = 0;
  virtual bool SilentModeIsEnabled() = 0;
  virtual int MaxAdDuration() = 0;
  virtual void SetMaxAdDuration(int seconds) = 0;

  // An ad may be null.
  engine::Event<> OnAdRequestStarted;
  engine::Event<RequestResult, const IAudioAd*> OnAdRequestCompleted;
  engine::Event<const IAudioAd*> OnAdPlaybackStarted;
  engine::Event<PlaybackResult> OnAdPlaybackCompleted;
  engine::Event<PauseReason> OnAdPaused;
  engine::Event<> OnAdResumed;
  engine::Event<> OnDeviceVolumeAboveThreshold;
  engine::Event<> OnDeviceVolumeBelowThreshold;
  engine::Event<> OnSkipButtonAvailable;
};

// Either part may be missing from an app, and is then null.
class Port {
 public:
  virtual ~Port() = default;

  virtual Plugin* FindPlugin() = 0;
  virtual SettingsAsset* LoadSettings(const std::string& resourceName) = 0;
};

}  // namespace vantorel::sdk::audiomob
