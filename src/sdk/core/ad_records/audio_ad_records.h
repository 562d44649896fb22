// What happened to an audio ad. Audio-ad platforms make these records; their manager, analytics and
// attribution read them.
#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

enum class AudioAdPlatform { AudioMob, Odeeo, Dummy };
VANTOREL_ENUM_NAMES(AudioAdPlatform, AudioMob, Odeeo, Dummy)

enum class AudioAdFormat { Rewarded, Skippable };
VANTOREL_ENUM_NAMES(AudioAdFormat, Rewarded, Skippable)

// What is on the screen while the ad plays.
enum class AudioAdType { None, Banner, Icon };
VANTOREL_ENUM_NAMES(AudioAdType, None, Banner, Icon)

enum class AudioAdRequestResult {
  Unknown,
  Finished,
  NoAdAvailable,
  SkippableRequestVolumeNotAudible,
  Failed,
  FrequencyCapReached
};
VANTOREL_ENUM_NAMES(AudioAdRequestResult, Unknown, Finished, NoAdAvailable, SkippableRequestVolumeNotAudible,
                    Failed, FrequencyCapReached)

enum class AudioAdPlaybackResult {
  Unknown,
  Finished,
  Skipped,
  Stopped,
  Canceled,
  Failed,
  AdExpired,
  UserClose,
  VolumeChanged,
  AdRemovedByDev
};
VANTOREL_ENUM_NAMES(AudioAdPlaybackResult, Unknown, Finished, Skipped, Stopped, Canceled, Failed, AdExpired,
                    UserClose, VolumeChanged, AdRemovedByDev)

enum class AudioAdPauseReason {
  Unknown,
  PhoneVolumeLowered,
  PhoneMuted,
  PauseMethodCalled,
  AppInBackground,
  TimeScaleSetToZero
};
VANTOREL_ENUM_NAMES(AudioAdPauseReason, Unknown, PhoneVolumeLowered, PhoneMuted, PauseMethodCalled,
                    AppInBackground, TimeScaleSetToZero)

// The sound of an ad. The network plays it; the SDK only reports on it.
struct AudioClip {
  int Channels = 2;
};

struct AudioAdInfo {
  // For an ad of which no more than its eCPM is known. It expires now.
  static AudioAdInfo WithCpm(float estimatedCpm);

  float EstimatedRevenue = 0;
  float EstimatedCpm = 0;
  // Local time.
  engine::DateTime ExpiryTime{};
  std::optional<AudioClip> AudioAssetClip{};
  // Seconds.
  float AudioAssetDuration = 0;
};

// Whether a network has audio ads for a region, and what they would earn.
struct GeoAvailability {
  bool AdsAvailable = false;
  std::string Geo{};
  float EstimatedRevenue = 0;
  float EstimatedCpm = 0;
};

}  // namespace vantorel::sdk
