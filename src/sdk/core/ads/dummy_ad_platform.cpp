/*
 * Plays out the flow of ads without a network. It logs the calls it gets, and a load succeeds
 * before the load call returns. A shown ad ends with a successful close, which comes from its
 * view's callback, or straight from the show call when there is no view. Initialize is what makes
 * the views, so it has to come before the shows that should be visible.
 */
#include "sdk/core/ads/dummy_ad_platform.h"

#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

void DummyAdPlatform::Initialize(UnifiedConsentStatus status) {
  SDKLog::DummyCall(__func__, status);
  const Settings& settings = GetSettings();
  if (settings.ShowDummyAds) {
    const auto create = [this](const auto& viewTemplate) {
      // A template that is not set gives an empty handle, so one format can go without a view
      // while the others have theirs.
      return viewTemplate ? &viewTemplate.Instantiate(MonoHandler().GetScene().Root()) : nullptr;
    };
    _banner = create(settings.DummyBannerAdTemplate);
    _interstitial = create(settings.DummyInterstitialAdTemplate);
    _rewarded = create(settings.DummyRewardedAdTemplate);
    _appOpen = create(settings.DummyAppOpenAdTemplate);
  }
  // Comes last, so that the views exist by the time the start is reported.
  InitializeFinished();
}

void DummyAdPlatform::DataSharableChanged(UnifiedConsentStatus status) {
  SDKLog::DummyCall(__func__, status);
}
void DummyAdPlatform::SetUserId(const std::string& userId) { SDKLog::DummyCall(__func__, userId); }
void DummyAdPlatform::ShowDebugger() { SDKLog::DummyCall(__func__); }
void DummyAdPlatform::SetSegment(const std::string& key, const std::string& value) {
  SDKLog::DummyCall(__func__, key, value);
}
void DummyAdPlatform::LoadBanner() { SDKLog::DummyCall(__func__); }

void DummyAdPlatform::ShowBanner() {
  SDKLog::DummyCall(__func__);
  BannerShowed("dummy");
  if (_banner) _banner->ShowAd(GetBannerHeight());
}

void DummyAdPlatform::HideBanner() {
  SDKLog::DummyCall(__func__);
  if (_banner) _banner->HideAd();
}

AdSuccessEvent DummyAdPlatform::EventOf(AdType format) const {
  return {"dummy", format, "dummy", std::nullopt, "", PlatformID(), "dummy"};
}

void DummyAdPlatform::Load(std::string_view operation, AdType format) {
  SDKLog::DummyCall(operation);
  LoadFinishedSuccess(EventOf(format));
}

bool DummyAdPlatform::IsAvailable(std::string_view operation) {
  SDKLog::DummyCall(operation);
  return true;
}

// The lambda takes a variable number of arguments, so it fits both the callback without any and
// the rewarded view's callback with a bool.
template <class View>
void DummyAdPlatform::FinishAfter(const engine::Handle<View>& view, AdType format) {
  // However a rewarded view is closed, it counts as watched.
  const auto finish = [self = engine::Handle(this), format](auto... /*claimed*/) {
    // The view may call back when the platform is already gone, and the handle is then empty.
    if (self) self->ShowFinishedSuccess(self->EventOf(format));
  };
  if (view) {
    view->ShowAd(finish);
  } else {
    // With no view, the close is reported before the show call returns.
    finish();
  }
}

void DummyAdPlatform::ShowInterstitial() {
  SDKLog::DummyCall(__func__);
  Showed(EventOf(AdType::Interstitial));
  FinishAfter(_interstitial, AdType::Interstitial);
}

void DummyAdPlatform::ShowRewarded() {
  SDKLog::DummyCall(__func__);
  Showed(EventOf(AdType::Rewarded));
  FinishAfter(_rewarded, AdType::Rewarded);
}

void DummyAdPlatform::ShowAppOpen() {
  SDKLog::DummyCall(__func__);
  FinishAfter(_appOpen, AdType::AppOpen);
}

}  // namespace vantorel::sdk
