#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/namespaces.h"

namespace voravelle {

class GameplayController;
class Snake;

// The rules of a match: how it begins, and what follows a death. The match controller owns one mode for as
// long as it lives. Main thread only.
class GameModeBase : public engine::Tracked {
 public:
  virtual ~GameModeBase() = default;

  engine::Event<> OnModeFinished;

  // The class's name, as analytics knows it.
  virtual std::string Name() const = 0;
  virtual bool ShowLeaderboardAtEnd() const { return false; }

  bool IsInitialized() const { return _controller != nullptr; }
  // From the first match on. Whether one is running now is the controller's IsActive.
  bool IsActive() const { return _isActive; }
  GameplayController& GetGameplayController() const { return *_controller; }

  void Initialize(GameplayController& gameplayController);
  void StartMode(int bonusSizeMultiplier);
  void LateUpdate() { OnLateUpdate(); }
  void SnakeDead(Snake& snake) { OnSnakeDeath(snake); }
  void FinishMode();

 protected:
  virtual void OnInitialize() = 0;
  virtual void OnStartMode(int bonusSizeMultiplier) = 0;
  virtual void OnLateUpdate() = 0;
  virtual void OnSnakeDeath(Snake& snake) = 0;

  // The base length times the multiplier, and one more part for every five levels of the player.
  void CreateMainPlayer(int baseLengthScore, int bonusSizeMultiplier) const;
  // Creates computer snakes until there are that many. The greatest length is left out.
  void FillUpEnemies(int count, int minLengthScore, int maxLengthScore) const;

 private:
  GameplayController* _controller = nullptr;
  bool _isActive = false;
};

}  // namespace voravelle
