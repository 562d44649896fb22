/*
 * Plays long stretches with fixed random seeds and checks that a run can be repeated and that the
 * snakes stay intact. Launch restarts the game and seeds it; PlayFrame starts a match whenever
 * none is active, steers the player and advances one frame. Start bonuses and booster use come
 * from the same seeded generator, so the order of the draws is part of the result.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "support/game/arena_test.h"

namespace voravelle {
namespace {

using namespace engine;

// Plays as the screens would, in the mode whose index is the parameter, with a player who steers like a
// computer snake and uses up the boosters.
class LongPlayTest : public vantorel::test::ArenaTest, public testing::WithParamInterface<int> {
 protected:
  bool IsTimed() const { return GetParam() == 1; }

  void Launch(uint64_t seed) {
    // The pilot refers to a snake of the old game, so it has to go before the relaunch.
    pilot.reset();
    Relaunch();
    // Seeded before the arena opens, so that its first snakes depend on the seed too. Level and
    // experience are reset because saved data survives a relaunch.
    Random::Seed(seed);
    RemoteConfigs::ActiveGameModeIndex = GetParam();
    PlayerData::SetPlayerLevel(1);
    PlayerData::SetPlayerCurrentXp(0);
    OpenArena();
    controller->OnSnakeDeath.Add([this](Snake&) { ++deaths; });
    controller->OnGameplayFinished.Add([this] { controller->ProcessXpEarn(false); });
  }

  void PlayFrame() {
    if (!controller->IsActive()) {
      controller->StartGameplay(Random::Range(1, 6));
      pilot.emplace(Player());
      PlayerData::SetOwnedGhostBoosterCount(1);
      PlayerData::SetOwnedDoubleGrowBoosterCount(1);
      // Takes the place of the countdown, which would otherwise end the timed match.
      if (IsTimed()) controller->CallAfter(180, [this] { controller->FinishGameplayWithoutDeath(1); });
      ++matches;
    }
    if (IsTimed() && Player().IsDead()) controller->ReviveMainPlayer(2, 0);
    if (Random::Range(0, 1000) == 0) Player().StartGhostBooster();
    if (Random::Range(0, 1000) == 0) Player().StartDoubleGrowBooster();
    pilot->Update();
    Step();
  }

  std::vector<std::tuple<SnakeScore, float, float>> StateAfterAMinute(uint64_t seed) {
    Launch(seed);
    while (Time::GameTime() < 60) PlayFrame();
    std::vector<std::tuple<SnakeScore, float, float>> state;
    for (const Snake* snake : controller->AllSnakes()) {
      state.emplace_back(snake->ScoreStats(), snake->Position().x, snake->Position().y);
    }
    return state;
  }

  // A position that is not a number lies in no rectangle.
  static bool IsSound(const Snake& snake) {
    const Rect arena{{0, 0}, {100, 100}};
    // A dead snake has no parts; a living one must have exactly as many as its length calls for.
    const auto partCount = snake.IsDead() ? 0 : Snake::CalculateBodyPartCount(snake.LengthScore());
    return arena.Contains(snake.Position()) && std::ssize(snake.BodyParts()) == partCount &&
           (snake.IsDead() || (arena.Contains(snake.BodyParts().front()->Collider().Position()) &&
                               arena.Contains(snake.BodyParts().back()->Collider().Position())));
  }

  std::optional<StandardAIBehaviour> pilot;
  int matches = 0;
  int deaths = 0;
};

TEST_P(LongPlayTest, OneSeedGivesOneMatch) {
  const auto first = StateAfterAMinute(7);
  EXPECT_GT(deaths, 0);
  // Scores and positions are compared exactly, so even the smallest drift between two runs shows.
  EXPECT_EQ(StateAfterAMinute(7), first);
  EXPECT_NE(StateAfterAMinute(8), first);
}

TEST_P(LongPlayTest, HalfAnHourLeavesEverySnakeSound) {
  Launch(1);
  while (Time::GameTime() < 30 * 60) {
    PlayFrame();
    const size_t enemies = IsTimed() ? 19 : 20;
    ASSERT_EQ(controller->EnemyControllers().size(), enemies);
    // IsActive adds one for the player, who exists only during a match.
    ASSERT_EQ(controller->AllSnakes().size(), enemies + controller->IsActive());
    for (const Snake* snake : controller->AllSnakes()) {
      if (!IsSound(*snake)) FAIL() << snake->PlayerName() << " at " << Time::GameTime() << " s";
    }
  }
  for (const auto* part : Game().Root().GetComponentsInChildren<SnakeBodyPart>()) {
    // A single NaN or infinite coordinate or rotation makes the whole sum not finite.
    ASSERT_TRUE(
        std::isfinite(SquaredLength(part->GetTransform().Position()) + part->GetTransform().Rotation()));
  }
  // A timed match takes about 181 seconds, so the tenth starts near 9 * 181 = 1629, still within
  // the 1800.
  EXPECT_GE(matches, 10);
  EXPECT_GT(deaths, 100);
  EXPECT_GT(PlayerData::PlayerLevel(), 1);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Modes, LongPlayTest, testing::Values(0, 1),
                         [](const auto& mode) { return mode.param == 1 ? "Timed" : "Standard"; });

}  // namespace
}  // namespace voravelle
