// The game's door to banners and full-screen ads. On top of the platform it keeps the cooldowns, the
// formats' switches and the impression counts, and retries failed loads for ever. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/core/ads/ad_platform_base.h"
#include "sdk/core/ads/cooldown.h"
#include "sdk/core/ads/full_screen_ad.h"
#include "sdk/core/common/manager_base.h"

namespace vantorel::sdk {

class CrashMonitoringManager;
struct AdManagerSave;

class AdManager final : public ManagerBase {
  // Ahead of the public events, which refer to them.
  std::unique_ptr<AdPlatformBase> _adPlatform;
  FullScreenAd _interstitial;
  FullScreenAd _rewarded;
  FullScreenAd _appOpen;

 public:
  AdManager(SdkContext& context, CrashMonitoringManager& crashMonitoring);

  void Initialize(UnifiedConsentStatus status, bool isFirstSession,
                  engine::DateTime firstSessionDateTime) override;
  void OnDataSharableChanged(UnifiedConsentStatus status) override;
  void OnRemoteConfigLoaded() override;
  void OnApplicationPause(bool pause, bool fromSdk) override;
  void OnApplicationFocus(bool hasFocus, bool fromSdk) override;
  void OnGUI() override { _adPlatform->OnGUI(); }

  bool IsDummy() const;
  std::string PlatformId() const { return _adPlatform->PlatformID(); }
  bool IsInitialized() const { return _adPlatform->IsInitialized(); }
  bool IsAdQualityInitialized() const { return _adPlatform->IsAdQualityInitialized(); }
  void SetUserId(const std::string& userId) { _adPlatform->SetUserId(userId); }
  void ShowDebugger() { _adPlatform->ShowDebugger(); }
  void SetSegment(const std::string& key, const std::string& value) { _adPlatform->SetSegment(key, value); }
  void SetAmazonAdsAvailability(bool enabled) { _adPlatform->SetAmazonAdsAvailability(enabled); }

  // The callback is called when the ad has ended, or at once when there is to be none. An empty origin is
  // reported as "default".
  void ShowInterstitial(std::function<void()> onComplete = {}, const std::string& origin = {},
                        const std::string& gameScreen = {});
  // Never on the return from a pause that the SDK caused.
  void ShowAppOpen(std::function<void()> onComplete = {}, const std::string& origin = {},
                   const std::string& gameScreen = {});
  // No switch or cooldown applies. The callback learns whether the reward is due.
  void ShowRewarded(std::function<void(bool)> onComplete, const std::string& origin = {},
                    const std::string& gameScreen = {});
  void ShowBanner(const std::string& gameScreen = {});
  void HideBanner();
  float GetBannerHeight() const { return _adPlatform->GetBannerHeight(); }

  bool IsInterstitialAvailable();
  bool IsAppOpenAvailable();
  bool IsRewardedAvailable() { return _adPlatform->IsRewardedAvailable(); }

  // The manager loads by itself: at the start, and after every ad or failure.
  void LoadBanner();
  void LoadInterstitial() { _interstitial.Load(); }
  void LoadRewarded() { _rewarded.Load(); }
  void LoadAppOpen() { _appOpen.Load(); }

  // A format that is switched off is neither loaded nor shown.
  bool BannerEnabled() const { return _bannerEnabled; }
  void EnableBanner();
  void DisableBanner();
  bool InterstitialEnabled() const { return _interstitial.isEnabled; }
  void EnableInterstitial();
  void DisableInterstitial() { _interstitial.isEnabled = false; }
  bool AppOpenEnabled() const { return _appOpen.isEnabled; }
  void EnableAppOpen();
  void DisableAppOpen() { _appOpen.isEnabled = false; }

  // In seconds of real time; a negative length is refused. A watched interstitial or rewarded ad restarts
  // both cooldowns, and any end of an app-open ad its own.
  float InterstitialCooldown() const { return _interstitialCooldown.length; }
  void SetInterstitialCooldown(float seconds);
  float InterstitialCooldownLeft() const { return _interstitialCooldown.Left(); }
  bool IsInterstitialCooldownFinished() const { return IsFinished(_interstitialCooldown); }
  void ResetInterstitialCooldown() { _interstitialCooldown.Restart(); }
  float AppOpenCooldown() const { return _appOpenCooldown.length; }
  void SetAppOpenCooldown(float seconds);
  float AppOpenCooldownLeft() const { return _appOpenCooldown.Left(); }
  bool IsAppOpenCooldownFinished() const { return IsFinished(_appOpenCooldown); }
  void ResetAppOpenCooldown() { _appOpenCooldown.Restart(); }
  void ResetCooldowns();

  // Impressions since the install. The setters save.
  int InterstitialCount() const;
  void SetInterstitialCount(int count);
  int RewardedCount() const;
  void SetRewardedCount(int count);
  int BannerCount() const;
  void SetBannerCount(int count);
  int AppOpenCount() const;
  void SetAppOpenCount(int count);

  engine::Event<> OnInitializeFinished;

  // With the new count, after the impression's own event.
  engine::Event<int> OnBannerCountIncrease;
  engine::Event<int> OnInterstitialCountIncrease;
  engine::Event<int> OnRewardedCountIncrease;
  engine::Event<int> OnAppOpenCountIncrease;

  // The texts are the platform's id, the ad unit and the screen of the last ShowBanner.
  engine::Event<const std::string&, const std::string&> OnBannerLoadRequested;
  AdSucceeded OnBannerLoadedSuccess;
  AdFailed OnBannerLoadedFail;
  engine::Event<const std::string&, const std::string&, const std::string&> OnBannerShowed;
  engine::Event<const std::string&, const std::string&, const std::string&> OnBannerClicked;
  engine::Event<const std::string&, const std::string&, const std::string&, const AdInfo&> OnBannerImpression;

  AdSucceeded OnRewardedEarned;

  // The events of the full-screen formats, as sets for code that treats the three alike, and by name.
  FullScreenAdEvents& InterstitialEvents = _interstitial.events;
  FullScreenAdEvents& RewardedEvents = _rewarded.events;
  FullScreenAdEvents& AppOpenEvents = _appOpen.events;

  engine::Event<>& OnInterstitialLoadRequested = _interstitial.events.OnLoadRequested;
  AdSucceeded& OnInterstitialLoadedSuccess = _interstitial.events.OnLoadedSuccess;
  AdFailed& OnInterstitialLoadedFail = _interstitial.events.OnLoadedFail;
  engine::Event<const std::string&>& OnInterstitialShow = _interstitial.events.OnShow;
  AdFailed& OnInterstitialShowFailed = _interstitial.events.OnShowFailed;
  AdSucceeded& OnInterstitialOpened = _interstitial.events.OnOpened;
  AdSucceeded& OnInterstitialShowed = _interstitial.events.OnShowed;
  AdImpressed& OnInterstitialImpression = _interstitial.events.OnImpression;
  AdSucceeded& OnInterstitialClicked = _interstitial.events.OnClicked;
  AdSucceeded& OnInterstitialClosedSuccess = _interstitial.events.OnClosedSuccess;
  AdFailed& OnInterstitialClosedFail = _interstitial.events.OnClosedFail;

  engine::Event<>& OnRewardedLoadRequested = _rewarded.events.OnLoadRequested;
  AdSucceeded& OnRewardedLoadedSuccess = _rewarded.events.OnLoadedSuccess;
  AdFailed& OnRewardedLoadedFail = _rewarded.events.OnLoadedFail;
  engine::Event<const std::string&>& OnRewardedShow = _rewarded.events.OnShow;
  AdFailed& OnRewardedShowFailed = _rewarded.events.OnShowFailed;
  AdSucceeded& OnRewardedOpened = _rewarded.events.OnOpened;
  AdSucceeded& OnRewardedShowed = _rewarded.events.OnShowed;
  AdImpressed& OnRewardedImpression = _rewarded.events.OnImpression;
  AdSucceeded& OnRewardedClicked = _rewarded.events.OnClicked;
  AdSucceeded& OnRewardedClosedSuccess = _rewarded.events.OnClosedSuccess;
  AdFailed& OnRewardedClosedFail = _rewarded.events.OnClosedFail;

  engine::Event<>& OnAppOpenLoadRequested = _appOpen.events.OnLoadRequested;
  AdSucceeded& OnAppOpenLoadedSuccess = _appOpen.events.OnLoadedSuccess;
  AdFailed& OnAppOpenLoadedFail = _appOpen.events.OnLoadedFail;
  engine::Event<const std::string&>& OnAppOpenShow = _appOpen.events.OnShow;
  AdFailed& OnAppOpenShowFailed = _appOpen.events.OnShowFailed;
  AdSucceeded& OnAppOpenOpened = _appOpen.events.OnOpened;
  AdSucceeded& OnAppOpenShowed = _appOpen.events.OnShowed;
  AdImpressed& OnAppOpenImpression = _appOpen.events.OnImpression;
  AdSucceeded& OnAppOpenClicked = _appOpen.events.OnClicked;
  AdSucceeded& OnAppOpenClosedSuccess = _appOpen.events.OnClosedSuccess;
  AdFailed& OnAppOpenClosedFail = _appOpen.events.OnClosedFail;

 private:
  FullScreenAd::Hooks HooksFor(AdType format);
  void OnClosed(AdType format, bool succeeded);
  void SubscribeToBanner(CrashMonitoringManager& crashMonitoring);
  void OnPlatformInitialized();
  bool IsFinished(const Cooldown& cooldown) const {
    return cooldown.IsOver() || GetSettings().DiscardInterstitialCooldown;
  }

  Cooldown _interstitialCooldown{30};
  // Counted from the app's start.
  Cooldown _appOpenCooldown{15, 0};
  bool _bannerEnabled = true;
  bool _isPausedBySdk = false;
  std::string _bannerGameScreen;
};

}  // namespace vantorel::sdk
