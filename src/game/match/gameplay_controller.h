// Owns the arena's snakes and runs its matches, by the rules of the game mode that remote configuration has
// chosen. It also turns results and purchases into saved progress. Main thread only.
//
// It builds the level in its Start. After that comes InitializeAfterLoading, once, and then any number of
// matches from StartGameplay to OnGameplayFinished. A request that is refused does nothing and says nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"
#include "game/arena/ai/enemy_controller.h"
#include "game/arena/ai/nicknames_handler.h"
#include "game/arena/game_camera.h"
#include "game/arena/level/level_manager.h"
#include "game/arena/snake/player_controller.h"
#include "game/collision/collision_system.h"
#include "game/match/game_mode_base.h"
#include "game/match/match_results.h"
#include "game/progress/skin_manager.h"
#include "game/progress/xp_manager.h"

namespace voravelle {

class AudioRewardLink;

class GameplayController : public engine::Component {
 public:
  using LevelGameplayData = voravelle::LevelGameplayData;
  using XpEarnProcessCompleteResult = voravelle::XpEarnProcessCompleteResult;

  GameCamera* gameCamera = nullptr;
  LevelManager* levelManager = nullptr;
  CollisionSystem* collisionSystem = nullptr;
  // Below the controller's object, so that no snake outlives it.
  engine::SceneObject* snakesContainer = nullptr;
  // With a PlayerController, and with an EnemyController, on the snake's object.
  engine::Template<Snake> playerSnakeTemplate;
  engine::Template<Snake> enemySnakeTemplate;
  GameSettings gameSettings;
  VoroVariables voroVariables;
  std::vector<SkinSettings> skinSettings;

  engine::Event<> OnGameplayFinished;
  engine::Event<bool> OnSafeModeChanged;
  engine::Event<Snake&> OnSnakeCreated;
  // Raised after the mode has dealt with the death. A computer snake has by then been destroyed (standard
  // mode) or revived (timed mode), and that event came first.
  engine::Event<Snake&> OnSnakeDeath;
  engine::Event<Snake&> OnSnakeRevive;
  // The snake can be read until the end of the frame.
  engine::Event<Snake&> OnSnakeDestroyed;
  engine::Event<> OnPlayerCoinChanged;
  // With the amount, and in place of OnPlayerCoinChanged.
  engine::Event<int> OnFreeCoinEarned;
  engine::Event<const XpEarnProcessCompleteResult&> OnXpEarnProcessCompleted;
  engine::Event<> OnAudioRewardedEarned;

  void InitializeAfterLoading(bool isFirstLaunch);
  // The multiplier is 1 for a plain start. Refused during a match.
  void StartGameplay(int bonusSizeMultiplier);
  // Takes the results and destroys the player's snake; the computer snakes stay.
  void FinishGameplay();
  // Safe mode now; after `delay` seconds of game time the player's snake dies and the match ends.
  void FinishGameplayWithoutDeath(float delay);
  void SetSafeMode(bool enabled);
  void SetLatestGameplayData(LevelGameplayData data) { _latestGameplayData = std::move(data); }

  Snake& CreatePlayerController(int startLengthScore);
  Snake& CreateEnemyController(int startLengthScore);
  // At a random place, with the base length times the multiplier.
  void ReviveSnake(Snake& snake, int bonusMultiplier);
  // Refused without a player's snake, or without the coins.
  void ReviveMainPlayer(int bonusMultiplier, int price);
  // The remaining computer snakes are numbered anew.
  void DestroySnake(Snake& snake);
  void DestroyAllSnakes();

  int PlayerCoin() const;
  void AddPlayerCoin(int coinAmount, bool broadcastEvent);
  // The caller has checked the balance.
  void SpendPlayerCoin(int spentAmount, bool broadcastEvent) { AddPlayerCoin(-spentAmount, broadcastEvent); }
  // Refused at the limit, or without the coins.
  void BuyGhostBooster();
  void BuyDoubleGrowBooster();
  // Shows a rewarded ad.
  void RequestFreeCoin(bool isReRequest);
  // Grants the last match's experience, with the rewards of each level reached. Doubling takes a rewarded ad;
  // when that does not pay out, the plain amount is granted.
  void ProcessXpEarn(bool isDouble);

  // Whether a match is running.
  bool IsActive() const { return _isActive; }
  // No contact has any effect, and survival time stands still.
  bool IsSafeMode() const { return _world.isSafeMode; }
  SkinManager& GetSkinManager() { return *_skinManager; }
  XpManager& GetXpManager() { return _xpManager; }
  // Null before InitializeAfterLoading.
  GameModeBase* ActiveGameMode() const { return _activeGameMode.get(); }
  // Null until a match has finished.
  const LevelGameplayData* LatestGameplayData() const {
    return _latestGameplayData ? &*_latestGameplayData : nullptr;
  }
  // Both are null between matches.
  PlayerController* GetPlayerController() const { return _playerController; }
  Snake* MainPlayerSnake() const { return _playerController ? &_playerController->GetSnake() : nullptr; }
  // Both in order of creation.
  const std::vector<EnemyController*>& EnemyControllers() const { return _enemyControllers; }
  const std::vector<Snake*>& AllSnakes() const { return _world.allSnakes; }

 private:
  void Start() override;
  void LateUpdate() override;
  void FollowMainPlayer() const;

  Snake& CreateSnake(int snakeIndex, int startLengthScore, const engine::Template<Snake>& snakeTemplate,
                     const SkinSet& skinSet, std::string_view playerName);
  void HandleSnakeDeath(Snake& snake);
  void ProcessXpEarnResult(const XpEarnResult& earned);

  bool _isActive = false;
  bool _isFirstLaunch = false;
  SnakeWorld _world;
  PlayerController* _playerController = nullptr;
  std::vector<EnemyController*> _enemyControllers;
  std::unique_ptr<GameModeBase> _activeGameMode;
  std::optional<LevelGameplayData> _latestGameplayData;
  std::optional<SkinManager> _skinManager;
  XpManager _xpManager;
  NicknamesHandler _nicknamesHandler;
  AudioRewardLink* _audioRewardLink = nullptr;
};

}  // namespace voravelle
