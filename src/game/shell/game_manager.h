// The game's root: it owns the state that the screens follow, starts matches, and paces the ads around them.
// It runs with or without the SDK, which must wake before it. Main thread only.
#pragma once

#include <memory>

#include "game/match/gameplay_controller.h"
#include "game/progress/cloud_save_controller.h"
#include "game/shell/game_state.h"

namespace voravelle {

class GameManager final : public engine::Component {
 public:
  // Null before the scene's manager has woken, and after it is gone.
  static GameManager* Instance() { return _instance.Get(); }
  // True for the whole of the first run on this installation.
  static bool IsFirstLaunch() { return _instance && _instance->_isFirstLaunch; }

  GameplayController* gameplayController = nullptr;

  // With the previous state and the current one, which may be the same.
  engine::Event<GameState, GameState> OnGameStateChanged;
  // An audio ad has paid out during a match.
  engine::Event<> OnAudioRewardedEarned;

  // The match controller holds the one copy of these.
  const VoroVariables& GetVoroVariables() const { return gameplayController->voroVariables; }
  const GameSettings& GetGameSettings() const { return gameplayController->gameSettings; }
  CloudSaveController& GetCloudSaveController() { return _cloudSaveController; }

  GameState CurrentGameState() const { return _currentGameState; }
  void ChangeCurrentGameState(GameState newGameState);

  // Ends the start-up and opens the menu. The remote values stay as they are from here on.
  void InitializeAfterLoading();
  // The multiplier is 1 for a plain start. Does nothing during a match.
  void StartGameplay(int bonusSizeMultiplier);

 private:
  void Awake() override;
  void Start() override;

  void HandleGameplayFinished();
  void RelayAudioReward() { OnAudioRewardedEarned.Raise(); }
  engine::Routine RequestSkippableAudioAds();

  static inline engine::Handle<GameManager> _instance;

  bool _isFirstLaunch = false;
  GameState _currentGameState = GameState::None;
  CloudSaveController _cloudSaveController;
  std::shared_ptr<const void> _debugOptions;
};

}  // namespace voravelle
