// Analytics through GameAnalytics: reports become design events whose id is the event's name and up to four
// parameter values, progression events for levels, and ad events. Without its game and secret keys in the
// settings it never starts, and the analytics manager keeps the reports. Main thread only.
#pragma once

#include "sdk/core/analytics/analytics_platform_base.h"
#include "sdk/core/integration/integration_checker.h"
#include "sdk/modules/game_analytics/game_analytics_port.h"

namespace vantorel::sdk {

// Adapter between the analytics interface and the GameAnalytics port. Reports that need composing
// are implemented in the source file, those that differ only in action and ad format are one-line
// calls to the private helpers, and those with no counterpart are empty overrides. A new ad report
// should normally go through the helpers, so that platform and placement land in the same slots.
class GameAnalyticsPlatform final : public AnalyticsPlatformBase {
 public:
  // Keeps a reference to the port without owning it; nothing reaches the SDK before Initialize.
  GameAnalyticsPlatform(SdkContext& context, GameAnalyticsPort& gameAnalytics)
      : AnalyticsPlatformBase(context, AnalyticPlatform::GameAnalytics), _gameAnalytics(gameAnalytics) {}

  // "k" with (a, 1), (b, 2.5), (c, "x") gives "k:1:2.5:x"; pairs after the fourth are left out.
  static std::string DesignEventId(const std::string& key, const AnalyticsParams& parameters);

  // Returns before the platform is ready: InitializeFinished follows on the next frame, or not at
  // all when a key is missing from the settings.
  void Initialize(UnifiedConsentStatus consentStatus) override;
  // Switches event submission on or off in the running SDK, following the user's consent.
  void DataSharableChanged(UnifiedConsentStatus consentStatus) override;
  // The user id goes out as GameAnalytics' custom id.
  void SetUserId(const std::string& userId) override { _gameAnalytics.SetCustomId(userId); }
  // User properties are dropped without a log line.
  void SetUserProperty(const std::string&, const std::string&) override {}

  // Sends the key as the complete event id, with neither a value nor fields.
  void LogGenericEvent(const std::string& key) override;
  // Sends the parameters as custom fields, so unlike in LogGenericEventWithParams their names are
  // kept and their number is not cut to four.
  void LogGenericEventWithValue(const std::string& key, float value,
                                const AnalyticsParams& parameters) override;
  // Puts the parameter values into the event id. An empty list is an error and sends nothing.
  void LogGenericEventWithParams(const std::string& key, const AnalyticsParams& parameters) override;
  // The level index identifies the progression event; the level id, session and time are passed on
  // only when there are parameters.
  void LogLevelEvent(int levelProgressIndex, const std::string& levelId, const std::string& levelSessionId,
                     LevelStatus status, std::optional<float> time,
                     const AnalyticsParams& parameters) override;

  void LogBannerAdLoadRequestedEvent(const std::string& adPlatformID, const std::string& adUnitID) override;
  // Among the ad formats, only banners have their completed loads reported; the loaded events of
  // the other formats are empty below.
  void LogBannerAdLoadedEvent(const std::string& adPlatformID, const std::string& adUnitID) override;
  void LogBannerAdShownEvent(const std::string& adPlatformID, const std::string& adUnitID) override;
  void LogBannerAdClickedEvent(const std::string& adPlatformID, const std::string& adUnitID) override;

  // These three receive no ids, so the helper asks the ad manager for the platform.
  void LogInterstitialAdLoadRequestedEvent() override { Requested(GAAdType::Interstitial); }
  void LogRewardedAdLoadRequestedEvent() override { Requested(GAAdType::RewardedVideo); }
  void LogAppOpenAdLoadRequestedEvent() override { Requested(GAAdType::AppOpen); }
  // From here on the event supplies the ids, and each override only chooses the action and the
  // format.
  void LogInterstitialAdShownEvent(const AdSuccessEvent& event) override {
    Ad(GAAdAction::Show, GAAdType::Interstitial, event);
  }
  void LogRewardedAdShownEvent(const AdSuccessEvent& event) override {
    Ad(GAAdAction::Show, GAAdType::RewardedVideo, event);
  }
  void LogAppOpenAdShownEvent(const AdSuccessEvent& event) override {
    Ad(GAAdAction::Show, GAAdType::AppOpen, event);
  }
  void LogInterstitialAdClickedEvent(const AdSuccessEvent& event) override {
    Ad(GAAdAction::Clicked, GAAdType::Interstitial, event);
  }
  void LogRewardedAdClickedEvent(const AdSuccessEvent& event) override {
    Ad(GAAdAction::Clicked, GAAdType::RewardedVideo, event);
  }
  void LogAppOpenAdClickedEvent(const AdSuccessEvent& event) override {
    Ad(GAAdAction::Clicked, GAAdType::AppOpen, event);
  }
  // The reward is reported on its own, apart from the showing of the ad, so one rewarded video can
  // give both a Show and a RewardReceived.
  void LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& event) override {
    Ad(GAAdAction::RewardReceived, GAAdType::RewardedVideo, event);
  }
  // Failed shows have a helper of their own because GameAnalytics takes an error with them.
  void LogInterstitialAdShowFailedEvent(const AdErrorEvent& event) override {
    FailedShow(GAAdType::Interstitial, event);
  }
  void LogRewardedAdShowFailedEvent(const AdErrorEvent& event) override {
    FailedShow(GAAdType::RewardedVideo, event);
  }
  void LogAppOpenAdShowFailedEvent(const AdErrorEvent& event) override {
    FailedShow(GAAdType::AppOpen, event);
  }
  // Each missed opportunity produces two events, an ad event and a design event named after the
  // format.
  void LogInterstitialMissedOpportunityEvent(const AdErrorEvent& event) override;
  // Here adOrigin is sent in place of adPlatformID, which is ignored; the same holds for app-open
  // ads below.
  void LogRewardedMissedOpportunityEvent(const std::string& adPlatformID, const std::string& adUnitID,
                                         const std::string& adOrigin) override;
  void LogAppOpenAdMissedOpportunityEvent(const std::string& adPlatformID, const std::string& adUnitID,
                                          const std::string& adOrigin) override;

  // GameAnalytics has no use for impressions, loads, openings, closings and purchases.
  void LogBannerAdImpressionEvent(const std::string&, const std::string&, const std::string&,
                                  const AdInfo&) override {}
  void LogInterstitialAdImpressionEvent(const AdSuccessEvent&, const AdInfo&) override {}
  void LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo&) override {}
  void LogRewardedAdImpressionEvent(const AdSuccessEvent&, const AdInfo&) override {}
  void LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo&) override {}
  void LogAppOpenAdImpressionEvent(const AdSuccessEvent&, const AdInfo&) override {}
  void LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo&) override {}
  void LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent&) override {}
  // A failed load is dropped as well; for interstitial, rewarded and app-open ads only a failed
  // show is reported as an error.
  void LogInterstitialAdLoadedFailEvent(const AdErrorEvent&) override {}
  void LogInterstitialAdOpenedEvent(const AdSuccessEvent&) override {}
  void LogInterstitialClosedSuccessEvent(const AdSuccessEvent&) override {}
  void LogInterstitialClosedFailEvent(const AdErrorEvent&) override {}
  void LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent&) override {}
  void LogRewardedAdLoadedFailEvent(const AdErrorEvent&) override {}
  void LogRewardedAdOpenedEvent(const AdSuccessEvent&) override {}
  void LogRewardedAdClosedSuccessEvent(const AdSuccessEvent&) override {}
  void LogRewardedAdClosedFailEvent(const AdErrorEvent&) override {}
  void LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent&) override {}
  void LogAppOpenAdLoadedFailEvent(const AdErrorEvent&) override {}
  void LogAppOpenAdOpenedEvent(const AdSuccessEvent&) override {}
  void LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent&) override {}
  void LogAppOpenAdClosedFailEvent(const AdErrorEvent&) override {}
  void LogPurchaseEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, double, const std::string&, double, const std::string&,
                        std::optional<bool>) override {}

  // The native and audio reports below become design events, so the limit of four values applies
  // to them.
  void LogNativeAdImpressionEarned(const std::string& platformId, const std::string& channel) override;
  void LogNativeAdPlaybackStarted(const std::string& platformId, const std::string& channel) override;
  void LogNativeAdReady(const std::string& platformId) override;
  void LogNativeAdFailed(const std::string& platformId, const std::string& message) override;

  // The placement id is not part of the event.
  void LogAudioAdMissedOpportunityEvent(const std::string& adOrigin, const std::string& gameScreen,
                                        AudioAdFormat format, const std::string& network,
                                        const std::string& placementId, const std::string& reason) override;
  // The info is not sent; the remaining arguments form the parameters.
  void LogAudioAdCompletedSuccess(const std::string& adOrigin, const std::string& gameScreen,
                                  AudioAdFormat format, const std::string& network,
                                  const std::string& placementId, const AudioAdInfo& info) override;
  // Unlike the success report, this one leaves out the game screen and adds the playback result.
  void LogAudioAdCompletedFail(const std::string& adOrigin, const std::string& gameScreen,
                               AudioAdFormat format, const std::string& network,
                               const std::string& placementId, AudioAdPlaybackResult result,
                               const AudioAdInfo& info) override;

 private:
  // Has to run before the SDK is initialized, since it edits the settings that the SDK starts
  // with.
  void SetBuildVersion(const std::string& version);
  // A coroutine run by the mono handler; it uses this platform again after its wait of one frame.
  engine::Routine FinishNextFrame();
  // For formats whose load request comes without an event.
  void Requested(GAAdType type);
  // For the actions that succeeded; it reads only the platform and instance ids of the event.
  void Ad(GAAdAction action, GAAdType type, const AdEvent& event);
  void FailedShow(GAAdType type, const AdErrorEvent& event);
  // `sdkName` and `placement` go to the ad event, `designEvent` is the complete id of the second
  // event.
  void MissedOpportunity(GAAdType type, const std::string& sdkName, const std::string& placement,
                         const std::string& designEvent);

  // Not owned: the port has to outlive the platform.
  GameAnalyticsPort& _gameAnalytics;
};

// What a build with the GameAnalytics module needs in its settings and in the SDK's resource.
class GameAnalyticsIntegrationCheck final : public IIntegrationCheck {
 public:
  // Takes the same kind of port as the platform, but only to read the SDK's settings resource.
  explicit GameAnalyticsIntegrationCheck(GameAnalyticsPort& gameAnalytics) : _gameAnalytics(gameAnalytics) {}

  // Decides from the installed modules alone; the settings are not looked at.
  bool IsShouldIntegrationCheck(const Settings& settings,
                                const ModuleRegistry::Modules& installed) const override;
  // An empty result means that no required key was found missing. The SDK settings and the
  // resource hold separate copies of the keys, and both are examined.
  std::vector<IntegrationCheckMessage> IntegrationCheck(const Settings& settings) const override;

 private:
  // Not owned, and has to outlive the check.
  GameAnalyticsPort& _gameAnalytics;
};

}  // namespace vantorel::sdk
