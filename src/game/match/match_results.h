// What a match leaves behind for the menu to show.
#pragma once

#include <cstdint>
#include <vector>

#include "game/arena/snake/snake_score_stats.h"

namespace voravelle {

class PlayerSnakeSkin;
class Snake;

// The scores at the end of a match. They are copies: the computer snakes play on behind the menu.
struct LevelGameplayData {
  LevelGameplayData() = default;
  explicit LevelGameplayData(const std::vector<Snake*>& allSnakes);

  // From the highest score down; equal scores in the order of the snakes.
  std::vector<SnakeScore> AllSnakeScoreStats;
  SnakeScore MainPlayerScoreStats;
  int64_t LevelFinishFrame = 0;
};

// The rewards of one level. The skins belong to the SkinManager, and are null when there is none.
struct LevelUpResult {
  int NewLevel = 0;
  int EarnedCoin = 0;
  PlayerSnakeSkin* EarnedVeteranSkin = nullptr;
  PlayerSnakeSkin* NextVeteranSkin = nullptr;
};

struct XpEarnProcessCompleteResult {
  int TotalEarnedXp = 0;
  std::vector<LevelUpResult> LevelUps;
  bool ContainsVeteranUnlock = false;
  PlayerSnakeSkin* LatestUnlockedVeteranSkin = nullptr;

  void AddLevelUp(int newLevel, int earnedCoin, PlayerSnakeSkin* earnedVeteranSkin,
                  PlayerSnakeSkin* nextVeteranSkin);
};

}  // namespace voravelle
