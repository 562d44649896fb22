#include "game/match/standard_game_mode.h"

#include "engine/core/time.h"
#include "game/match/gameplay_controller.h"
#include "game/match/match_ads.h"
#include "game/progress/remote_configs.h"

namespace voravelle {

using namespace engine;

namespace {

constexpr double SecondsFromDeathToFinish = 2;

}  // namespace

void StandardGameMode::OnStartMode(int bonusSizeMultiplier) {
  _lastContinouosInterstitialShowTime = Time::GameTime();
  CreateMainPlayer(RemoteConfigs::StandardModeMainPlayerStartLengthScore, bonusSizeMultiplier);
}

void StandardGameMode::OnLateUpdate() {
  const int cooldown = RemoteConfigs::StandardModeContinuousInterstitialCooldown;
  if (!IsActive() || !GetGameplayController().IsActive() || cooldown <= 0) return;
  if (Time::GameTime() - _lastContinouosInterstitialShowTime < cooldown) return;
  // Game time stands still from here on, so the request is repeated in every frame until it is answered.
  MatchAds::PauseForInterstitial(*this, "gameplay", "standard_game_mode",
                                 [this] { _lastContinouosInterstitialShowTime = Time::GameTime(); });
}

void StandardGameMode::OnSnakeDeath(Snake& snake) {
  GameplayController& controller = GetGameplayController();
  if (snake.IsMainPlayer()) {
    // When the match is ended sooner some other way, the snake is gone, and the next match is left alone.
    controller.CallAfter(SecondsFromDeathToFinish, [&controller, player = Handle<Snake>(snake)] {
      if (player) controller.FinishGameplay();
    });
  } else {
    controller.DestroySnake(snake);
  }
  RefillArena();
}

void StandardGameMode::RefillArena() const {
  FillUpEnemies(RemoteConfigs::StandardModeEnemyCount, RemoteConfigs::StandardModeEnemyStartLengthScore,
                RemoteConfigs::StandardModeEnemyStartLengthScoreMax);
}

}  // namespace voravelle
