#pragma once

#include <vector>

#include "game/settings/game_settings.h"

namespace voravelle {

class Snake;

// What all snakes of an arena share. The match controller keeps it up to date, and outlives them.
struct SnakeWorld {
  SnakeSettings settings;
  // No contact has any effect, and survival time stands still.
  bool isSafeMode = false;
  // Alive or dead, in order of creation.
  std::vector<Snake*> allSnakes;
};

}  // namespace voravelle
