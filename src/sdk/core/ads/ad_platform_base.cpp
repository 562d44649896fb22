/*
 * Measures banners, picks the event set of a format and tracks the state of a rewarded show. That
 * state runs from RewardedShowStarted, through RewardEarned if the reward is granted, to one of
 * the ShowFinished raisers.
 */
#include "sdk/core/ads/ad_platform_base.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/screen.h"
#include "sdk/core/device/phone.h"

namespace vantorel::sdk {

using engine::Screen;

bool AdPlatformBase::IsTablet() {
  constexpr int MinLongerSide = 800;
  constexpr float MinDiagonalInches = 6.5f;
  // For example, 1080 by 1920 pixels at 440 dpi is about 5 inches across, so no tablet; 800 by
  // 1280 at 160 dpi is about 9.4, a tablet.
  return std::max(Screen::Width(), Screen::Height()) >= MinLongerSide &&
         Phone::Current().Device().Platform() != RuntimePlatform::Editor &&
         std::hypot(Screen::Size().x, Screen::Size().y) / Screen::Dpi() >= MinDiagonalInches;
}

float AdPlatformBase::GetBannerHeight() const {
  constexpr float PointsPerInch = 160;
  // At 320 dpi a phone banner takes 50 * 320 / 160 = 100 pixels, plus the safe area's lower edge.
  return (IsTablet() ? BannerTabletSize : BannerPhoneSize).y * Screen::Dpi() / PointsPerInch +
         Screen::SafeArea().min.y;
}

FullScreenAdEvents& AdPlatformBase::Events(AdType format) {
  switch (format) {
    case AdType::Interstitial: return _interstitialEvents;
    case AdType::Rewarded: return _rewardedEvents;
    case AdType::AppOpen: return _appOpenEvents;
    default: throw std::invalid_argument(NameOf(format) + " is not a full-screen ad format.");
  }
}

void AdPlatformBase::ShowFinishedSuccess(const AdSuccessEvent& event) {
  // Cleared before the event, so a handler that starts the next rewarded ad does not have its new
  // state wiped afterwards.
  EndShow(event.AdType);
  Events(event.AdType).OnClosedSuccess.Raise(event);
}

void AdPlatformBase::ShowFinishedFail(const AdErrorEvent& event) {
  EndShow(event.AdType);
  Events(event.AdType).OnClosedFail.Raise(event);
}

void AdPlatformBase::EndShow(AdType format) {
  if (format == AdType::Rewarded) _isRewardedActive = _isRewardEarned = false;
}

void AdPlatformBase::RewardedShowStarted() {
  _isRewardedActive = true;
  _isRewardEarned = false;
}

void AdPlatformBase::RewardEarned(const AdSuccessEvent& event) {
  _isRewardEarned = true;
  OnRewardedEarned.Raise(event);
}

}  // namespace vantorel::sdk
