/*
 * Checks how the standard and the timed mode fill the arena, answer deaths and end a match. The
 * remote mode index is set before the arena opens; the tests then drive the controller directly
 * and let game time pass with Wait. A dead enemy is replaced by a new snake in the standard mode,
 * but comes back as the same snake in the timed mode.
 */
#include "engine/core/time.h"
#include "game/match/timed_game_mode.h"
#include "support/game/arena_test.h"

namespace voravelle {
namespace {

using namespace engine;

class GameModesTest : public vantorel::test::ArenaTest {
 protected:
  // Index 1 has to be set before the arena opens, and the cast throws std::bad_cast if another
  // mode is active.
  TimedGameMode& OpenTimedMode() {
    RemoteConfigs::ActiveGameModeIndex = 1;
    OpenArena();
    return dynamic_cast<TimedGameMode&>(*controller->ActiveGameMode());
  }
  Snake& FirstEnemy() const { return controller->EnemyControllers().front()->GetSnake(); }
};

TEST_F(GameModesTest, ThePlayerStartsLongerWithLevelsAndWithABonus) {
  OpenArena();
  // The bonus multiplies the base length of 80 and not the level's share: level 7 adds 10 for its
  // one full five, so a multiplier of 2 gives 80 * 2 + 10 = 170.
  const struct { int level, multiplier, length; } cases[] = {{4, 1, 80}, {7, 1, 90}, {7, 2, 170}};
  for (const auto& [level, multiplier, length] : cases) {
    PlayerData::SetPlayerLevel(level);
    controller->StartGameplay(multiplier);
    EXPECT_EQ(Player().LengthScore(), length);
    controller->FinishGameplay();
  }
}

TEST_F(GameModesTest, TheStandardArenaIsFullBeforeTheFirstMatchAndAfterEveryDeath) {
  RemoteConfigs::ActiveGameModeIndex = 2;
  OpenArena();
  EXPECT_EQ(controller->ActiveGameMode()->Name(), "StandardGameMode");
  EXPECT_FALSE(controller->ActiveGameMode()->ShowLeaderboardAtEnd());
  std::string events;
  controller->OnSnakeDestroyed.Add([&](Snake&) { events += "destroyed "; });
  controller->OnSnakeCreated.Add([&](Snake&) { events += "created "; });
  controller->OnSnakeDeath.Add([&](Snake&) { events += "death"; });

  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(controller->EnemyControllers().size(), 20u);
    EXPECT_GE(FirstEnemy().LengthScore(), 80);
    EXPECT_LT(FirstEnemy().LengthScore(), 250);
    FirstEnemy().Die();
    // The replacement already exists when the death listeners run. The dead snake is gone by then,
    // so FirstEnemy is fetched anew in each round.
    EXPECT_EQ(std::exchange(events, ""), "destroyed created death");
  }
}

TEST_F(GameModesTest, AStandardMatchEndsTwoSecondsAfterThePlayersDeath) {
  StartEmptyMatch();
  Player().Die();
  Wait(1.9);
  EXPECT_TRUE(controller->IsActive());
  Wait(0.2);
  EXPECT_FALSE(controller->IsActive());
}

TEST_F(GameModesTest, EveryTimedMatchHasFreshSnakesThatComeBackAtOnce) {
  const TimedGameMode& mode = OpenTimedMode();
  EXPECT_TRUE(controller->AllSnakes().empty());
  EXPECT_EQ(mode.CountdownDuration(), 180);
  EXPECT_EQ(mode.ReviveOffers(), (std::vector<TimedGameMode::ReviveOffer>{{2, 100}, {5, 350}}));

  controller->StartGameplay(1);
  const Handle<Snake> enemy = FirstEnemy();
  enemy->ScoreStats().EnemyKilled(3);
  enemy->Die();
  // The handle still points to the same snake, alive again and with its kill count kept.
  EXPECT_FALSE(enemy->IsDead());
  EXPECT_EQ(enemy->BodyParts().size(), 8u);
  EXPECT_EQ(enemy->ScoreStats().KilledEnemy, 3);

  controller->FinishGameplay();
  controller->StartGameplay(1);
  Step();
  EXPECT_FALSE(enemy);
  EXPECT_EQ(controller->AllSnakes().size(), 20u);
}

TEST_F(GameModesTest, InATimedMatchThePlayerStaysDeadUntilRevived) {
  TimedGameMode& mode = OpenTimedMode();
  controller->StartGameplay(1);
  mode.CountdownFinished();
  // Three seconds outlast the two after which a standard match would have ended.
  Wait(3);
  EXPECT_TRUE(controller->IsActive());
  EXPECT_TRUE(Player().IsDead());
}

TEST_F(GameModesTest, WithoutTheSdkHalfTimeDoesNotStopTheGame) {
  // No ad will close here to start the clock again, so it must not be stopped.
  OpenTimedMode().CountdownHalfTimeReached();
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace voravelle
