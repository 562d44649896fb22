// Set-up, matches and snakes. Coins, boosters and experience are in gameplay_economy.cpp.
#include "game/match/gameplay_controller.h"

#include "engine/core/time.h"
#include "game/match/audio_reward_link.h"
#include "game/match/standard_game_mode.h"
#include "game/match/timed_game_mode.h"
#include "game/progress/analytics_helper.h"
#include "game/progress/player_data.h"
#include "game/progress/remote_configs.h"

namespace voravelle {

using namespace engine;

namespace {

constexpr float CollisionCellSize = 5;
constexpr int TimedGameModeIndex = 1;
// Snakes appear in the middle four fifths of the arena.
constexpr float SpawnOffsetRatio = 0.2f;
constexpr int ReviveLengthScore = 80;

// Half the view's height grows with the snake.
float ViewSizeFor(const Snake& snake) { return (snake.BodySize() - 1) * 2 + 9; }

}  // namespace

void GameplayController::Start() {
  const LevelData& level = levelManager->GetLevelData(voroVariables.BackgroundID);
  // The cast drops the remainder: a level size of 52 gives 10 divisions each way, and Initialize
  // stretches the cells over the bounds. A size below 5 gives 0, which Initialize raises to 1.
  const auto divisions = static_cast<int>(level.levelSize / CollisionCellSize);
  collisionSystem->Initialize(level.GetLevelBounds(), divisions, divisions);
  levelManager->CreateLevel(voroVariables.BackgroundID);
  gameCamera->SetLevelBounds(level.GetLevelBounds());

  // A catalogue number out of range falls back to the first, so there must be at least one.
  const int catalogue = voroVariables.SnakeSkinSetID;
  _skinManager.emplace(
      skinSettings.at(catalogue >= 0 && catalogue < std::ssize(skinSettings) ? catalogue : 0),
      [this](int price) { SpendPlayerCoin(price, true); });
  _nicknamesHandler.Initialize();
  _world.settings = gameSettings.snake;

  // Added here and not in BuildArena, because the link needs a level that is already built.
  _audioRewardLink = &Object().AddComponent<AudioRewardLink>(*levelManager);
  _audioRewardLink->OnRewardEarned.Add([this] { OnAudioRewardedEarned.Raise(); });
}

// Start must have run, as it fills _skinManager. Until this has chosen a mode, StartGameplay does
// nothing.
void GameplayController::InitializeAfterLoading(bool isFirstLaunch) {
  _isFirstLaunch = isFirstLaunch;
  _skinManager.value().Initialize();
  _xpManager.Initialize();
  // Every index but the timed one gives the standard mode.
  if (RemoteConfigs::ActiveGameModeIndex == TimedGameModeIndex) {
    _activeGameMode = std::make_unique<TimedGameMode>();
  } else {
    _activeGameMode = std::make_unique<StandardGameMode>();
  }
  _activeGameMode->Initialize(*this);
}

void GameplayController::LateUpdate() {
  FollowMainPlayer();
  // Asks the mode's own flag and not _isActive. FinishGameplay does not clear that flag itself, so
  // a mode can go on updating after a match.
  if (_activeGameMode && _activeGameMode->IsActive()) _activeGameMode->LateUpdate();
}

void GameplayController::FollowMainPlayer() const {
  // Without a player snake the camera keeps its last target and size.
  if (const Snake* player = MainPlayerSnake()) {
    gameCamera->SetTargetPosition(player->Position());
    // A body size of 1 gives 9, and a size of 2 gives 11.
    gameCamera->SetOrtographicSize(ViewSizeFor(*player));
  }
}

void GameplayController::StartGameplay(int bonusSizeMultiplier) {
  if (_isActive || !_activeGameMode) return;
  _isActive = true;
  // Set without the event, so that the mode creates its snakes with safe mode off. The SetSafeMode
  // after StartMode then raises the event only if the mode switched it on.
  _world.isSafeMode = false;
  _activeGameMode->StartMode(bonusSizeMultiplier);
  SetSafeMode(false);
  // The timed lobby starts a match late in a frame, after the camera's follow; that frame shows it.
  FollowMainPlayer();

  AnalyticsHelper::LogGenericEventWithParams("GameCount", "GameMode", _activeGameMode->Name());
  if (const int level = PlayerData::PlayerLevel(); _isFirstLaunch && level <= 1) {
    AnalyticsHelper::LogGenericEventWithParams("Level", "level", level);
  }
  _audioRewardLink->MatchStarted();
}

void GameplayController::FinishGameplay() {
  if (!_isActive) return;
  // Must come before the player's snake is destroyed, since the scores are worked out from the
  // snakes still listed.
  SetLatestGameplayData(LevelGameplayData(AllSnakes()));
  const SnakeScore playerScore = _latestGameplayData->MainPlayerScoreStats;
  if (PlayerData::BestScore() < playerScore.Score) PlayerData::SetBestScore(playerScore.Score);
  if (Snake* player = MainPlayerSnake()) DestroySnake(*player);

  // Cleared ahead of the event, so that listeners to OnGameplayFinished see the match as over.
  _isActive = false;
  SetSafeMode(false);
  Time::SetScale(1);
  OnGameplayFinished.Raise();
  _audioRewardLink->MatchFinished();
  AnalyticsHelper::LogGenericEventWithParams("GameTime", "time", playerScore.SurvivalTime, "GameMode",
                                             _activeGameMode->Name());
}

void GameplayController::FinishGameplayWithoutDeath(float delay) {
  // Covers the wait; FinishGameplay switches it off again.
  SetSafeMode(true);
  CallAfter(delay, [this] {
    // The death is what works out the experience earned.
    if (Snake* player = MainPlayerSnake()) player->Die();
    FinishGameplay();
  });
}

void GameplayController::SetSafeMode(bool enabled) {
  // The exchange stores the new value and yields the old one, so setting the same value twice
  // raises nothing.
  if (std::exchange(_world.isSafeMode, enabled) != enabled) OnSafeModeChanged.Raise(enabled);
}

Snake& GameplayController::CreatePlayerController(int startLengthScore) {
  // Index 0 is what makes CreateSnake treat the snake as the player's; enemies count from 1.
  return CreateSnake(0, startLengthScore, playerSnakeTemplate,
                     _skinManager->SelectedSnakeSkin()->GetSkinSet(), PlayerData::Nickname());
}

Snake& GameplayController::CreateEnemyController(int startLengthScore) {
  // Not as two arguments, whose order would be the compiler's choice: both draw random numbers.
  const SkinSet& skinSet = _skinManager->GetRandomSnakeSkinSet();
  // With three enemies the new one gets index 4. DestroySnake keeps the indices free of gaps, so
  // this one is always unused.
  return CreateSnake(static_cast<int>(_enemyControllers.size()) + 1, startLengthScore, enemySnakeTemplate,
                     skinSet, _nicknamesHandler.GetRandomNickname());
}

Snake& GameplayController::CreateSnake(int snakeIndex, int startLengthScore,
                                       const Template<Snake>& snakeTemplate, const SkinSet& skinSet,
                                       std::string_view playerName) {
  Snake& snake = snakeTemplate.Instantiate(*snakesContainer);
  snake.GetTransform().SetPosition(levelManager->GetRandomPosition(SpawnOffsetRatio));
  if (snakeIndex == 0) {
    _playerController = snake.Object().GetComponent<PlayerController>();
  } else {
    _enemyControllers.push_back(snake.Object().GetComponent<EnemyController>());
  }
  // The snake and its controller are listed before Initialize and OnSnakeCreated, so code that
  // runs from either can already find them through this class.
  _world.allSnakes.push_back(&snake);
  snake.Initialize(_world, playerName, snakeIndex, skinSet, startLengthScore,
                   levelManager->ActiveLevelData()->GetLevelBounds());
  snake.OnDeath.Add(this, &GameplayController::HandleSnakeDeath);
  OnSnakeCreated.Raise(snake);
  return snake;
}

void GameplayController::HandleSnakeDeath(Snake& snake) {
  // The mode goes first, so listeners to OnSnakeDeath see the state after its response.
  _activeGameMode->SnakeDead(snake);
  OnSnakeDeath.Raise(snake);
}

void GameplayController::ReviveSnake(Snake& snake, int bonusMultiplier) {
  // A multiplier of 2 revives the snake with a length score of 160.
  snake.Revive(levelManager->GetRandomPosition(SpawnOffsetRatio), bonusMultiplier * ReviveLengthScore, false);
  OnSnakeRevive.Raise(snake);
}

void GameplayController::ReviveMainPlayer(int bonusMultiplier, int price) {
  // Checked before any coins are spent, so nobody pays for a revive that cannot happen. A price of
  // 0 skips the balance check.
  if (!MainPlayerSnake() || (price > 0 && PlayerCoin() < price)) return;
  SpendPlayerCoin(price, true);
  ReviveSnake(*MainPlayerSnake(), bonusMultiplier);
  AnalyticsHelper::LogGenericEventWithParams("MainPlayerRevive", "Multiplier", bonusMultiplier, "Price",
                                             price);
}

void GameplayController::DestroySnake(Snake& snake) {
  // A snake no longer listed was destroyed before, so a second call does nothing. Only the pointer
  // is compared, and the snake is not touched.
  if (std::erase(_world.allSnakes, &snake) == 0) return;
  snake.OnDeath.RemoveAll(this);
  if (snake.IsMainPlayer()) {
    _playerController = nullptr;
  } else {
    std::erase(_enemyControllers, snake.Object().GetComponent<EnemyController>());
    int index = 0;
    // Renumbers from 1 in list order: when enemy 2 of 3 goes, the third becomes 2. Otherwise the
    // next enemy created would share index 3 with it.
    for (EnemyController* enemy : _enemyControllers) enemy->GetSnake().SetSnakeIndex(++index);
  }
  snake.Destroy();
  snake.Object().Destroy();
  // By now the snake is out of every list here, so listeners that count snakes get the number
  // left.
  OnSnakeDestroyed.Raise(snake);
}

// Takes the first snake each time instead of iterating, as DestroySnake erases from the very list
// being walked.
void GameplayController::DestroyAllSnakes() {
  while (!AllSnakes().empty()) DestroySnake(*AllSnakes().front());
}

}  // namespace voravelle
