/*
 * Lays the ground as a square grid of tiles and scatters eggs over it, with kinds drawn by weight.
 * CreateLevel clears the old ground, makes the new level active, then builds tiles and ordinary
 * eggs. The audio-rewarded eggs take the same path through CreateEggs in a separate call, which
 * needs an active level for its size. They share one observable and are kept in a list so that
 * they can be shown again.
 */
#include "game/arena/level/level_manager.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "game/arena/collision_layers.h"

namespace voravelle {

using namespace engine;

namespace {

// Above the ground.
constexpr int EggSortingOrder = 1;

// Shuts out kinds whose chance is zero or negative.
bool CanSpawn(const EggData& kind) { return kind.spawnChance > std::numeric_limits<float>::denorm_min(); }

// Returns the total.
float AccumulateSpawnChances(std::vector<EggData>& kinds) {
  float total = 0;
  for (EggData& kind : kinds) {
    // Chances of 2, 0 and 3 give running totals of 2, none and 5; a pick of 2.5 then falls to the
    // third kind.
    if (CanSpawn(kind)) kind.cumulativeSpawnChance = total += kind.spawnChance;
  }
  return total;
}

const EggData& PickKind(const std::vector<EggData>& kinds, float totalChance) {
  const float pick = Random::Range(0.0f, totalChance);
  for (const EggData& kind : kinds) {
    if (CanSpawn(kind) && pick < kind.cumulativeSpawnChance) return kind;
  }
  // Catches a pick that no running total exceeds, as when no kind can spawn and the total is 0.
  // The list must not be empty.
  return kinds.back();
}

Vector2 RandomPoint(float low, float high) { return {Random::Range(low, high), Random::Range(low, high)}; }

}  // namespace

void LevelManager::CreateLevel(int levelIndex) {
  ClearLevel();
  std::vector<EggData>& kinds = eggSkinSettings.at(voroVariables.EggSkinSetID).eggData;
  // Set before the ground and the eggs are made, since both look up the level's size through it.
  _activeLevelIndex = levelIndex;
  CreateLevelBackground(ActiveLevelData()->levelSkinSettings);
  CreateEggs(kinds, eggInitialCount,
             [](SceneObject& object) { object.AddComponent<Egg>(EggCollisionLayer); });
}

void LevelManager::ClearLevel() {
  for (SceneObject* tile : backgroundContainer->Children()) tile->Destroy();
  _activeLevelIndex = -1;
}

const LevelData* LevelManager::ActiveLevelData() const {
  return _activeLevelIndex < 0 ? nullptr : &GetLevelData(_activeLevelIndex);
}

Vector2 LevelManager::GetRandomPosition(float offsetRatio) const {
  // A ratio of 0.2 leaves out 0.1 at each border, so a level of size 50 gives 5 to 45. With no
  // active level, the lookup below throws.
  const float margin = Clamp01(offsetRatio) / 2;
  return RandomPoint(margin, 1 - margin) * GetLevelData(_activeLevelIndex).levelSize;
}

void LevelManager::CreateLevelBackground(const LevelSkinSettings& skin) {
  const int side = skin.TilesPerSide();
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const float tileSize = ActiveLevelData()->levelSize / static_cast<float>(side);
      SceneObject& tile =
          backgroundContainer->CreateChild(fmt::format("LevelBackground_{0}_{1}", row + 1, column + 1));
      // Row 0 gets the highest y. With 4 tiles a side and a level of size 50, the first tile's
      // centre is at {6.25, 43.75}.
      tile.GetTransform().SetLocalPosition(Vector2(column + 0.5, side - row - 0.5) * tileSize);
      tile.GetTransform().SetLocalScale(tileSize);
      tile.AddComponent<SpriteRenderer>(skin.backgroundSprites.at(row * side + column));
    }
  }
}

void LevelManager::CreateEggs(std::vector<EggData>& eggData, int count,
                              const std::function<void(SceneObject&)>& addEgg) {
  const float totalChance = AccumulateSpawnChances(eggData);
  const float levelSize = GetLevelData(_activeLevelIndex).levelSize;
  for (int number = 1; number <= count; ++number) {
    SceneObject& object = objectsContainer->CreateChild(fmt::format("Egg_{0}", number));
    object.AddComponent<SpriteRenderer>(PickKind(eggData, totalChance).sprite).sortingOrder = EggSortingOrder;
    object.GetTransform().SetLocalPosition(RandomPoint(eggSpawnOffset, levelSize - eggSpawnOffset));
    // Comes last, because the egg's Awake needs the sprite renderer, and its collider the final
    // position.
    addEgg(object);
  }
}

void LevelManager::CreateAudioRewardedEggs() {
  std::vector<EggData>& kinds = AudioEggSkinSettings.at(voroVariables.AudioEggSkinSetID).eggData;
  CreateEggs(kinds, audioEggInitialCount, [this](SceneObject& object) {
    // The pointers stay usable after an egg is eaten, because this kind hides instead of
    // destroying its object.
    _audioRewardedEggs.push_back(
        &object.AddComponent<AudioRewardedEgg>(EggCollisionLayer, _audioEggObservable));
  });
}

void LevelManager::ActivateAudioRewardedEggs() {
  for (AudioRewardedEgg* egg : _audioRewardedEggs) egg->Activate();
}

}  // namespace voravelle
