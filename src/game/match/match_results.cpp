/*
 * Copies and ranks the scores at a match's end, and collects level rewards one by one for display.
 */
#include "game/match/match_results.h"

#include "engine/core/time.h"
#include "game/arena/snake/snake.h"

namespace voravelle {

LevelGameplayData::LevelGameplayData(const std::vector<Snake*>& allSnakes)
    : LevelFinishFrame(engine::Time::FrameCount()) {
  for (const Snake* snake : allSnakes) {
    AllSnakeScoreStats.push_back(snake->ScoreStats());
    // Without a player's snake in the list, these stats keep their defaults.
    if (snake->IsMainPlayer()) MainPlayerScoreStats = snake->ScoreStats();
  }
  std::ranges::stable_sort(AllSnakeScoreStats, std::greater(), &SnakeScore::Score);
}

void XpEarnProcessCompleteResult::AddLevelUp(int newLevel, int earnedCoin, PlayerSnakeSkin* earnedVeteranSkin,
                                             PlayerSnakeSkin* nextVeteranSkin) {
  LevelUps.push_back({newLevel, earnedCoin, earnedVeteranSkin, nextVeteranSkin});
  if (!earnedVeteranSkin) return;
  ContainsVeteranUnlock = true;
  // Each later skin replaces the earlier one, so levels must be added in ascending order.
  LatestUnlockedVeteranSkin = earnedVeteranSkin;
}

}  // namespace voravelle
