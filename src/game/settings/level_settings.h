// The arenas and the eggs in them, as listed in assets/Game/Levels.json and Eggs.json.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "game/namespaces.h"

namespace vantorel::engine {
class Sprite;
}

namespace voravelle {

struct LevelSkinSettings {
  // A square number of tiles, row by row from the top left, each one world unit across.
  std::vector<const engine::Sprite*> backgroundSprites;

  int TilesPerSide() const { return engine::RoundToInt(std::sqrt(backgroundSprites.size())); }
};

struct LevelData {
  std::string name;
  float levelSize = 100;
  LevelSkinSettings levelSkinSettings;
  // What shows beyond the edge.
  engine::Color outsideColor = engine::Color::Black();

  // From the origin to `levelSize` on both axes.
  engine::Bounds GetLevelBounds() const {
    const engine::Vector2 half{levelSize / 2, levelSize / 2};
    return {half, half};
  }
};

struct EggData {
  const engine::Sprite* sprite = nullptr;
  // A weight, relative to the other kinds of the set.
  float spawnChance = 1;
  // Worked out when eggs are made.
  float cumulativeSpawnChance = 0;
};

struct EggSkinSettings {
  std::vector<EggData> eggData;
};

}  // namespace voravelle
