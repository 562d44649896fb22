#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/arena/level/level_manager.h"

namespace voravelle {

// Ties the level's audio-rewarded eggs to the SDK: makes them when loading ends, shows them while an ad is
// ready, plays one when an egg is eaten, and brings them back afterwards. Without the SDK there are no such
// eggs. Main thread only.
class AudioRewardLink : public engine::Component {
 public:
  // The level must be built, and the SDK awake.
  explicit AudioRewardLink(LevelManager& level) : _level(level) {}

  // Only during a match.
  engine::Event<> OnRewardEarned;

  void MatchStarted();
  void MatchFinished();

 private:
  void Awake() override;
  void HandleReward(bool isSuccess);

  LevelManager& _level;
  bool _hasHadMatch = false;
};

}  // namespace voravelle
