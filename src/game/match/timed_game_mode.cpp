/*
 * Sets up and steers a timed match. Initialization reads the duration and revive offers from
 * remote configuration, and each start replaces all snakes. The clock is driven from outside,
 * through the half-time and finish calls.
 */
#include "game/match/timed_game_mode.h"

#include "engine/core/log.h"
#include "game/match/gameplay_controller.h"
#include "game/match/match_ads.h"
#include "game/progress/analytics_helper.h"
#include "game/progress/remote_configs.h"

namespace voravelle {

std::vector<TimedGameMode::ReviveOffer> TimedGameMode::ParseReviveOffers(std::string_view text) {
  if (auto offers = ParseOfferList(text)) return std::move(*offers);
  engine::Log::Error("Revive offers could not be parsed : {}", text);
  return {};
}

void TimedGameMode::OnInitialize() {
  _countdownDuration = static_cast<float>(RemoteConfigs::TimedModeGameDuration);
  _reviveOffers = ParseReviveOffers(RemoteConfigs::TimedModeReviveOffers);
}

void TimedGameMode::OnStartMode(int bonusSizeMultiplier) {
  // Computer snakes outlive a finished match, so they are cleared before the new ones are made.
  GetGameplayController().DestroyAllSnakes();
  FillUpEnemies(RemoteConfigs::TimedModeEnemyCount, RemoteConfigs::TimedModeEnemyStartLengthScore,
                RemoteConfigs::TimedModeEnemyStartLengthScoreMax);
  CreateMainPlayer(RemoteConfigs::TimedModeMainPlayerStartLengthScore, bonusSizeMultiplier);
}

// The player's death is left alone here, because the gameplay screen decides between a revival and
// the end.
void TimedGameMode::OnSnakeDeath(Snake& snake) {
  if (!snake.IsMainPlayer()) GetGameplayController().ReviveSnake(snake, 1);
}

void TimedGameMode::CountdownHalfTimeReached() {
  AnalyticsHelper::LogGenericEvent("TimedGameModeFirstHalfTimeEnd");
  MatchAds::PauseForInterstitial(*this, "half_time", "timed_game_mode", [] {
    AnalyticsHelper::LogGenericEvent("TimedGameModeSecondHalfTimeStart");
  });
}

void TimedGameMode::CountdownFinished() {
  // There is no player's snake between matches, and the call then does nothing.
  if (Snake* player = GetGameplayController().MainPlayerSnake()) player->Die();
}

}  // namespace voravelle
