// Analytics as Facebook app events, in the shared vocabulary, without the impressions, missed
// opportunities, purchases and audio ads. Ready once the Facebook SDK has started. Its tracking switches
// follow the consent: automatic events and the advertiser id need data sharing, advertiser tracking an app
// tracking status that is authorised or does not exist. Main thread only.
#pragma once

#include "sdk/core/analytics/analytics_vocabulary.h"
#include "sdk/modules/facebook_core/facebook_port.h"

namespace vantorel::sdk {

class FacebookAnalyticsPlatform final : public AnalyticsVocabularyPlatform {
 public:
  FacebookAnalyticsPlatform(SdkContext& context, FacebookPort& facebook)
      : AnalyticsVocabularyPlatform(context, AnalyticPlatform::Facebook), _facebook(facebook) {}

  void Initialize(UnifiedConsentStatus consentStatus) override;
  void DataSharableChanged(UnifiedConsentStatus consentStatus) override;
  void OnApplicationPause(bool pause) override;
  void SetUserId(const std::string&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}

  void LogGenericEvent(const std::string& key) override;
  // These two send nothing without parameters. Of two pairs with one name, the later is sent.
  void LogGenericEventWithValue(const std::string& key, float value,
                                const AnalyticsParams& parameters) override;
  void LogGenericEventWithParams(const std::string& key, const AnalyticsParams& parameters) override;

  void LogInterstitialAdClickedEvent(const AdSuccessEvent& event) override { Success(event); }
  void LogBannerAdImpressionEvent(const std::string&, const std::string&, const std::string&,
                                  const AdInfo&) override {}
  void LogInterstitialAdImpressionEvent(const AdSuccessEvent&, const AdInfo&) override {}
  void LogInterstitialAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo&) override {}
  void LogRewardedAdImpressionEvent(const AdSuccessEvent&, const AdInfo&) override {}
  void LogRewardedAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo&) override {}
  void LogAppOpenAdImpressionEvent(const AdSuccessEvent&, const AdInfo&) override {}
  void LogAppOpenAdImpressionSuccessEvent(const AdSuccessEvent&, const AdInfo&) override {}
  void LogInterstitialMissedOpportunityEvent(const AdErrorEvent&) override {}
  void LogRewardedMissedOpportunityEvent(const std::string&, const std::string&,
                                         const std::string&) override {}
  void LogAppOpenAdMissedOpportunityEvent(const std::string&, const std::string&,
                                          const std::string&) override {}
  void LogPurchaseEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, double, const std::string&, double, const std::string&,
                        std::optional<bool>) override {}
  void LogAudioAdMissedOpportunityEvent(const std::string&, const std::string&, AudioAdFormat,
                                        const std::string&, const std::string&, const std::string&) override {
  }
  void LogAudioAdCompletedSuccess(const std::string&, const std::string&, AudioAdFormat, const std::string&,
                                  const std::string&, const AudioAdInfo&) override {}
  void LogAudioAdCompletedFail(const std::string&, const std::string&, AudioAdFormat, const std::string&,
                               const std::string&, AudioAdPlaybackResult, const AudioAdInfo&) override {}

 private:
  void OnInitialized();
  void ApplyTrackingSettings();
  // False, with the error in the log, for an empty list.
  bool Send(const std::string& key, std::optional<float> value, const AnalyticsParams& parameters);

  FacebookPort& _facebook;
};

}  // namespace vantorel::sdk
