// Banners, interstitials and rewarded ads from the IronSource mediation. Around it: a bid from Amazon ahead
// of every load, retries of failed loads, and each impression's revenue passed to the ad-quality SDK and to
// the maker's server. App-open ads are not supported. Main thread only.
#pragma once

#include <string>

#include "sdk/core/ads/ad_platform_base.h"
#include "sdk/core/ads/load_back_off.h"
#include "sdk/modules/ironsource/ad_quality_port.h"
#include "sdk/modules/ironsource/amazon_network_controller.h"
#include "sdk/modules/ironsource/iron_source_port.h"

namespace vantorel::sdk {

class IronSourceAdPlatform final : public AdPlatformBase, public ISAdQualityInitCallback {
 public:
  IronSourceAdPlatform(SdkContext& context, IronSourcePort& ironSource, AdQualityPort& adQuality,
                       AmazonPort& amazon);

  std::string PlatformID() const override { return "IronSource"; }
  bool IsAdQualityInitialized() const override { return _isAdQualityInitialized; }

  // Without an app key the platform never reports ready.
  void Initialize(UnifiedConsentStatus consentStatus) override;
  void DataSharableChanged(UnifiedConsentStatus consentStatus) override;
  void SetUserId(const std::string& userId) override;
  void OnApplicationPause(bool pause, bool /*fromSdk*/) override { _ironSource.onApplicationPause(pause); }
  void ShowDebugger() override;
  void SetSegment(const std::string& key, const std::string& value) override;

  void LoadBanner() override { Load(AdType::Banner); }
  void ShowBanner() override;
  void HideBanner() override;

  void LoadInterstitial() override { Load(AdType::Interstitial); }
  bool IsInterstitialAvailable() override { return _ironSource.isInterstitialReady(); }
  void ShowInterstitial() override;

  void LoadRewarded() override { Load(AdType::Rewarded); }
  bool IsRewardedAvailable() override { return _rewardedReady; }
  void ShowRewarded() override;

  void LoadAppOpen() override;
  bool IsAppOpenAvailable() override;
  void ShowAppOpen() override;

  void adQualitySdkInitSuccess() override;
  void adQualitySdkInitFailed(ISAdQualityInitError error, const std::string& errorMessage) override;

 private:
  // The longest wait for a reload is 32 seconds.
  static constexpr int MaxBackOffExponent = 5;

  // The format in lower case, as it stands in log lines and in the names of records.
  static std::string WordFor(AdType format);

  const std::string& IronSourceAppKey() const { return GetSettings().SDKConfigs.IronSourceAndroidAppId; }
  void InitializeIronSource(bool dataSharable);
  void Load(AdType format);
  void LoadFromIronSource(AdType format);
  // Passes a bid, if one comes, to the mediation, and then goes on. `logSource` opens the line about it.
  void AskForBid(AdType format, const char* logSource, std::function<void()> then);
  // False, after reporting the missed opportunity, when no ad is available.
  bool BeginShow(AdType format, bool isAvailable, const std::string& adUnit);
  LoadBackOff& BackOffOf(AdType format) {
    return format == AdType::Rewarded ? _rewardedBackOff : _interstitialBackOff;
  }

  // In iron_source_ad_platform_events.cpp. A record's name is the format's word, '_' and `what`.
  AdSuccessEvent SuccessRecord(AdType format, std::string_view what, const IronSourceAdInfo& ad) const;
  AdErrorEvent FailureRecord(AdType format, std::string_view what, int code,
                             const IronSourceAdInfo& ad = {}) const;
  void SubscribeToBanner();
  void SubscribeToInterstitial();
  void SubscribeToRewarded();
  void OnReady(AdType format, const IronSourceAdInfo& ad);
  void OnLoadFailed(AdType format, const IronSourceError& error);
  void OnImpressionDataReady(const IronSourceImpressionData* data);

  IronSourcePort& _ironSource;
  AdQualityPort& _adQuality;
  AmazonNetworkController _amazonNetworkController;
  IronSourceBannerPosition _bannerPosition;
  LoadBackOff _interstitialBackOff{MonoHandler(), MaxBackOffExponent};
  LoadBackOff _rewardedBackOff{MonoHandler(), MaxBackOffExponent};
  std::string _userId;
  bool _isAdQualityInitialized = false;
  // From the ad's loading until it opens; a failed show does not change it.
  bool _rewardedReady = false;
};

}  // namespace vantorel::sdk
