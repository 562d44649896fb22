#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/arena/level/audio_rewarded_egg.h"
#include "game/settings/level_settings.h"
#include "game/settings/voro_variables.h"

namespace voravelle {

// Builds the arena's ground and scatters its eggs. Eggs are made once, and an eaten one never comes back.
// Main thread only.
class LevelManager : public engine::Component {
 public:
  // Both lie below the manager's object, at the world's origin.
  engine::SceneObject* backgroundContainer = nullptr;
  engine::SceneObject* objectsContainer = nullptr;
  std::vector<LevelData> levelData;
  std::vector<EggSkinSettings> eggSkinSettings;
  std::vector<EggSkinSettings> AudioEggSkinSettings;
  // Picks the two sets of egg kinds.
  VoroVariables voroVariables;
  int eggInitialCount = 300;
  int audioEggInitialCount = 20;
  // World units along the border that are kept free of eggs.
  float eggSpawnOffset = 1;

  void CreateLevel(int levelIndex);
  // Removes the ground, but not the eggs.
  void ClearLevel();

  // -1 and null while no level is built.
  int ActiveLevelIndex() const { return _activeLevelIndex; }
  const LevelData* ActiveLevelData() const;
  const LevelData& GetLevelData(int levelIndex) const { return levelData.at(levelIndex); }

  // `offsetRatio` is the share of the level's width and height that is left out, half at each border.
  engine::Vector2 GetRandomPosition(float offsetRatio) const;

  // They start shown. Without them, the other two do nothing.
  void CreateAudioRewardedEggs();
  void ActivateAudioRewardedEggs();
  void InactivateAudioRewardedEggs() { _audioEggObservable.Inactivate(); }
  engine::Event<>& OnAudioRewardedEggEaten() { return _audioEggObservable.OnEggEaten; }

 private:
  void CreateLevelBackground(const LevelSkinSettings& skin);
  // `addEgg` gets each new object, with its sprite and in its place.
  void CreateEggs(std::vector<EggData>& eggData, int count,
                  const std::function<void(engine::SceneObject&)>& addEgg);

  int _activeLevelIndex = -1;
  AudioRewardedEggObservable _audioEggObservable;
  std::vector<AudioRewardedEgg*> _audioRewardedEggs;
};

}  // namespace voravelle
