/*
 * Puts a computer snake and the player into set poses and checks how the snake steers, dashes and
 * wanders. The reaction test calls Update on a behaviour of its own and reads the outcome off the
 * snake, while the wander test lets the running match drive it. Parsing of the nickname list is
 * checked here as well.
 */
#include "engine/core/startup_error.h"
#include "support/game/arena_test.h"

namespace voravelle {
namespace {

using namespace engine;

class AiTest : public vantorel::test::ArenaTest {
 protected:
  AiTest() { StartEmptyMatch(); }
};

TEST_F(AiTest, ReactsToTheNearestSnakeByWhereItIsAndWhereItIsGoing) {
  const struct {
    const char* what;
    Vector2 otherOffset;
    float otherDegrees;
    bool dashes;
    float targetDegrees = 0;
    int length = 100;
  } cases[] = {
      {"followed", {-7, 1}, 10, true},
      {"following", {7, 1}, 10, false},
      {"head-on, from the left", {6, 1}, 180, true, -45},
      {"head-on, from the right", {6, -1}, 180, true, 45},
      {"head-on, but level already", {0.3f, 0.1f}, 180, false},
      {"passing at the side", {1, 5}, 180, false},
      {"crossing", {3, 4}, -90, true},
      {"at a slant", {3, 4}, -55, false},
      {"out of sight", {6, 8}, -90, false},
      {"too short to dash", {3, 4}, -90, false, 0, 40},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Pose(Player(), 80, Vector2{50, 50} + test.otherOffset, DirectionAt(test.otherDegrees * DegreesToRadians));
    Snake& snake = AddEnemy(test.length, {50, 50});
    StandardAIBehaviour behaviour(snake);
    // Time left on the wander timer keeps a random turn out of this one Update, so the target
    // direction shows the reaction alone.
    behaviour.timeLeftToMovement = 1;
    behaviour.Update();
    EXPECT_EQ(snake.IsDashActive(), test.dashes);
    EXPECT_LT(Distance(snake.TargetDirection(), DirectionAt(test.targetDegrees * DegreesToRadians)), 1e-4);
    EXPECT_GE(behaviour.timeLeftToDash, 1.1f);
    controller->DestroySnake(snake);
  }
}

TEST_F(AiTest, TheClosestSnakeIsTheEarliestOfTheNearestDeadOrAlive) {
  const StandardAIBehaviour behaviour(AddEnemy(80, {50, 55}));
  AddEnemy(80, {50, 60});
  Player().Die();
  // The player, at (50, 50), and the second enemy are both 5 away, and the tie goes to the player
  // although it is dead. A range of exactly 5 finds neither, so the limit is exclusive.
  EXPECT_EQ(behaviour.GetClosestSnake(10), &Player());
  EXPECT_EQ(behaviour.GetClosestSnake(5), nullptr);
}

TEST_F(AiTest, WandersOffInANewDirectionEveryFewSecondsButNotDuringADash) {
  Player().GetTransform().SetPosition({-100, -100});
  // With the player far away and disabled, only wandering can change the target.
  Player().SetEnabled(false);
  Snake& snake = controller->CreateEnemyController(200);
  Step();
  for (int turn = 0; turn < 10; ++turn) {
    const Vector2 target = snake.TargetDirection();
    EXPECT_LE(Length(target), 1);
    Wait(0.95);
    EXPECT_EQ(snake.TargetDirection(), target);
    // No turn for 0.95 seconds and then one within 2.1 more puts the interval between about 1 and
    // 3 seconds.
    EXPECT_TRUE(StepUntil([&] { return snake.TargetDirection() != target; }, 2.1));
  }

  StandardAIBehaviour dueToTurn(snake);
  const Vector2 target = snake.TargetDirection();
  snake.DashForward();
  dueToTurn.Update();
  EXPECT_EQ(snake.TargetDirection(), target);
}

TEST(NicknamesTest, LinesAreTrimmedAndAListWithoutNamesStopsTheStart) {
  EXPECT_EQ(NicknamesHandler::ParseNicknames("Ana\r\n\r\n  Bo Bo \nCy"),
            (std::vector<std::string>{"Ana", "Bo Bo", "Cy"}));
  EXPECT_THROW(NicknamesHandler::ParseNicknames(" \r\n\n"), StartupError);
}

}  // namespace
}  // namespace voravelle
