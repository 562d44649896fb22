// The in-house service's member of the analytics manager's platforms. It is ready at once, ignores generic
// events, and turns level, ad, audio-ad and purchase reports into the service's records, which it hands to
// the core's in-house analytics manager. Main thread only.
#pragma once

#include "sdk/core/analytics/analytics_platform_base.h"
#include "sdk/core/events/message_records.h"

namespace vantorel::sdk::threnvia {

// A completed audio ad, as an "audio_ad_success" log carries it.
struct AdImpressionReadyMessageData : sdk::Record<AdImpressionReadyMessageData, sdk::MessageData> {
  // Ties each field to its key; the list stands in the .cpp. A new field needs an entry there as
  // well, or it has no key in the schema.
  static const sdk::RecordSchema Keys;

  // Leaves every field unset, which is different from a cpm of 0 or an empty name.
  AdImpressionReadyMessageData() = default;
  // The last four arguments share one type, so the compiler does not catch a wrong order among
  // them.
  AdImpressionReadyMessageData(std::optional<std::string> adName, sdk::AudioAdFormat adFormat, double cpm,
                               std::optional<std::string> cpmCurrency, std::optional<std::string> network,
                               std::optional<std::string> placementId, std::optional<std::string> screenName);

  // The ad's origin in snake case, or "default" when it has no such form.
  std::optional<std::string> AdName;
  // Keyed "ad_type" in the schema, though it holds an audio format.
  std::optional<sdk::AudioAdFormat> AdFormat;
  // The estimated revenue, raised to 0 if negative when the platform fills it.
  std::optional<double> Cpm;
  std::optional<std::string> CpmCurrency;
  std::optional<std::string> Network;
  std::optional<std::string> PlacementId;
  // The platform leaves this empty, not unset, when the screen has no snake-case form.
  std::optional<std::string> ScreenName;
};

// Each override either drops its report or forwards it at once; the class adds no fields of its
// own. The steps of full-screen ads are generated by macros that end in one of three private
// helpers. A full-screen impression has two callbacks: the success one logs the step, and the
// other carries the revenue.
class ThrenviaAnalyticsPlatform final : public sdk::AnalyticsPlatformBase {
 public:
  static constexpr const char* FullName =
      "Vantorel.ZividiruvAVE.Production.Analytics.ThrenviaAnalyticsPlatform";

  explicit ThrenviaAnalyticsPlatform(sdk::SdkContext& context)
      : AnalyticsPlatformBase(context, sdk::AnalyticPlatform::Threnvia) {}

  std::string UserId() const override;
  // Finishes within the call and without looking at the status, so there is no waiting phase.
  void Initialize(sdk::UnifiedConsentStatus) override { InitializeFinished(); }
  // No status is kept here or in Initialize, so the reports below do not depend on it.
  void DataSharableChanged(sdk::UnifiedConsentStatus) override {}
  // UserId reads the SDK's own id, so an id given here has no effect on it.
  void SetUserId(const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  // Generic events end here in all three forms: bare, with a value and with parameters.
  void LogGenericEvent(const std::string&) override {}
  void LogGenericEventWithValue(const std::string&, float, const sdk::AnalyticsParams&) override {}
  void LogGenericEventWithParams(const std::string&, const sdk::AnalyticsParams&) override {}
  void LogLevelEvent(int levelProgressIndex, const std::string& levelId, const std::string& levelSessionId,
                     sdk::LevelStatus status, std::optional<float> time,
                     const sdk::AnalyticsParams&) override;

  // Of the banner reports only the impression is sent; load requests, loads, shows and clicks are
  // dropped.
  void LogBannerAdLoadRequestedEvent(const std::string&, const std::string&) override {}
  void LogBannerAdLoadedEvent(const std::string&, const std::string&) override {}
  void LogBannerAdShownEvent(const std::string&, const std::string&) override {}
  void LogBannerAdClickedEvent(const std::string&, const std::string&) override {}
  void LogBannerAdImpressionEvent(const std::string& adPlatformID, const std::string& adUnitID,
                                  const std::string& gameScreen, const sdk::AdInfo& info) override;

  // The three load requests bring no data, so each becomes a log with a fixed name and no message.
  void LogInterstitialAdLoadRequestedEvent() override;
  void LogRewardedAdLoadRequestedEvent() override;
  void LogAppOpenAdLoadRequestedEvent() override;

// The callback's own name is not passed on, so the event must bring its AdEventName. The override
// keyword makes a callback renamed in the base a compile error rather than a method that is no
// longer reached.
#define VANTOREL_THRENVIA_SUCCESS(name) \
  void name(const sdk::AdSuccessEvent& event) override { LogSuccess(event); }
// The AdInfo is ignored here; its revenue goes out through the impression overrides further down,
// and adding it here would send it by two routes.
#define VANTOREL_THRENVIA_SUCCESS_WITH_INFO(name) \
  void name(const sdk::AdSuccessEvent& event, const sdk::AdInfo&) override { LogSuccess(event); }
#define VANTOREL_THRENVIA_ERROR(name) \
  void name(const sdk::AdErrorEvent& event) override { LogError(event); }
// Failed shows take the manager's ad-error call, where failed loads and closes are plain logs.
#define VANTOREL_THRENVIA_SHOW_FAILED(name) \
  void name(const sdk::AdErrorEvent& event) override { LogShowFailed(event); }
  // The macro chosen for a callback decides its route, so moving a line between groups changes how
  // the event is sent. The macros are undefined afterwards and do not reach the files that include
  // this header.
  VANTOREL_THRENVIA_SUCCESS(LogInterstitialAdLoadedSuccessEvent)
  VANTOREL_THRENVIA_SUCCESS(LogInterstitialAdShownEvent)
  VANTOREL_THRENVIA_SUCCESS(LogInterstitialAdOpenedEvent)
  VANTOREL_THRENVIA_SUCCESS(LogInterstitialAdClickedEvent)
  VANTOREL_THRENVIA_SUCCESS(LogInterstitialClosedSuccessEvent)
  VANTOREL_THRENVIA_SUCCESS_WITH_INFO(LogInterstitialAdImpressionSuccessEvent)
  VANTOREL_THRENVIA_SUCCESS(LogRewardedAdLoadedSuccessEvent)
  VANTOREL_THRENVIA_SUCCESS(LogRewardedAdShownEvent)
  VANTOREL_THRENVIA_SUCCESS(LogRewardedAdOpenedEvent)
  VANTOREL_THRENVIA_SUCCESS(LogRewardedAdClickedEvent)
  VANTOREL_THRENVIA_SUCCESS(LogRewardedAdClosedSuccessEvent)
  VANTOREL_THRENVIA_SUCCESS(LogRewardedAdRewardEarnedEvent)
  VANTOREL_THRENVIA_SUCCESS_WITH_INFO(LogRewardedAdImpressionSuccessEvent)
  VANTOREL_THRENVIA_SUCCESS(LogAppOpenAdLoadedSuccessEvent)
  VANTOREL_THRENVIA_SUCCESS(LogAppOpenAdShownEvent)
  VANTOREL_THRENVIA_SUCCESS(LogAppOpenAdOpenedEvent)
  VANTOREL_THRENVIA_SUCCESS(LogAppOpenAdClickedEvent)
  VANTOREL_THRENVIA_SUCCESS(LogAppOpenAdClosedSuccessEvent)
  VANTOREL_THRENVIA_SUCCESS_WITH_INFO(LogAppOpenAdImpressionSuccessEvent)
  VANTOREL_THRENVIA_ERROR(LogInterstitialAdLoadedFailEvent)
  VANTOREL_THRENVIA_ERROR(LogInterstitialClosedFailEvent)
  VANTOREL_THRENVIA_ERROR(LogRewardedAdLoadedFailEvent)
  VANTOREL_THRENVIA_ERROR(LogRewardedAdClosedFailEvent)
  VANTOREL_THRENVIA_ERROR(LogAppOpenAdLoadedFailEvent)
  VANTOREL_THRENVIA_ERROR(LogAppOpenAdClosedFailEvent)
  VANTOREL_THRENVIA_SHOW_FAILED(LogInterstitialAdShowFailedEvent)
  VANTOREL_THRENVIA_SHOW_FAILED(LogRewardedAdShowFailedEvent)
  VANTOREL_THRENVIA_SHOW_FAILED(LogAppOpenAdShowFailedEvent)
#undef VANTOREL_THRENVIA_SUCCESS
#undef VANTOREL_THRENVIA_SUCCESS_WITH_INFO
#undef VANTOREL_THRENVIA_ERROR
#undef VANTOREL_THRENVIA_SHOW_FAILED

  void LogInterstitialMissedOpportunityEvent(const sdk::AdErrorEvent&) override {}
  // Missed chances to show a full-screen ad are dropped; those of audio ads are sent.
  void LogRewardedMissedOpportunityEvent(const std::string&, const std::string&,
                                         const std::string&) override {}
  void LogAppOpenAdMissedOpportunityEvent(const std::string&, const std::string&,
                                          const std::string&) override {}

  // The type comes from the callback, not from the event's own AdType.
  void LogInterstitialAdImpressionEvent(const sdk::AdSuccessEvent& event, const sdk::AdInfo& info) override {
    LogImpression(event, sdk::AdType::Interstitial, info);
  }
  void LogRewardedAdImpressionEvent(const sdk::AdSuccessEvent& event, const sdk::AdInfo& info) override {
    LogImpression(event, sdk::AdType::Rewarded, info);
  }
  void LogAppOpenAdImpressionEvent(const sdk::AdSuccessEvent& event, const sdk::AdInfo& info) override {
    LogImpression(event, sdk::AdType::AppOpen, info);
  }

  void LogNativeAdImpressionEarned(const std::string&, const std::string&) override {}
  void LogNativeAdPlaybackStarted(const std::string&, const std::string&) override {}
  void LogNativeAdReady(const std::string&) override {}
  void LogNativeAdFailed(const std::string&, const std::string&) override {}

  // An unset duplicateReceipt is passed on unset, so "not known" stays distinct from false.
  void LogPurchaseEvent(const std::string& productName, const std::string& productId,
                        const std::string& productType, const std::string& receiptInfo,
                        const std::string& validatedReceiptInfo, double price,
                        const std::string& localCurrency, double localPrice, const std::string& gameScreen,
                        std::optional<bool> duplicateReceipt) override;
  void LogAudioAdMissedOpportunityEvent(const std::string& adOrigin, const std::string& gameScreen,
                                        sdk::AudioAdFormat format, const std::string& network,
                                        const std::string& placementId, const std::string& reason) override;
  // Goes out as a log with its own record, not through the impression call that the other ads use.
  void LogAudioAdCompletedSuccess(const std::string& adOrigin, const std::string& gameScreen,
                                  sdk::AudioAdFormat format, const std::string& network,
                                  const std::string& placementId, const sdk::AudioAdInfo& info) override;
  void LogAudioAdCompletedFail(const std::string& adOrigin, const std::string& gameScreen,
                               sdk::AudioAdFormat format, const std::string& network,
                               const std::string& placementId, sdk::AudioAdPlaybackResult result,
                               const sdk::AudioAdInfo& info) override;

  // A success event as a bare message.
  static sdk::AdSuccessMessageData ToSuccessMessage(const sdk::AdSuccessEvent& event);
  // Like ToSuccessMessage, this only converts; sending is left to the callers.
  static sdk::AdErrorMessageData ToErrorMessage(const sdk::AdErrorEvent& event);

 private:
  static void LogSuccess(const sdk::AdSuccessEvent& event);
  static void LogError(const sdk::AdErrorEvent& event);
  static void LogShowFailed(const sdk::AdErrorEvent& event);
  static void LogNamed(const std::string& name);
  // Serves the three full-screen formats. Banners have their own path, as their report brings no
  // AdSuccessEvent.
  static void LogImpression(const sdk::AdSuccessEvent& event, sdk::AdType type, const sdk::AdInfo& info);
};

}  // namespace vantorel::sdk::threnvia
