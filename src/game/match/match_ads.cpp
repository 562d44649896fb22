/*
 * Passes ad requests to the SDK and wraps each callback with a check that its owner still exists.
 * An interstitial also holds game time at zero until it is answered.
 */
#include "game/match/match_ads.h"

#include "engine/core/time.h"
#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/zividiruv_ave.h"

namespace voravelle {

using namespace engine;
using sdk::ZividiruvAVE;

bool MatchAds::IsRewardedAvailable() {
  return ZividiruvAVE::Ads() && ZividiruvAVE::Ads()->IsRewardedAvailable();
}

void MatchAds::ShowRewarded(const Tracked& owner, const std::string& origin,
                            std::function<void(bool)> onClosed, const std::string& screen) {
  // Holds the owner's lifetime token, not the owner, so the check never touches a destroyed
  // object.
  const auto answer = [lifetime = owner.Lifetime(), onClosed = std::move(onClosed)](bool isEarned) {
    if (!lifetime.expired()) onClosed(isEarned);
  };
  if (!ZividiruvAVE::Ads()) return answer(false);
  ZividiruvAVE::Ads()->ShowRewarded(answer, origin, screen);
}

void MatchAds::PauseForInterstitial(const Tracked& owner, const std::string& origin,
                                    const std::string& screen, std::function<void()> onResumed) {
  const auto resume = [lifetime = owner.Lifetime(), onResumed = std::move(onResumed)] {
    // Comes before the owner check, or an owner that has gone would leave the game frozen.
    Time::SetScale(1);
    if (!lifetime.expired()) onResumed();
  };
  // Must precede the request: an immediate answer sets the scale back to 1, and a later 0 would
  // undo that.
  Time::SetScale(0);
  if (!ZividiruvAVE::Ads()) return resume();
  ZividiruvAVE::Ads()->ShowInterstitial(resume, origin, screen);
}

}  // namespace voravelle
