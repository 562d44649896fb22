// The tunables that remote configuration cannot change, as set in assets/Game/GameSettings.json.
#pragma once

#include "engine/core/curve.h"
#include "game/namespaces.h"

namespace voravelle {

struct GameplaySettings {};

// Durations are seconds of game time.
struct SnakeSettings {
  // A cut that would leave fewer parts kills the snake.
  int minBodyCount = 4;
  // These four are what the snake templates start from; a snake reads its own copy.
  float moveSpeed = 5;
  float turnSpeed = 10;
  float dashInitialSpeedScale = 35;
  float dashDuration = 1.4f;
  float ghostBoosterDuration = 30;
  float ghostBoosterAlpha = 0.5f;
  float doubleGrowBoosterDuration = 30;
  // How far the body is stretched, from a dash's start (0) to its end (1).
  engine::Curve dashExtraBodyDistanceCurve;
};

struct GameSettings {
  GameplaySettings gameplay;
  SnakeSettings snake;
};

}  // namespace voravelle
