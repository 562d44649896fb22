#pragma once

#include "game/match/game_mode_base.h"

namespace voravelle {

// An endless arena, always refilled with computer snakes, which also roam behind the menu. A match ends
// shortly after the player's death.
class StandardGameMode final : public GameModeBase {
 public:
  std::string Name() const override { return "StandardGameMode"; }

 private:
  void OnInitialize() override { RefillArena(); }
  void OnStartMode(int bonusSizeMultiplier) override;
  // Pauses the match for an interstitial at the remotely set interval, if there is one.
  void OnLateUpdate() override;
  void OnSnakeDeath(Snake& snake) override;

  void RefillArena() const;

  // Game time of the last interstitial within a match, or of the match's start.
  double _lastContinouosInterstitialShowTime = 0;
};

}  // namespace voravelle
