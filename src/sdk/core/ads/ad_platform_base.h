// The one network, or mediation of networks, that serves banners and full-screen ads. It answers every Show
// of a full-screen format with MissedOpportunity or with one of the two ShowFinished raisers. Main thread
// only.
#pragma once

#include <string>

#include "sdk/core/ads/ad_events.h"
#include "sdk/core/common/platform_base.h"

namespace vantorel::sdk {

class AdPlatformBase : public PlatformBase {
 public:
  // In points, of which an inch has 160.
  static constexpr engine::Vector2 BannerPhoneSize{320, 50};
  static constexpr engine::Vector2 BannerTabletSize{728, 90};

  static bool IsTablet();

  virtual std::string PlatformID() const = 0;
  virtual bool IsAdQualityInitialized() const = 0;

  virtual void Initialize(UnifiedConsentStatus status) = 0;
  virtual void DataSharableChanged(UnifiedConsentStatus status) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void OnApplicationPause(bool /*pause*/, bool /*fromSdk*/) {}
  virtual void OnGUI() {}
  virtual void ShowDebugger() {}

  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // The pixels that a standard banner takes at the bottom of the screen, with the unsafe area below it.
  virtual float GetBannerHeight() const;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialAvailable() = 0;
  virtual void ShowInterstitial() = 0;

  virtual void LoadRewarded() = 0;
  virtual bool IsRewardedAvailable() = 0;
  virtual void ShowRewarded() = 0;

  virtual void LoadAppOpen() = 0;
  virtual bool IsAppOpenAvailable() = 0;
  virtual void ShowAppOpen() = 0;

  virtual void SetSegment(const std::string& key, const std::string& value) = 0;

  // Whether the platform may ask its Amazon bidding network.
  bool IsAmazonAdsEnabled() const { return _isAmazonAdsEnabled; }
  void SetAmazonAdsAvailability(bool enabled) { _isAmazonAdsEnabled = enabled; }

  // Whether a rewarded ad is on the screen, and whether it has granted its reward.
  bool IsRewardedActive() const { return _isRewardedActive; }
  bool IsRewardEarned() const { return _isRewardEarned; }

  // The text is the ad unit.
  engine::Event<const std::string&> OnBannerLoadRequest;
  AdSucceeded OnBannerLoadedSuccess;
  AdFailed OnBannerLoadedFail;
  engine::Event<const std::string&> OnBannerShowed;
  engine::Event<const std::string&> OnBannerClicked;
  engine::Event<const std::string&, const AdInfo&> OnBannerImpression;

  // Throws for a format that is not full-screen.
  FullScreenAdEvents& Events(AdType format);
  AdSucceeded OnRewardedEarned;

 protected:
  using PlatformBase::PlatformBase;

  void BannerLoadRequested(const std::string& adUnit) { OnBannerLoadRequest.Raise(adUnit); }
  void BannerLoadFinishedSuccess(const AdSuccessEvent& event) { OnBannerLoadedSuccess.Raise(event); }
  void BannerLoadFinishedFail(const AdErrorEvent& event) { OnBannerLoadedFail.Raise(event); }
  void BannerShowed(const std::string& adUnit) { OnBannerShowed.Raise(adUnit); }
  void BannerClicked(const std::string& adUnit) { OnBannerClicked.Raise(adUnit); }
  void BannerImpression(const std::string& adUnit, const AdInfo& info) {
    OnBannerImpression.Raise(adUnit, info);
  }

  // The raisers of the full-screen formats. A record's AdType says which format it is about.
  void LoadRequested(AdType format) { Events(format).OnLoadRequested.Raise(); }
  void LoadFinishedSuccess(const AdSuccessEvent& event) { Events(event.AdType).OnLoadedSuccess.Raise(event); }
  void LoadFinishedFail(const AdErrorEvent& event) { Events(event.AdType).OnLoadedFail.Raise(event); }
  void Show(AdType format, const std::string& adUnit) { Events(format).OnShow.Raise(adUnit); }
  void MissedOpportunity(const AdErrorEvent& event) { Events(event.AdType).OnShowFailed.Raise(event); }
  void AdOpened(const AdSuccessEvent& event) { Events(event.AdType).OnOpened.Raise(event); }
  void Showed(const AdSuccessEvent& event) { Events(event.AdType).OnShowed.Raise(event); }
  void Impression(const AdSuccessEvent& event, const AdInfo& info) {
    Events(event.AdType).OnImpression.Raise(event, info);
  }
  void Clicked(const AdSuccessEvent& event) { Events(event.AdType).OnClicked.Raise(event); }
  void ShowFinishedSuccess(const AdSuccessEvent& event);
  void ShowFinishedFail(const AdErrorEvent& event);

  void RewardedShowStarted();
  void RewardEarned(const AdSuccessEvent& event);

  // For the platform to keep up to date, when it needs it.
  UnifiedConsentStatus ConsentStatus;

 private:
  void EndShow(AdType format);

  FullScreenAdEvents _interstitialEvents;
  FullScreenAdEvents _rewardedEvents;
  FullScreenAdEvents _appOpenEvents;
  bool _isAmazonAdsEnabled = false;
  bool _isRewardedActive = false;
  bool _isRewardEarned = false;
};

}  // namespace vantorel::sdk
