// Install attribution through AppsFlyer. Without its two keys in the settings it does not start, and sends
// no event for the rest of the run. Main thread only.
#pragma once

#include <nlohmann/json.hpp>

#include "sdk/modules/appsflyer/appsflyer_port.h"

namespace vantorel::sdk {

class AppsflyerAppTrackingPlatform final : public AppTrackingPlatformBase {
 public:
  AppsflyerAppTrackingPlatform(SdkContext& context, AppsflyerPort& appsflyer,
                               AppsflyerAdRevenuePort& adRevenue);

  std::string PlatformID() const override { return "Appsflyer"; }
  std::string AppTrackingUserId() override { return _appsflyer.getAppsFlyerId(); }
  // Also asks for a fresh delivery, which comes later.
  std::optional<AppTrackingConversionData> GetAppTrackingConversionData() override;
  engine::Json DeepLinkParamsDictionary() const override { return _deepLinkParamsDictionary; }
  std::string DeferredIdKey() const override { return "is_deferred"; }
  std::string DeepLinkReferrerIdKey() const override { return "deep_link_sub10"; }

  void Initialize(UnifiedConsentStatus consentStatus) override;
  void DataSharableChanged(UnifiedConsentStatus consentStatus) override;
  void SetCustomerUserId(const std::string& userId) override { _appsflyer.setCustomerUserId(userId); }
  // Empty, with an error in the log, when the settings have no template.
  std::string GenerateInviteLink(const TrackingValues& parameters, std::string& referenceToken) override;

  void TrackInterstitialClickEvent() override;
  void TrackInterstitialImpressionEvent() override;
  void TrackInterstitialFifthEvent(int count) override;
  void TrackInterstitialMissedOpportunityEvent() override;
  void TrackRewardedImpressionEvent() override;
  void TrackRewardedFifthEvent(int count) override;
  void TrackRewardedMissedOpportunityEvent() override;
  void TrackBannerImpressionEvent() override;
  void TrackBannerFifteenthEvent(int count) override;
  void TrackAppOpenImpressionEvent() override;
  void TrackAppOpenFifthEvent(int count) override;
  void TrackAppOpenMissedOpportunityEvent() override;
  void TrackAppOpenClickEvent() override;

  void TrackEvent(const std::string& eventToken, const std::optional<TrackingValues>& values) override;
  // Throws std::invalid_argument for a mediation platform that AppsFlyer has no name for.
  void TrackAdRevenueEvent(const std::string& platformID, double revenue, const std::string& networkName,
                           const std::string& adUnitId, const std::string& placement,
                           const std::string& adType) override;
  void TrackPurchaseRevenueEvent(const std::string&, const std::string&, double, const std::string&,
                                 const std::string&) override {}
  void UpdateConversionValue(int value) override;

  void TrackAudioRewardedImpressionEvent() override;
  void TrackAudioSkippableImpressionEvent() override;
  void TrackAudioAdRevenueEvent(AudioAdPlatform platform, double revenue, AudioAdFormat format) override;
  void TrackAudioAdMissedOpportunityEvent(AudioAdFormat format) override;

 private:
  struct Impression;

  AppsflyerEventHandler& CreateEventHandler();
  void HandleConversionData(const std::string& payload);
  void HandleDeepLink(const DeepLinkEventArgs& link);

  // `what` is for the log, which is tagged with the caller's name.
  void TrackToken(const char* what, const std::string& token, const char* tag = __builtin_FUNCTION());
  void TrackAdRevenueAsAdRevenue(const Impression& impression);
  void TrackAdRevenueAsAfAdRevenue(const Impression& impression);

  AppsflyerPort& _appsflyer;
  AppsflyerAdRevenuePort& _adRevenue;
  std::optional<AppTrackingConversionData> _appTrackingConversionData;
  engine::Json _deepLinkParamsDictionary = engine::Json::object();
  bool _deferredDeepLinkProcessedFlag = false;
};

}  // namespace vantorel::sdk
