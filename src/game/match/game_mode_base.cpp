/*
 * Turns the controller's calls into the hooks of the concrete mode and gives modes helpers to
 * create snakes. Initialize must come first, as the helpers go through the controller.
 */
#include "game/match/game_mode_base.h"

#include "engine/core/random.h"
#include "game/match/gameplay_controller.h"
#include "game/progress/player_data.h"

namespace voravelle {

namespace {

constexpr int LevelsPerBonusPart = 5;

}  // namespace

void GameModeBase::Initialize(GameplayController& gameplayController) {
  _controller = &gameplayController;
  OnInitialize();
}

void GameModeBase::StartMode(int bonusSizeMultiplier) {
  _isActive = true;
  OnStartMode(bonusSizeMultiplier);
}

void GameModeBase::FinishMode() {
  _isActive = false;
  OnModeFinished.Raise();
}

void GameModeBase::CreateMainPlayer(int baseLengthScore, int bonusSizeMultiplier) const {
  // Whole division: levels 10 to 14 give 2 parts.
  const int levelBonus = Snake::CalculateLengthScore(PlayerData::PlayerLevel() / LevelsPerBonusPart);
  _controller->CreatePlayerController(baseLengthScore * bonusSizeMultiplier + levelBonus);
}

void GameModeBase::FillUpEnemies(int count, int minLengthScore, int maxLengthScore) const {
  // Counted once, signed, so having more enemies than asked for creates none.
  for (auto missing = count - std::ssize(_controller->EnemyControllers()); missing > 0; --missing) {
    _controller->CreateEnemyController(engine::Random::Range(minLengthScore, maxLengthScore));
  }
}

}  // namespace voravelle
