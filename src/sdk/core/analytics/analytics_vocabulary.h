// The event names and parameter lists that the outside analytics services share, derived from the
// platform's operations. AnalyticsVocabularyPlatform sends each report as one or more generic events; a
// service overrides the generic operations with its transport, and the reports where it differs.
// Main thread only.
#pragma once

#include <array>

#include "sdk/core/analytics/analytics_platform_base.h"

namespace vantorel::sdk {

// The half without state: constants for names, and static builders that turn a report's typed
// arguments into a parameter list. A service that overrides a report can still call a builder here
// and so keep the shared form of the list. What a builder doesn't take as an argument can't reach
// its list, so each signature also shows which details of a report are left behind.
struct AnalyticsVocabulary {
  static constexpr char ValueParamName[] = "value";
  // An impression is sent as each of these, with the same parameters.
  static constexpr std::array<const char*, 6> ImpressionEventNames{
      "ad_impression",          "ad_impression_custom",   "ad_impression_custom_1",
      "ad_impression_custom_2", "ad_impression_custom_3", "ad_impression_custom_4"};
  // Stands outside ImpressionEventNames, so code that walks the array doesn't send it.
  static constexpr char ImpressionSuccessEventName[] = "ad_impression_success";
  static constexpr char PurchaseEventName[] = "in_app_purchase_custom";

  // The five level pairs, with no time as 0, and then the caller's.
  static AnalyticsParams LevelParams(int levelProgressIndex, const std::string& levelId,
                                     const std::string& levelSessionId, LevelStatus status,
                                     std::optional<float> time, const AnalyticsParams& parameters);
  // Works from AdInfo alone, which is why the impression reports below can ignore the success
  // event that comes with it.
  static AnalyticsParams ImpressionParams(const AdInfo& info);
  // Fits the missed opportunities that come as plain strings, those of rewarded and app-open ads.
  // The interstitial one comes as an AdErrorEvent and goes through Failure instead.
  static AnalyticsParams MissedOpportunityParams(const std::string& adOrigin);
  static AnalyticsParams NativeAdParams(const std::string& platformId, const std::string& channel);
  static AnalyticsParams NativeAdReadyParams(const std::string& platformId);
  static AnalyticsParams NativeAdFailedParams(const std::string& platformId, const std::string& message);
  // Takes the local price together with its currency, and not the other price that
  // LogPurchaseEvent gets. The two must stay a pair: an amount such as 4.99 can't be compared
  // without its currency.
  static AnalyticsParams PurchaseParams(const std::string& productId, const std::string& productType,
                                        const std::string& localCurrency, double localPrice);
  // Has no placement id, though the report that it serves is given one.
  static AnalyticsParams AudioAdMissedOpportunityParams(const std::string& adOrigin,
                                                        const std::string& gameScreen, AudioAdFormat format,
                                                        const std::string& network,
                                                        const std::string& reason);
  static AnalyticsParams AudioAdCompletedSuccessParams(const std::string& adOrigin,
                                                       const std::string& gameScreen, AudioAdFormat format,
                                                       const std::string& network,
                                                       const std::string& placementId);
  // Spelled otherwise than the success's.
  static AnalyticsParams AudioAdCompletedFailParams(const std::string& adOrigin, AudioAdFormat format,
                                                    const std::string& network,
                                                    const std::string& placementId,
                                                    AudioAdPlaybackResult result);
};

// Reports come in by ad format and leave by a few paths. Apart from the interstitial click, those
// that keep their AdSuccessEvent or AdErrorEvent go whole to Success or Failure, and full-screen
// impressions pass only their AdInfo to Impression or ImpressionSuccess. Reports made of plain
// strings, or of nothing, have bodies of their own. Overriding one Log method in a service changes
// that report alone, while a change to one of the four helpers reaches interstitial, rewarded and
// app-open ads together.
class AnalyticsVocabularyPlatform : public AnalyticsPlatformBase {
 public:
  // LevelParams takes these same six arguments and writes an empty `time` as 0, so a receiver
  // can't tell a missing time from a real 0.
  void LogLevelEvent(int levelProgressIndex, const std::string& levelId, const std::string& levelSessionId,
                     LevelStatus status, std::optional<float> time,
                     const AnalyticsParams& parameters) override;

  // Banner reports bring strings and no event object, so they can't share Success and Failure with
  // the full-screen formats.
  void LogBannerAdLoadRequestedEvent(const std::string&, const std::string&) override;
  void LogBannerAdLoadedEvent(const std::string&, const std::string&) override;
  void LogBannerAdShownEvent(const std::string&, const std::string&) override;
  void LogBannerAdClickedEvent(const std::string&, const std::string&) override;
  void LogBannerAdImpressionEvent(const std::string&, const std::string&, const std::string&,
                                  const AdInfo& info) override;

  // A request has no event object yet, so there is nothing to hand to Success.
  void LogInterstitialAdLoadRequestedEvent() override;
  // Loaded, shown and opened all make the same call, so what tells them apart afterwards has to be
  // in the event itself.
  void LogInterstitialAdLoadedSuccessEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogInterstitialAdLoadedFailEvent(const AdErrorEvent& event) override { Failure(event); }
  void LogInterstitialAdShownEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogInterstitialAdOpenedEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogInterstitialAdShowFailedEvent(const AdErrorEvent& event) override { Failure(event); }
  // Without parameters.
  void LogInterstitialAdClickedEvent(const AdSuccessEvent& event) override;
  void LogInterstitialClosedSuccessEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogInterstitialClosedFailEvent(const AdErrorEvent& event) override { Failure(event); }
  // Treated as a failure because it arrives as an AdErrorEvent, unlike the rewarded and app-open
  // ones.
  void LogInterstitialMissedOpportunityEvent(const AdErrorEvent& event) override { Failure(event); }
  // The success event is dropped here: a detail that is in it but not in AdInfo doesn't reach
  // Impression.
  void LogInterstitialAdImpressionEvent(const AdSuccessEvent&, const AdInfo& info) override {
    Impression(info);
  }
  void LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo& info) override {
    ImpressionSuccess(info);
  }

  void LogRewardedAdLoadRequestedEvent() override;
  void LogRewardedAdLoadedSuccessEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogRewardedAdLoadedFailEvent(const AdErrorEvent& event) override { Failure(event); }
  void LogRewardedAdShownEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogRewardedAdOpenedEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogRewardedAdShowFailedEvent(const AdErrorEvent& event) override { Failure(event); }
  // Hands on its event, unlike the interstitial click, which is sent without parameters.
  void LogRewardedAdClickedEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogRewardedAdClosedSuccessEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogRewardedAdClosedFailEvent(const AdErrorEvent& event) override { Failure(event); }
  void LogRewardedAdRewardEarnedEvent(const AdSuccessEvent& event) override { Success(event); }
  // Only the origin is named, the one argument that MissedOpportunityParams takes.
  void LogRewardedMissedOpportunityEvent(const std::string&, const std::string&,
                                         const std::string& adOrigin) override;
  void LogRewardedAdImpressionEvent(const AdSuccessEvent&, const AdInfo& info) override { Impression(info); }
  void LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo& info) override {
    ImpressionSuccess(info);
  }

  void LogAppOpenAdLoadRequestedEvent() override;
  void LogAppOpenAdLoadedSuccessEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogAppOpenAdLoadedFailEvent(const AdErrorEvent& event) override { Failure(event); }
  void LogAppOpenAdShownEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogAppOpenAdOpenedEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogAppOpenAdShowFailedEvent(const AdErrorEvent& event) override { Failure(event); }
  void LogAppOpenAdClickedEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogAppOpenAdClosedSuccessEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogAppOpenAdClosedFailEvent(const AdErrorEvent& event) override { Failure(event); }
  void LogAppOpenAdMissedOpportunityEvent(const std::string&, const std::string&,
                                          const std::string& adOrigin) override;
  void LogAppOpenAdImpressionEvent(const AdSuccessEvent&, const AdInfo& info) override { Impression(info); }
  void LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo& info) override {
    ImpressionSuccess(info);
  }

  void LogNativeAdImpressionEarned(const std::string& platformId, const std::string& channel) override;
  void LogNativeAdPlaybackStarted(const std::string& platformId, const std::string& channel) override;
  // Gets no channel, so NativeAdParams doesn't fit and the report has a builder of its own.
  void LogNativeAdReady(const std::string& platformId) override;
  void LogNativeAdFailed(const std::string& platformId, const std::string& message) override;

  // Of these ten arguments PurchaseParams has room for four: product id, product type, local
  // currency and local price. Two reports that differ only in `duplicateReceipt` therefore give
  // equal lists from it.
  void LogPurchaseEvent(const std::string& productName, const std::string& productId,
                        const std::string& productType, const std::string& receiptInfo,
                        const std::string& validatedReceiptInfo, double price,
                        const std::string& localCurrency, double localPrice, const std::string& gameScreen,
                        std::optional<bool> duplicateReceipt) override;

  void LogAudioAdMissedOpportunityEvent(const std::string& adOrigin, const std::string& gameScreen,
                                        AudioAdFormat format, const std::string& network,
                                        const std::string& placementId, const std::string& reason) override;
  void LogAudioAdCompletedSuccess(const std::string& adOrigin, const std::string& gameScreen,
                                  AudioAdFormat format, const std::string& network,
                                  const std::string& placementId, const AudioAdInfo& info) override;
  // AudioAdCompletedFailParams takes `result`, but neither `gameScreen` nor `info`, so its list
  // can't show on which screen the playback failed.
  void LogAudioAdCompletedFail(const std::string& adOrigin, const std::string& gameScreen,
                               AudioAdFormat format, const std::string& network,
                               const std::string& placementId, AudioAdPlaybackResult result,
                               const AudioAdInfo& info) override;

 protected:
  using AnalyticsPlatformBase::AnalyticsPlatformBase;

  // Gets nothing but the event, so another report can use it only if its AdSuccessEvent already
  // says which report it is.
  void Success(const AdSuccessEvent& event);
  // Serves failed loads, failed shows and failed closes alike, and the missed interstitial, under
  // the same condition as Success.
  void Failure(const AdErrorEvent& event);
  // One call stands for an event under each of ImpressionEventNames, so a name added there raises
  // the traffic of every format: 100 impressions would go from 600 events to 700.
  void Impression(const AdInfo& info);
  void ImpressionSuccess(const AdInfo& info);
};

}  // namespace vantorel::sdk
