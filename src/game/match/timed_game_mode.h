#pragma once

#include <string_view>
#include <vector>

#include "game/match/game_mode_base.h"
#include "game/progress/price_lists.h"

namespace voravelle {

// A match against the clock, with fresh snakes that come back after every death. The gameplay screen runs
// the clock, revives the player and ends the match.
class TimedGameMode final : public GameModeBase {
 public:
  // A size multiplier for coins: offered in the lobby, and after each death of the player.
  using ReviveOffer = SizeOffer;

  // A malformed text is logged and gives none.
  static std::vector<ReviveOffer> ParseReviveOffers(std::string_view text);

  std::string Name() const override { return "TimedGameMode"; }
  bool ShowLeaderboardAtEnd() const override { return true; }

  // Seconds.
  float CountdownDuration() const { return _countdownDuration; }
  const std::vector<ReviveOffer>& ReviveOffers() const { return _reviveOffers; }

  // Pauses the match for an interstitial.
  void CountdownHalfTimeReached();
  // Kills the player's snake.
  void CountdownFinished();

 private:
  void OnInitialize() override;
  void OnStartMode(int bonusSizeMultiplier) override;
  void OnLateUpdate() override {}
  void OnSnakeDeath(Snake& snake) override;

  float _countdownDuration = 0;
  std::vector<ReviveOffer> _reviveOffers;
};

}  // namespace voravelle
