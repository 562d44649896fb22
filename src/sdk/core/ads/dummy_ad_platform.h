/*
 * Declares an ad platform whose three full-screen formats share a few private helpers for loading,
 * availability and closing. The helpers for the first two get the public method's name for the
 * log, and FinishAfter ends a show through the format's view or without one.
 */
#pragma once

#include "sdk/core/ads/ad_platform_base.h"
#include "sdk/core/ads/dummy_ad_views.h"

namespace vantorel::sdk {

// Always has an ad. It ends at once, or when the player closes its view if the settings ask for dummy ads.
class DummyAdPlatform : public AdPlatformBase {
 public:
  explicit DummyAdPlatform(SdkContext& context) : AdPlatformBase(context) {}

  std::string PlatformID() const override { return "Dummy"; }
  bool IsAdQualityInitialized() const override { return false; }

  void Initialize(UnifiedConsentStatus status) override;
  void DataSharableChanged(UnifiedConsentStatus status) override;
  void SetUserId(const std::string& userId) override;
  void ShowDebugger() override;
  void SetSegment(const std::string& key, const std::string& value) override;

  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;

  // `__func__` is read here and not in the helper, so the log says LoadInterstitial instead of
  // Load.
  void LoadInterstitial() override { Load(__func__, AdType::Interstitial); }
  bool IsInterstitialAvailable() override { return IsAvailable(__func__); }
  void ShowInterstitial() override;

  void LoadRewarded() override { Load(__func__, AdType::Rewarded); }
  bool IsRewardedAvailable() override { return IsAvailable(__func__); }
  void ShowRewarded() override;

  void LoadAppOpen() override { Load(__func__, AdType::AppOpen); }
  bool IsAppOpenAvailable() override { return IsAvailable(__func__); }
  void ShowAppOpen() override;

 private:
  AdSuccessEvent EventOf(AdType format) const;
  void Load(std::string_view operation, AdType format);
  static bool IsAvailable(std::string_view operation);
  // Its body can stay in the .cpp file, as the show methods there are what instantiates it.
  template <class View>
  void FinishAfter(const engine::Handle<View>& view, AdType format);

  // The four handles are empty until Initialize, and stay so when dummy ads are off.
  engine::Handle<DummyBannerAd> _banner;
  engine::Handle<DummyInterstitialAd> _interstitial;
  engine::Handle<DummyRewardedAd> _rewarded;
  engine::Handle<DummyInterstitialAd> _appOpen;
};

}  // namespace vantorel::sdk
