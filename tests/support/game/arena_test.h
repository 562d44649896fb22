#pragma once

#include "game/match/arena_builder.h"
#include "game/progress/player_data.h"
#include "game/progress/remote_configs.h"
#include "support/engine_test.h"

namespace vantorel::test {

// The real arena with the shipped assets and no screens, for any fixture that has a running engine. The
// remote values are at their defaults before and after. Change them, or `assets`, before opening.
class ArenaRig {
 public:
  ArenaRig();
  ~ArenaRig();

  // Up to where the level stands and the game would be loading.
  void BuildArena(int eggCount = 300);
  // Up to the menu.
  void OpenArena(int eggCount = 300);
  // A running match with the player's snake alone, and no eggs.
  void StartEmptyMatch();

  voravelle::Snake& Player() const { return *controller->MainPlayerSnake(); }

  // Gives the snake a new, straight body with its head at `head`, and switches its behaviour off if it has
  // one. No time passes and nothing is eaten.
  voravelle::Snake& Pose(voravelle::Snake& snake, int length, engine::Vector2 head,
                         engine::Vector2 direction = {1, 0}) const;
  voravelle::Snake& AddEnemy(int length, engine::Vector2 head, engine::Vector2 direction = {1, 0}) const;
  void AddEgg(engine::Vector2 position) const;
  std::vector<voravelle::SnakeBodyPart*> LooseParts() const;

  // A frame in which no time passes: nothing moves, but what touches is eaten.
  static void StillFrame() { engine::Runtime::Current().Step(); }

  voravelle::GameAssets assets;
  voravelle::GameplayController* controller = nullptr;
};

// Without the SDK.
class ArenaTest : public EngineTest, public ArenaRig {};

}  // namespace vantorel::test
