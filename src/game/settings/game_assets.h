#pragma once

#include <vector>

#include "game/settings/burst_settings.h"
#include "game/settings/game_settings.h"
#include "game/settings/level_settings.h"
#include "game/settings/skin_settings.h"
#include "game/settings/voro_variables.h"

namespace voravelle {

// What a designer has set in the JSON files of assets/Game (see docs/configuration.md).
struct GameAssets {
  // Reads and checks them all: no list is empty, every sprite exists, and the build variant's level and egg
  // ids name entries. Throws StartupError, naming the file and the key.
  static GameAssets Read();

  GameSettings gameSettings;
  VoroVariables voroVariables;
  std::vector<SkinSettings> skinSettings;
  // Where the right claw is joined to a head of scale 1 that points up; the left one is its mirror image.
  engine::Vector2 clawOffset{};
  std::vector<LevelData> levelData;
  std::vector<EggSkinSettings> eggSkinSettings;
  std::vector<EggSkinSettings> audioEggSkinSettings;
  BurstSettings eggBurst;
};

}  // namespace voravelle
