/*
 * Hands each ad request to the network with the best known eCPM and turns the networks' callbacks
 * into reports and public events. Availability callbacks fill _platformWithEcpm; a request takes
 * its best entry as _playingAd and sets _adRequested, which the request's completion clears. The
 * start of playback sets _runningAudioAd; its end reports the outcome, restarts the cooldown, asks
 * for new stock and clears it. ReportTo has to come before all this, as the handlers use its two
 * pointers without a null check.
 */
#include "sdk/core/audio_ads/audio_ad_manager.h"

#include <stdexcept>

#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/app_tracking/app_tracking_manager.h"
#include "sdk/core/audio_ads/dummy_audio_ad_platform.h"
#include "sdk/core/common/platform_lookup.h"
#include "sdk/core/crash/crash_monitoring_manager.h"
#include "sdk/core/remote_config/zividiruv_ave_remote_configs.h"
#include "sdk/core/utilities/utils.h"

namespace vantorel::sdk {
namespace {

// The target is captured by reference, so it must live as long as the source can raise. Here the
// targets are the manager's own events.
template <class... Args>
void Forward(engine::Event<Args...>& from, const engine::Event<Args...>& to) {
  from.Add([&to](Args... args) { to.Raise(args...); });
}

// Of two platforms with one id, only the first is asked.
template <class Answer>
std::map<AudioAdPlatform, Answer> AskEach(const std::vector<std::unique_ptr<AudioAdPlatformBase>>& platforms,
                                          Answer (AudioAdPlatformBase::*question)()) {
  std::map<AudioAdPlatform, Answer> answers;
  for (const auto& platform : platforms) {
    if (!answers.contains(platform->PlatformID())) answers[platform->PlatformID()] = (*platform.*question)();
  }
  return answers;
}

}  // namespace

AudioAdManager::AudioAdManager(SdkContext& context, CrashMonitoringManager& crashMonitoring)
    : ManagerBase(context, "AudioAdManager"),
      PlatformList(CreatePlatformList<AudioAdPlatformBase, DummyAudioAdPlatform>(
          context, ModuleType::AudioAd, "audio ad", "AudioAdManager")),
      _crashMonitoring(crashMonitoring) {
  // Subscribing here, before Initialize, means that nothing a platform raises while it starts is
  // missed.
  for (const auto& platform : _platforms) Subscribe(*platform);
  SDKLog::Info("AudioAd Manager created.");
}

// The addresses are kept without ownership, so both managers must outlive the last report made
// here.
void AudioAdManager::ReportTo(AnalyticsManager& analytics, AppTrackingManager& appTracking) {
  _analytics = &analytics;
  _appTracking = &appTracking;
}

// The events bound to a handler change the manager's state or are reported before they are passed
// on; the forwarded ones go straight through. Availability has no public counterpart and feeds the
// eCPM table instead.
void AudioAdManager::Subscribe(AudioAdPlatformBase& platform) {
  platform.OnAdRequestStarted.Add(this, &AudioAdManager::HandleRequestStarted);
  platform.OnAdRequestCompleted.Add(this, &AudioAdManager::HandleRequestCompleted);
  platform.OnAdPlaybackStarted.Add(this, &AudioAdManager::HandlePlaybackStarted);
  platform.OnAdPlaybackCompleted.Add(this, &AudioAdManager::HandlePlaybackCompleted);
  Forward(platform.OnAdPaused, OnAdPaused);
  Forward(platform.OnAdResumed, OnAdResumed);
  Forward(platform.OnDeviceVolumeAboveThreshold, OnDeviceVolumeAboveThreshold);
  Forward(platform.OnDeviceVolumeBelowThreshold, OnDeviceVolumeBelowThreshold);
  Forward(platform.OnSkipButtonAvailable, OnSkipButtonAvailable);
  platform.OnAvailabilityChanged.Add(this, &AudioAdManager::HandleAvailabilityChanged);
}

void AudioAdManager::Initialize(UnifiedConsentStatus status, bool, engine::DateTime) {
  SDKLog::Info("Initializing AudioAd Manager.");
  for (const auto& platform : _platforms) {
    // Added before the platform's Initialize, which may finish within the call. The event is also
    // raised after a failed start, so stock is asked for then too. The empty callback is allowed
    // because the answer arrives through OnAvailabilityChanged. A second Initialize would add a
    // second handler.
    platform->OnInitializeFinished.Add([started = platform.get()] { started->CheckAdAvailability({}); });
    platform->Initialize(status);
  }
}

void AudioAdManager::OnDataSharableChanged(UnifiedConsentStatus status) {
  for (const auto& platform : _platforms) platform->DataSharableChanged(status);
}

void AudioAdManager::OnRemoteConfigLoaded() {
  // Skippable audio ads share the remote interstitial cooldown; the 30 seconds from the header
  // apply until a length is set.
  SetInterstitialCooldown(static_cast<float>(ZividiruvAVERemoteConfigs::InterstitialCooldown));
}

void AudioAdManager::OnApplicationPause(bool pause, bool) {
  for (const auto& platform : _platforms) platform->OnApplicationPause(pause);
}

void AudioAdManager::RequestAndPlayRewardedAd(AudioAdType type, const std::string& origin,
                                              const std::string& gameScreen) {
  RequestAndPlayAd({AudioAdFormat::Rewarded, type, origin, gameScreen});
}

void AudioAdManager::RequestAndPlaySkippableAd(AudioAdType type, const std::string& origin,
                                               const std::string& gameScreen) {
  RequestAndPlayAd({AudioAdFormat::Skippable, type, origin, gameScreen});
}

void AudioAdManager::RequestAndPlayAd(Request request) {
  // _adRequested covers the time from hand-over to the result, _runningAudioAd the playback.
  // Returning before _request is replaced keeps the origin and screen of the ad in progress for
  // its own reports.
  if (_runningAudioAd || _adRequested) {
    SDKLog::Warning("{} audio ad is running or requested. You cannot play another audio ad!",
                    _runningAudioAd);
    return;
  }
  _request = std::move(request);

  const auto best = _platformWithEcpm.Best(_request.format, _request.type);
  // Without a winner, _playingAd keeps the previous one.
  if (best) _playingAd = *best;
  AudioAdPlatformBase* platform = best ? Find(best->key.platform) : nullptr;
  // The dummy, or an id that no platform has, counts as no ad and takes the failure path below.
  if (platform && platform->PlatformID() != AudioAdPlatform::Dummy) {
    RequestAndPlayAdBasedOnFormat(*platform);
    return;
  }
  // Copied because a subscriber to OnShowFailed may make a new request, which replaces _request
  // before the log line is written.
  const AudioAdFormat format = _request.format;
  ReportMissedOpportunity("");
  OnShowFailed.Raise();
  SDKLog::Error("There is not any ready audio ad platform for {}!", format);
}

void AudioAdManager::RequestAndPlayAdBasedOnFormat(AudioAdPlatformBase& platform) {
  const bool isRewarded = _request.format == AudioAdFormat::Rewarded;
  // Rewarded ads ignore the cooldown. With a length of 30 seconds, a skippable request 12 seconds
  // after the last ad is refused with 18 remaining. The refusal leaves the network's stock in the
  // table and does not raise OnShowFailed.
  if (!isRewarded && !IsSkippableCooldownFinished()) {
    ReportMissedOpportunity(NameOf(platform.PlatformID()));
    SDKLog::Info("Skippable cooldown not finished. {} seconds remaining.", SkippableCooldownLeft());
    return;
  }
  // Must be set before the platform is called: it may refuse within the call, and
  // HandleRequestCompleted then clears the flag. Set afterwards, the flag would stay true and
  // block later requests.
  _adRequested = true;
  // The ad is used up; its network will report the next one.
  _platformWithEcpm.Set(_playingAd.key, 0);
  if (isRewarded) {
    platform.RequestAndPlayRewardedAd(_request.type);
  } else {
    platform.RequestAndPlaySkippableAd(_request.type);
  }
}

// Takes its details from _request, which must already hold the missed request. The network is
// empty when no platform was found.
void AudioAdManager::ReportMissedOpportunity(const std::string& network) {
  // Dashboards know this one reason only, whatever the cause.
  _analytics->LogAudioAdMissedOpportunityEvent(_request.origin, _request.gameScreen, _request.format, network,
                                               NameOf(_request.type), "cooldown");
  _appTracking->TrackAudioMissedOpportunityEvent(_request.format);
}

void AudioAdManager::ReportStep(const std::string& key, AudioAdPlatform platform) {
  _analytics->LogGenericEventWithParams(key, "platform", NameOf(platform));
}

void AudioAdManager::HandleRequestStarted(AudioAdPlatform platform) {
  ReportStep("audio_ad_request_started", platform);
  OnAdRequestStarted.Raise(platform);
  RaiseReadyForCall(AudioAdType::Banner, false);
  RaiseReadyForCall(AudioAdType::Icon, false);
}

void AudioAdManager::HandleRequestCompleted(AudioAdPlatform platform, AudioAdRequestResult result,
                                            const AudioAdInfo& info) {
  const auto report = [&](const std::string& key, const std::string& resultText) {
    _analytics->LogGenericEventWithParams(key, {{"platform", NameOf(platform)}, {"result", resultText}});
  };
  const bool isFailed = result != AudioAdRequestResult::Finished;
  // A failure sends two events: this one with the result in snake case, then the general one with
  // its plain name.
  if (isFailed) report("audio_ad_request_failed", Utils::ToSnakeCase(NameOf(result)).value_or(""));
  report("audio_ad_request_completed", NameOf(result));
  // A network may report loads of its own at any time (Odeeo does for every unit); only the one that has
  // the request, or the ad that plays, can end it.
  const bool isOurs = (_adRequested && platform == _playingAd.key.platform) || platform == _runningAudioAd;
  // If network A has the request and B reports a completion, B's is logged and passed on, but A's
  // request stays open. An empty _runningAudioAd equals no platform.
  if (isOurs) {
    if (isFailed) _runningAudioAd.reset();
    _audioAdInfo = info;
    _adRequested = false;
  }
  // Raised after the flag is cleared, so a subscriber can make a new request from its handler once
  // a request has failed.
  OnAdRequestCompleted.Raise(platform, result, info);
}

void AudioAdManager::HandlePlaybackStarted(AudioAdPlatform platform, const AudioAdInfo& info) {
  // Set before the event, so that a subscriber can already ask for the remaining time.
  _runningAudioAd = platform;
  ReportStep("audio_ad_playback_started", platform);
  OnAdPlaybackStarted.Raise(platform, info);
}

void AudioAdManager::HandlePlaybackCompleted(AudioAdPlatform platform, AudioAdPlaybackResult result) {
  // Both report methods dereference _audioAdInfo, so it must hold a value even if no completed
  // request has filled it.
  if (!_audioAdInfo) _audioAdInfo = AudioAdInfo::WithCpm(_playingAd.ecpm);
  // A skipped ad counts as a success, so a rewarded one that ends this way still earns its reward.
  if (result == AudioAdPlaybackResult::Finished || result == AudioAdPlaybackResult::Skipped) {
    ReportSuccess(platform);
  } else {
    ReportFailure(platform, result);
  }
  ReportStep("audio_ad_playback_completed", platform);
  // A failed playback restarts the cooldown too.
  ResetSkippableCooldown();
  OnAdPlaybackCompleted.Raise(platform, result);
  // The winner's entry was set to 0 at hand-over; the answers refill the table through
  // HandleAvailabilityChanged.
  for (const auto& each : _platforms) each->CheckAdAvailability({});
  // Cleared last: once an ad has begun to play, requests made by subscribers to the events above
  // are still refused.
  _runningAudioAd.reset();
}

void AudioAdManager::ReportSuccess(AudioAdPlatform platform) {
  _analytics->LogAudioAdCompletedSuccess(_request.origin, _request.gameScreen, _request.format,
                                         NameOf(platform), NameOf(_request.type), *_audioAdInfo);
  // Attribution gets the eCPM of the winning table entry, whereas analytics gets the info stored
  // for the request.
  _appTracking->TrackAudioAdRevenueEvent(platform, _playingAd.ecpm, _request.format);
  if (_request.format == AudioAdFormat::Skippable) {
    _appTracking->TrackAudioSkippableImpressionEvent();
  } else {
    _appTracking->TrackAudioRewardedImpressionEvent();
    OnRewardEarned.Raise(true);
  }
}

void AudioAdManager::ReportFailure(AudioAdPlatform platform, AudioAdPlaybackResult result) {
  // Other failures are reported without a new request. The repeat chooses the best network afresh,
  // and a skippable ad must pass the cooldown again.
  if (result == AudioAdPlaybackResult::Failed || result == AudioAdPlaybackResult::AdExpired) {
    // An ad that had begun to play still counts as running, so only one that never began is repeated.
    _analytics->LogGenericEvent("audio_ad_request_again");
    RequestAndPlayAd({_playingAd.key.format, _playingAd.key.type});
  }
  _analytics->LogAudioAdCompletedFail(_request.origin, _request.gameScreen, _request.format, NameOf(platform),
                                      NameOf(_request.type), result, *_audioAdInfo);
  if (_request.format == AudioAdFormat::Rewarded) OnRewardEarned.Raise(false);
}

// Stock is tested before and after the table changes, to find the first and the last ad of a type.
// From an empty table, A reporting 2.5 raises true and B reporting 1.0 raises nothing; A falling
// to 0 raises nothing while B has stock, and B falling to 0 raises false. Skippable ads update the
// table without an event.
void AudioAdManager::HandleAvailabilityChanged(AudioAdPlatform platform, AudioAdFormat format,
                                               AudioAdType type, float ecpm) {
  const bool isRewarded = format == AudioAdFormat::Rewarded;
  // A type without a known name is logged instead of thrown, and its eCPM is still stored below.
  if (isRewarded && !NamesOf(type).ValueOf(NameOf(type))) {
    _crashMonitoring.LogCustomException(std::out_of_range("audioAdType"));
  } else if (isRewarded && ecpm != 0 && !_platformWithEcpm.HasAny(format, type)) {
    RaiseReadyForCall(type, true);
  }
  _platformWithEcpm.Set({platform, format, type}, ecpm);
  if (isRewarded && !_platformWithEcpm.HasAny(format, type)) RaiseReadyForCall(type, false);
}

void AudioAdManager::RaiseReadyForCall(AudioAdType type, bool isReady) {
  switch (type) {
    // None has no ready event, yet is a valid value, so it is not logged as an error.
    case AudioAdType::None: break;
    case AudioAdType::Banner: OnRewardedBannerReadyForCall.Raise(isReady); break;
    case AudioAdType::Icon: OnRewardedIconReadyForCall.Raise(isReady); break;
    default: _crashMonitoring.LogCustomException(std::out_of_range("adType"));
  }
}

// The running state is left alone here; it is cleared when the platform reports that playback has
// ended.
void AudioAdManager::StopAd() {
  for (const auto& platform : _platforms) platform->StopAd();
}

float AudioAdManager::GetTimeRemainingForCurrentAd() {
  if (AudioAdPlatformBase* platform = Find(_runningAudioAd)) return platform->GetTimeRemainingForCurrentAd();
  SDKLog::Warning("There is not any running audio ad!");
  return 0;
}

void AudioAdManager::SetInterstitialCooldown(float seconds) {
  // The new length is logged only when SetLength returns true.
  if (_skippableCooldown.SetLength(seconds, "AudioAdInterstitial", __func__)) {
    SDKLog::Info("AudioAdInterstitial cooldown set to {}", seconds);
  }
}

void AudioAdManager::SetUserId(const std::string& userId) {
  // No check for a finished start is needed, as platforms must accept a user id before Initialize.
  for (const auto& platform : _platforms) platform->SetUserId(userId);
}

void AudioAdManager::SetMaxAdDuration(int seconds) {
  for (const auto& platform : _platforms) platform->SetMaxAdDuration(seconds);
}

std::map<AudioAdPlatform, int> AudioAdManager::GetMaxAdDuration() {
  return AskEach(_platforms, &AudioAdPlatformBase::GetMaxAdDuration);
}

std::map<AudioAdPlatform, bool> AudioAdManager::DeviceVolumeIsAudible() {
  return AskEach(_platforms, &AudioAdPlatformBase::DeviceVolumeIsAudible);
}

bool AudioAdManager::DeviceVolumeIsAudible(AudioAdPlatform platform) {
  AudioAdPlatformBase* found = Find(platform);
  return found && found->DeviceVolumeIsAudible();
}

AudioAdPlatformBase* AudioAdManager::Find(std::optional<AudioAdPlatform> id) const {
  for (const auto& platform : _platforms) {
    // An empty id equals no platform, so Find(_runningAudioAd) gives null when nothing plays. With
    // duplicate ids the first in the list wins.
    if (platform->PlatformID() == id) return platform.get();
  }
  return nullptr;
}

// Looks at the first platform alone, and needs a list that is not empty, since front on an empty
// vector is undefined.
bool AudioAdManager::IsDummy() const { return IsDummyPlatform<DummyAudioAdPlatform>(*_platforms.front()); }

}  // namespace vantorel::sdk
