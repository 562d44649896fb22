#include "game/match/match_ads.h"

namespace voravelle {

using namespace engine;

bool MatchAds::IsRewardedAvailable() { return false; }

void MatchAds::ShowRewarded(const Tracked&, const std::string&, std::function<void(bool)> onClosed) {
  onClosed(false);
}

void MatchAds::PauseForInterstitial(const Tracked&, const std::string&, const std::string&,
                                    std::function<void()> onResumed) {
  onResumed();
}

}  // namespace voravelle
