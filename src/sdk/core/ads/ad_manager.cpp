/*
 * Stands between the game and one ad platform, passing requests down and events up while it saves
 * impression counts and restarts cooldowns. The constructor subscribes to the platform; Initialize
 * then starts it, and its OnInitializeFinished sets off the first loads. Full-screen ads go
 * through the FullScreenAd members, which report back through the hooks, while banner events are
 * passed on here one by one. The counts live in AdManagerSave, and the remote config can replace
 * the cooldown lengths.
 */
#include "sdk/core/ads/ad_manager.h"

#include "sdk/core/ads/ad_manager_save.h"
#include "sdk/core/ads/dummy_ad_platform.h"
#include "sdk/core/common/platform_lookup.h"
#include "sdk/core/crash/crash_monitoring_manager.h"
#include "sdk/core/remote_config/zividiruv_ave_remote_configs.h"
#include "sdk/core/save/save_manager.h"

namespace vantorel::sdk {
namespace {

using Counter = int AdManagerSave::*;

// Writes the field that the member pointer picks and saves at once; the public setters and the
// impression counting share this path.
void SetCount(Counter counter, int count) {
  Saved<AdManagerSave>().*counter = count;
  SaveManager::SaveClassMainThread<AdManagerSave>();
}

// The count is stored before the event is raised, so a handler that asks the matching getter sees
// the new number: with 4 saved, both give 5.
void CountImpression(Counter counter, const engine::Event<int>& onIncrease) {
  const int count = Saved<AdManagerSave>().*counter + 1;
  SetCount(counter, count);
  onIncrease.Raise(count);
}

// Shows the ad when it is `allowed`; the callback is called either way.
void ShowOrPass(FullScreenAd& ad, bool allowed, std::function<void()> onComplete, const std::string& origin,
                const std::string& gameScreen) {
  // Drops the success flag, since these callers only learn that the ad is over. The check is
  // needed because calling an empty std::function throws.
  const auto complete = [onComplete = std::move(onComplete)](bool /*succeeded*/) {
    if (onComplete) onComplete();
  };
  if (allowed) {
    ad.Show(complete, origin, gameScreen);
  } else {
    // A refused ad completes inside this call, so the game's callback runs before ShowInterstitial
    // or ShowAppOpen returns.
    complete(false);
  }
}

}  // namespace

// The formats dereference _adPlatform, so it has to stay declared ahead of them: members are
// initialized in the order of declaration. HooksFor runs before the cooldowns are constructed,
// which works because it only makes lambdas that use them later.
AdManager::AdManager(SdkContext& context, CrashMonitoringManager& crashMonitoring)
    : ManagerBase(context, "AdManager", ManagerInitializeTime::ConsentResult, -1),
      _adPlatform(CreateSinglePlatform<AdPlatformBase, DummyAdPlatform>(context, ModuleType::Ad)),
      _interstitial(*_adPlatform, AdType::Interstitial, HooksFor(AdType::Interstitial)),
      _rewarded(*_adPlatform, AdType::Rewarded, HooksFor(AdType::Rewarded)),
      _appOpen(*_adPlatform, AdType::AppOpen, HooksFor(AdType::AppOpen)) {
  // Subscribed here, ahead of Initialize, so that a platform that finishes within its own
  // Initialize call is still heard.
  _adPlatform->OnInitializeFinished.Add(this, &AdManager::OnPlatformInitialized);
  SubscribeToBanner(crashMonitoring);
  // The earned reward is not among the FullScreenAdEvents, so it is passed on by hand, after
  // _rewarded has updated the record.
  _adPlatform->OnRewardedEarned.Add(
      [this](const AdSuccessEvent& event) { OnRewardedEarned.Raise(_rewarded.UpdateEventData(event)); });

  // These come after the handlers through which the formats pass the same events on.
  const auto keepBooks = [&](AdType format, Counter counter, engine::Event<int>& onIncrease) {
    FullScreenAdEvents& source = _adPlatform->Events(format);
    // The handlers outlive this constructor, so they copy the format and the counter. The crash
    // monitoring and the count event are held by reference and must live as long as the platform
    // raises events. The key for an interstitial is "LoadedInterstitial".
    source.OnLoadedSuccess.Add([&crashMonitoring, format](const AdSuccessEvent& event) {
      crashMonitoring.SetCustomKey("Loaded" + NameOf(format), event.Network);
    });
    source.OnImpression.Add([counter, &onIncrease](const AdSuccessEvent&, const AdInfo&) {
      CountImpression(counter, onIncrease);
    });
  };
  keepBooks(AdType::Interstitial, &AdManagerSave::InterstitialCount, OnInterstitialCountIncrease);
  keepBooks(AdType::Rewarded, &AdManagerSave::RewardedCount, OnRewardedCountIncrease);
  keepBooks(AdType::AppOpen, &AdManagerSave::AppOpenCount, OnAppOpenCountIncrease);
  SDKLog::Info("Ad Manager created.");
}

FullScreenAd::Hooks AdManager::HooksFor(AdType format) {
  // Only a missed rewarded ad can bring up the message. The setting is read at each miss, not when
  // the hook is made.
  const auto missed = [this, format] {
    if (format == AdType::Rewarded && GetSettings().ShowInfoForUnavailableRewarded) {
      ShowUserMessage("No ads available yet");
    }
  };
  return {[this] { SendPauseReason(); }, missed,
          [this, format](bool succeeded) { OnClosed(format, succeeded); }};
}

// A failed interstitial or rewarded ad leaves both cooldowns as they were, so it does not delay
// the next attempt.
void AdManager::OnClosed(AdType format, bool succeeded) {
  if (format == AdType::AppOpen) {
    ResetAppOpenCooldown();
  } else if (succeeded) {
    ResetCooldowns();
  }
}

void AdManager::SubscribeToBanner(CrashMonitoringManager& crashMonitoring) {
  AdPlatformBase& platform = *_adPlatform;
  platform.OnBannerLoadRequest.Add(
      [this](const std::string& adUnit) { OnBannerLoadRequested.Raise(PlatformId(), adUnit); });
  platform.OnBannerLoadedSuccess.Add([this, &crashMonitoring](const AdSuccessEvent& event) {
    OnBannerLoadedSuccess.Raise(event);
    crashMonitoring.SetCustomKey("LoadedBanner", event.Network);
    // Comes after the loaded event, so its handlers run before the banner is asked to show.
    if (GetSettings().IsAutoShowBanner) ShowBanner();
  });
  platform.OnBannerLoadedFail.Add([this](const AdErrorEvent& event) { OnBannerLoadedFail.Raise(event); });
  // The platform reports only the ad unit. Its id and the game screen are read when the event
  // arrives, so they match the latest ShowBanner.
  platform.OnBannerShowed.Add(
      [this](const std::string& adUnit) { OnBannerShowed.Raise(PlatformId(), adUnit, _bannerGameScreen); });
  platform.OnBannerClicked.Add([this](const std::string& adUnit) {
    SendPauseReason();
    OnBannerClicked.Raise(PlatformId(), adUnit, _bannerGameScreen);
  });
  platform.OnBannerImpression.Add([this](const std::string& adUnit, const AdInfo& info) {
    OnBannerImpression.Raise(PlatformId(), adUnit, _bannerGameScreen, info);
    CountImpression(&AdManagerSave::BannerCount, OnBannerCountIncrease);
  });
}

void AdManager::Initialize(UnifiedConsentStatus status, bool, engine::DateTime) {
  SDKLog::Info("Initializing Ad Manager.");
  _adPlatform->Initialize(status);
}

void AdManager::OnPlatformInitialized() {
  // Makes the cooldown count from the app's start again, even if something restarted it during
  // initialization. With the default length of 15, the time spent initializing counts towards
  // those 15 seconds.
  _appOpenCooldown.restartedAt = 0;
  // The loads are requested before OnInitializeFinished, so its handlers find them already under
  // way for the formats that are switched on.
  LoadBanner();
  LoadInterstitial();
  LoadRewarded();
  LoadAppOpen();
  OnInitializeFinished.Raise();
}

void AdManager::OnDataSharableChanged(UnifiedConsentStatus status) {
  if (IsInitialized()) _adPlatform->DataSharableChanged(status);
}

void AdManager::OnRemoteConfigLoaded() {
  // Going through the setters means that a negative length from the config is refused just like
  // one from the game.
  SetInterstitialCooldown(static_cast<float>(ZividiruvAVERemoteConfigs::InterstitialCooldown));
  SetAppOpenCooldown(ZividiruvAVERemoteConfigs::AppOpenCooldown);
  SetAmazonAdsAvailability(ZividiruvAVERemoteConfigs::AmazonAdNetworkEnabled);
}

void AdManager::OnApplicationPause(bool pause, bool fromSdk) {
  SDKLog::Info("AdManager OnApplicationPause: {}, fromSdk: {}", pause, fromSdk);
  // Written only on the way out. The return, with pause false, leaves the flag alone, so
  // ShowAppOpen can still tell then who caused the pause.
  if (pause) _isPausedBySdk = fromSdk;
  _adPlatform->OnApplicationPause(pause, fromSdk);
}

void AdManager::OnApplicationFocus(bool hasFocus, bool fromSdk) {
  SDKLog::Info("AdManager OnApplicationFocus: {}, fromSdk: {}", hasFocus, fromSdk);
  // Losing focus records the cause in the same flag; whichever of the two signals comes last
  // decides.
  if (!hasFocus) _isPausedBySdk = fromSdk;
}

bool AdManager::IsDummy() const { return IsDummyPlatform<DummyAdPlatform>(*_adPlatform); }

void AdManager::ShowInterstitial(std::function<void()> onComplete, const std::string& origin,
                                 const std::string& gameScreen) {
  // Asked once, so that the log and the decision agree even if the cooldown runs out between them.
  const bool isDue = IsInterstitialCooldownFinished();
  if (InterstitialEnabled() && !isDue) {
    SDKLog::Info("Interstitial cooldown not finished. {} seconds remaining.", InterstitialCooldownLeft());
  }
  ShowOrPass(_interstitial, InterstitialEnabled() && isDue, std::move(onComplete), origin, gameScreen);
}

void AdManager::ShowAppOpen(std::function<void()> onComplete, const std::string& origin,
                            const std::string& gameScreen) {
  // A pause caused by the SDK refuses the ad just as a running cooldown does, and the callback is
  // still called.
  const bool isDue = IsAppOpenCooldownFinished() && !_isPausedBySdk;
  if (AppOpenEnabled() && !isDue) {
    SDKLog::Info("App Open cooldown not finished. {} seconds remaining.", AppOpenCooldownLeft());
  }
  ShowOrPass(_appOpen, AppOpenEnabled() && isDue, std::move(onComplete), origin, gameScreen);
}

void AdManager::ShowRewarded(std::function<void(bool)> onComplete, const std::string& origin,
                             const std::string& gameScreen) {
  _rewarded.Show(std::move(onComplete), origin, gameScreen);
}

void AdManager::ShowBanner(const std::string& gameScreen) {
  if (!_bannerEnabled) return;
  SDKLog::Info("Showing banner ad.");
  // Stored before the platform is asked, because the handler of OnBannerShowed reads it and may
  // run within that call. While the banner is disabled, the earlier screen is kept.
  _bannerGameScreen = gameScreen;
  _adPlatform->ShowBanner();
}

void AdManager::HideBanner() {
  SDKLog::Info("Hiding banner ad.");
  _adPlatform->HideBanner();
}

bool AdManager::IsInterstitialAvailable() {
  // The platform is asked last, and only when the switch and the cooldown would let the ad
  // through.
  return InterstitialEnabled() && IsInterstitialCooldownFinished() && _adPlatform->IsInterstitialAvailable();
}

bool AdManager::IsAppOpenAvailable() {
  return AppOpenEnabled() && IsAppOpenCooldownFinished() && _adPlatform->IsAppOpenAvailable();
}

void AdManager::LoadBanner() {
  if (!_bannerEnabled) return;
  SDKLog::Info("Loading banner ad.");
  _adPlatform->LoadBanner();
}

void AdManager::EnableBanner() {
  // The switch must come first, as LoadBanner does nothing while it is off.
  _bannerEnabled = true;
  LoadBanner();
}

// Also takes down a banner that is showing, whereas DisableInterstitial and DisableAppOpen only
// change their switch.
void AdManager::DisableBanner() {
  _bannerEnabled = false;
  HideBanner();
}

void AdManager::EnableInterstitial() {
  _interstitial.isEnabled = true;
  LoadInterstitial();
}

void AdManager::EnableAppOpen() {
  _appOpen.isEnabled = true;
  LoadAppOpen();
}

void AdManager::SetInterstitialCooldown(float seconds) {
  // The __func__ passed here names this setter, not SetLength. The log is written only when the
  // length was accepted.
  if (_interstitialCooldown.SetLength(seconds, "Interstitial", __func__)) {
    SDKLog::Info("Interstitial cooldown set to {}", seconds);
  }
}

void AdManager::SetAppOpenCooldown(float seconds) {
  if (_appOpenCooldown.SetLength(seconds, "AppOpen", __func__))
    SDKLog::Info("App Open cooldown set to {}", seconds);
}

void AdManager::ResetCooldowns() {
  ResetInterstitialCooldown();
  ResetAppOpenCooldown();
}

// The manager keeps no copy of the counts: each getter reads the save. Setting a count raises no
// increase event; those come only from impressions.
int AdManager::InterstitialCount() const { return Saved<AdManagerSave>().InterstitialCount; }
void AdManager::SetInterstitialCount(int count) { SetCount(&AdManagerSave::InterstitialCount, count); }
int AdManager::RewardedCount() const { return Saved<AdManagerSave>().RewardedCount; }
void AdManager::SetRewardedCount(int count) { SetCount(&AdManagerSave::RewardedCount, count); }
int AdManager::BannerCount() const { return Saved<AdManagerSave>().BannerCount; }
void AdManager::SetBannerCount(int count) { SetCount(&AdManagerSave::BannerCount, count); }
int AdManager::AppOpenCount() const { return Saved<AdManagerSave>().AppOpenCount; }
void AdManager::SetAppOpenCount(int count) { SetCount(&AdManagerSave::AppOpenCount, count); }

}  // namespace vantorel::sdk
