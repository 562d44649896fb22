// One analytics service. The manager sends it reports only after it has called InitializeFinished. A
// platform overrides the reports that its service has a use for; the others are accepted and ignored.
// Main thread only.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/core/ad_records/ad_records.h"
#include "sdk/core/ad_records/audio_ad_records.h"
#include "sdk/core/analytics/analytics_values.h"
#include "sdk/core/common/platform_base.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

class AnalyticsPlatformBase : public PlatformBase {
 public:
  static constexpr char LevelEventKey[] = "LevelEvent";
  static constexpr char LevelProgressIndexKey[] = "LevelProgressIndex";
  static constexpr char LevelIDKey[] = "LevelID";
  static constexpr char LevelStatusKey[] = "LevelStatus";
  static constexpr char LevelTimeKey[] = "LevelTime";
  static constexpr char LevelSessionIDKey[] = "LevelSessionID";
  static constexpr char BannerAdLoadRequestedKey[] = "BannerAdLoadRequested";
  static constexpr char BannerAdLoadedKey[] = "BannerAdLoaded";
  static constexpr char BannerAdShownKey[] = "BannerAdShown";
  static constexpr char BannerAdClickedKey[] = "BannerAdClicked";
  static constexpr char BannerAdImpressionKey[] = "BannerAdImpression";
  static constexpr char InterstitialAdLoadRequestedKey[] = "interstitial_ad_load_requested";
  static constexpr char InterstitialMissedOpportunity[] = "InterstitialMissedOpportunity";
  static constexpr char RewardedAdLoadRequestedKey[] = "rewarded_ad_load_requested";
  static constexpr char RewardedMissedOpportunity[] = "RewardedMissedOpportunity";
  static constexpr char AppOpenAdLoadRequestedKey[] = "appopen_ad_load_requested";
  static constexpr char AppOpenAdMissedOpportunity[] = "AppOpenAdMissedOpportunity";
  static constexpr char NativeAdPlatformIdParamName[] = "NativeAdPlatformId";
  static constexpr char NativeAdFailedParamName[] = "NativeAdFail";
  static constexpr char NativeAdFailReasonParamName[] = "NativeAdFailReason";
  static constexpr char NativeAdImpressionEarnedParamName[] = "NativeAdImpressionEarned";
  static constexpr char NativeAdReadyParamName[] = "NativeAdReady";
  static constexpr char NativeAdPlaybackStartedParamName[] = "NativeAdPlaybackStarted";
  static constexpr char NativeAdChannelParamName[] = "NativeAdChannel";
  static constexpr char AudioAdCompletedSuccess[] = "AudioAdCompletedSuccess";
  static constexpr char AudioAdCompletedFailed[] = "AudioAdCompletedFail";
  static constexpr char AudioAdMissedOpportunity[] = "AudioAdMissedOpportunity";

  AnalyticPlatform PlatformID() const { return _platformId; }
  // The id by which the service knows this user.
  virtual std::string UserId() const { return {}; }
  // The platform's name, and UserId.
  std::pair<std::string, std::string> GetUserId() const { return {NameOf(PlatformID()), UserId()}; }

  // These four may come before the platform is ready.
  virtual void Initialize(UnifiedConsentStatus status) = 0;
  virtual void DataSharableChanged(UnifiedConsentStatus status) { Ignore(__func__, status); }
  virtual void OnApplicationPause(bool /*pause*/) {}
  virtual void SetUserId(const std::string& userId) { Ignore(__func__, userId); }

  virtual void SetUserProperty(const std::string& name, const std::string& value) {
    Ignore(__func__, name, value);
  }
  virtual void LogGenericEvent(const std::string& key) { Ignore(__func__, key); }
  virtual void LogGenericEventWithValue(const std::string& key, float value,
                                        const AnalyticsParams& parameters) {
    Ignore(__func__, key, value, parameters);
  }
  virtual void LogGenericEventWithParams(const std::string& key, const AnalyticsParams& parameters) {
    Ignore(__func__, key, parameters);
  }
  virtual void LogLevelEvent(int levelProgressIndex, const std::string& levelId,
                             const std::string& levelSessionId, LevelStatus status, std::optional<float> time,
                             const AnalyticsParams& parameters) {
    Ignore(__func__, levelProgressIndex, levelId, levelSessionId, status, time, parameters);
  }

  virtual void LogBannerAdLoadRequestedEvent(const std::string& adPlatformID, const std::string& adUnitID) {
    Ignore(__func__, adPlatformID, adUnitID);
  }
  virtual void LogBannerAdLoadedEvent(const std::string& adPlatformID, const std::string& adUnitID) {
    Ignore(__func__, adPlatformID, adUnitID);
  }
  virtual void LogBannerAdShownEvent(const std::string& adPlatformID, const std::string& adUnitID) {
    Ignore(__func__, adPlatformID, adUnitID);
  }
  virtual void LogBannerAdClickedEvent(const std::string& adPlatformID, const std::string& adUnitID) {
    Ignore(__func__, adPlatformID, adUnitID);
  }
  virtual void LogBannerAdImpressionEvent(const std::string& adPlatformID, const std::string& adUnitID,
                                          const std::string& gameScreen, const AdInfo& info) {
    Ignore(__func__, adPlatformID, adUnitID, gameScreen, info);
  }

  virtual void LogInterstitialAdLoadRequestedEvent() { Ignore(__func__); }
  virtual void LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogInterstitialAdLoadedFailEvent(const AdErrorEvent& event) { Ignore(__func__, event); }
  virtual void LogInterstitialAdShownEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogInterstitialAdOpenedEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogInterstitialAdShowFailedEvent(const AdErrorEvent& event) { Ignore(__func__, event); }
  virtual void LogInterstitialAdClickedEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogInterstitialClosedSuccessEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogInterstitialClosedFailEvent(const AdErrorEvent& event) { Ignore(__func__, event); }
  virtual void LogInterstitialMissedOpportunityEvent(const AdErrorEvent& event) { Ignore(__func__, event); }
  virtual void LogInterstitialAdImpressionEvent(const AdSuccessEvent& event, const AdInfo& info) {
    Ignore(__func__, event, info);
  }
  virtual void LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent& event, const AdInfo& info) {
    Ignore(__func__, event, info);
  }

  virtual void LogRewardedAdLoadRequestedEvent() { Ignore(__func__); }
  virtual void LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogRewardedAdLoadedFailEvent(const AdErrorEvent& event) { Ignore(__func__, event); }
  virtual void LogRewardedAdShownEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogRewardedAdOpenedEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogRewardedAdShowFailedEvent(const AdErrorEvent& event) { Ignore(__func__, event); }
  virtual void LogRewardedAdClickedEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogRewardedAdClosedSuccessEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogRewardedAdClosedFailEvent(const AdErrorEvent& event) { Ignore(__func__, event); }
  virtual void LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogRewardedMissedOpportunityEvent(const std::string& adPlatformID, const std::string& adUnitID,
                                                 const std::string& adOrigin) {
    Ignore(__func__, adPlatformID, adUnitID, adOrigin);
  }
  virtual void LogRewardedAdImpressionEvent(const AdSuccessEvent& event, const AdInfo& info) {
    Ignore(__func__, event, info);
  }
  virtual void LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent& event, const AdInfo& info) {
    Ignore(__func__, event, info);
  }

  virtual void LogAppOpenAdLoadRequestedEvent() { Ignore(__func__); }
  virtual void LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogAppOpenAdLoadedFailEvent(const AdErrorEvent& event) { Ignore(__func__, event); }
  virtual void LogAppOpenAdShownEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogAppOpenAdOpenedEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogAppOpenAdShowFailedEvent(const AdErrorEvent& event) { Ignore(__func__, event); }
  virtual void LogAppOpenAdClickedEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& event) { Ignore(__func__, event); }
  virtual void LogAppOpenAdClosedFailEvent(const AdErrorEvent& event) { Ignore(__func__, event); }
  virtual void LogAppOpenAdMissedOpportunityEvent(const std::string& adPlatformID,
                                                  const std::string& adUnitID, const std::string& adOrigin) {
    Ignore(__func__, adPlatformID, adUnitID, adOrigin);
  }
  virtual void LogAppOpenAdImpressionEvent(const AdSuccessEvent& event, const AdInfo& info) {
    Ignore(__func__, event, info);
  }
  virtual void LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent& event, const AdInfo& info) {
    Ignore(__func__, event, info);
  }

  virtual void LogNativeAdImpressionEarned(const std::string& platformId, const std::string& channel) {
    Ignore(__func__, platformId, channel);
  }
  virtual void LogNativeAdPlaybackStarted(const std::string& platformId, const std::string& channel) {
    Ignore(__func__, platformId, channel);
  }
  virtual void LogNativeAdReady(const std::string& platformId) { Ignore(__func__, platformId); }
  virtual void LogNativeAdFailed(const std::string& platformId, const std::string& message) {
    Ignore(__func__, platformId, message);
  }

  virtual void LogPurchaseEvent(const std::string& productName, const std::string& productId,
                                const std::string& productType, const std::string& receiptInfo,
                                const std::string& validatedReceiptInfo, double price,
                                const std::string& localCurrency, double localPrice,
                                const std::string& gameScreen, std::optional<bool> duplicateReceipt) {
    Ignore(__func__, productName, productId, productType, receiptInfo, validatedReceiptInfo, price,
           localCurrency, localPrice, gameScreen, duplicateReceipt);
  }

  virtual void LogAudioAdMissedOpportunityEvent(const std::string& adOrigin, const std::string& gameScreen,
                                                AudioAdFormat format, const std::string& network,
                                                const std::string& placementId, const std::string& reason) {
    Ignore(__func__, adOrigin, gameScreen, format, network, placementId, reason);
  }
  virtual void LogAudioAdCompletedSuccess(const std::string& adOrigin, const std::string& gameScreen,
                                          AudioAdFormat format, const std::string& network,
                                          const std::string& placementId, const AudioAdInfo& info) {
    Ignore(__func__, adOrigin, gameScreen, format, network, placementId, info);
  }
  virtual void LogAudioAdCompletedFail(const std::string& adOrigin, const std::string& gameScreen,
                                       AudioAdFormat format, const std::string& network,
                                       const std::string& placementId, AudioAdPlaybackResult result,
                                       const AudioAdInfo& info) {
    Ignore(__func__, adOrigin, gameScreen, format, network, placementId, result, info);
  }

 protected:
  AnalyticsPlatformBase(SdkContext& context, AnalyticPlatform platformId)
      : PlatformBase(context), _platformId(platformId) {}

  // For the platform to keep up to date, when it needs it.
  UnifiedConsentStatus ConsentStatus;

 private:
  template <class... Args>
  void Ignore(std::string_view operation, const Args&... args) const {
    if (_platformId == AnalyticPlatform::Dummy) SDKLog::DummyCall(operation, args...);
  }

  AnalyticPlatform _platformId;
};

}  // namespace vantorel::sdk
