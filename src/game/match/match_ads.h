// The full-screen ads that a match asks for. Without the SDK, each answers at once as if there were no ad.
// A callback is dropped when its owner has gone by the time of the answer. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "game/namespaces.h"

namespace voravelle {

struct MatchAds {
  static bool IsRewardedAvailable();
  static void ShowRewarded(const engine::Tracked& owner, const std::string& origin,
                           std::function<void(bool isEarned)> onClosed,
                           const std::string& screen = "gameplay");
  // Stops game time until the ad has closed or been refused.
  static void PauseForInterstitial(const engine::Tracked& owner, const std::string& origin,
                                   const std::string& screen, std::function<void()> onResumed);
};

}  // namespace voravelle
