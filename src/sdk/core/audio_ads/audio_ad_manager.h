// Plays short audio ads during the game, one at a time, each from the network that pays best for it, and
// reports every step to analytics and attribution. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "sdk/core/ads/cooldown.h"
#include "sdk/core/audio_ads/audio_ad_platform_base.h"
#include "sdk/core/audio_ads/ecpm_table.h"
#include "sdk/core/common/manager_base.h"
#include "sdk/core/common/platform_list.h"

namespace vantorel::sdk {

class AnalyticsManager;
class AppTrackingManager;
class CrashMonitoringManager;

class AudioAdManager final : public ManagerBase,
                             public PlatformList<AudioAdPlatformBase>,
                             public AudioAdEvents {
 public:
  AudioAdManager(SdkContext& context, CrashMonitoringManager& crashMonitoring);
  // These two managers are constructed after this one. Required before Initialize and any request.
  void ReportTo(AnalyticsManager& analytics, AppTrackingManager& appTracking);

  void Initialize(UnifiedConsentStatus status, bool isFirstSession,
                  engine::DateTime firstSessionDateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus status) override;
  void OnRemoteConfigLoaded() override;
  void OnApplicationPause(bool pause, bool fromSdk) override;

  // A request is dropped while another ad is requested or playing. When no network has an ad, OnShowFailed
  // is raised.
  void RequestAndPlayRewardedAd(AudioAdType type, const std::string& origin = {},
                                const std::string& gameScreen = {});
  // Also dropped during the cooldown.
  void RequestAndPlaySkippableAd(AudioAdType type, const std::string& origin = {},
                                 const std::string& gameScreen = {});
  void StopAd();
  float GetTimeRemainingForCurrentAd();

  // In seconds of real time, from the end of the last audio ad of either format.
  float SkippableCooldown() const { return _skippableCooldown.length; }
  void SetInterstitialCooldown(float seconds);
  float SkippableCooldownLeft() const { return _skippableCooldown.Left(); }
  bool IsSkippableCooldownFinished() const { return _skippableCooldown.IsOver(); }
  void ResetSkippableCooldown() { _skippableCooldown.Restart(); }

  void SetUserId(const std::string& userId);
  void SetMaxAdDuration(int seconds);
  std::map<AudioAdPlatform, int> GetMaxAdDuration();
  std::map<AudioAdPlatform, bool> DeviceVolumeIsAudible();
  // False when that platform is not installed.
  bool DeviceVolumeIsAudible(AudioAdPlatform platform);

  bool IsDummy() const;

  engine::Event<> OnShowFailed;
  // After every rewarded ad: whether the reward is due.
  engine::Event<bool> OnRewardEarned;
  // True when the first network has a rewarded ad of that type; false when the last has none left, and
  // whenever a network starts a request.
  engine::Event<bool> OnRewardedIconReadyForCall;
  engine::Event<bool> OnRewardedBannerReadyForCall;

 private:
  struct Request {
    AudioAdFormat format = AudioAdFormat::Rewarded;
    AudioAdType type = AudioAdType::None;
    std::string origin;
    std::string gameScreen;
  };

  AudioAdPlatformBase* Find(std::optional<AudioAdPlatform> id) const;
  void RequestAndPlayAd(Request request);
  void RequestAndPlayAdBasedOnFormat(AudioAdPlatformBase& platform);
  void ReportMissedOpportunity(const std::string& network);
  void ReportStep(const std::string& key, AudioAdPlatform platform);

  void Subscribe(AudioAdPlatformBase& platform);
  void HandleRequestStarted(AudioAdPlatform platform);
  void HandleRequestCompleted(AudioAdPlatform platform, AudioAdRequestResult result, const AudioAdInfo& info);
  void HandlePlaybackStarted(AudioAdPlatform platform, const AudioAdInfo& info);
  void HandlePlaybackCompleted(AudioAdPlatform platform, AudioAdPlaybackResult result);
  void ReportSuccess(AudioAdPlatform platform);
  void ReportFailure(AudioAdPlatform platform, AudioAdPlaybackResult result);
  void HandleAvailabilityChanged(AudioAdPlatform platform, AudioAdFormat format, AudioAdType type,
                                 float ecpm);
  void RaiseReadyForCall(AudioAdType type, bool isReady);

  CrashMonitoringManager& _crashMonitoring;
  AnalyticsManager* _analytics = nullptr;
  AppTrackingManager* _appTracking = nullptr;
  EcpmTable _platformWithEcpm;
  Cooldown _skippableCooldown{30};

  Request _request;
  // The last winner among the networks.
  EcpmTable::Entry _playingAd;
  // From the hand-over to a platform until its result.
  bool _adRequested = false;
  std::optional<AudioAdPlatform> _runningAudioAd;
  // Of the last completed request.
  std::optional<AudioAdInfo> _audioAdInfo;
};

}  // namespace vantorel::sdk
