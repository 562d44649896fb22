/*
 * Starts dashes and boosters on snakes and follows their price, their effect and their end over
 * game time. Dashes are paid for in body length, boosters from the counts in PlayerData. Waits are
 * chosen to fall just before or just after an expected end, so changed durations show up here
 * first.
 */
#include "engine/core/time.h"
#include "support/game/arena_test.h"

namespace voravelle {
namespace {

using namespace engine;

class SnakeAbilitiesTest : public vantorel::test::ArenaTest {
 protected:
  SnakeAbilitiesTest() { StartEmptyMatch(); }
};

TEST_F(SnakeAbilitiesTest, ADashCostsThePlayerItsTailAndNeedsFiveParts) {
  const struct {
    int length, lengthAfter;
    bool dashes;
  } cases[] = {{87, 70, true}, {50, 40, true}, {49, 49, false}};
  for (const auto& [length, lengthAfter, dashes] : cases) {
    Pose(Player(), length, {20, static_cast<float>(length)});
    Player().DashForward();
    // The second call comes while the first dash is running and must not cost another part.
    Player().DashForward();
    EXPECT_EQ(Player().IsDashActive(), dashes) << length;
    EXPECT_EQ(Player().LengthScore(), lengthAfter);
    Wait(1);
  }
}

TEST_F(SnakeAbilitiesTest, ADashFadesStretchesTheBodyAndEndsAQuarterSecondAfterItHasSlowed) {
  Snake& snake = Player();
  const auto neck = [&] { return Distance(snake.Position(), snake.BodyParts()[0]->Collider().Position()); };
  snake.DashForward();
  EXPECT_EQ(snake.SpeedScale(), 35);
  Step(13);
  // Thirteen frames hold only ten fades of 5 percent, 35 * 0.95^10 = 20.96, so the fade does not
  // run once a frame.
  EXPECT_NEAR(snake.SpeedScale(), 35 * std::pow(0.95, 10), 1e-3);
  // Parts are 0.58 of their scale apart during a dash and 0.53 otherwise.
  EXPECT_NEAR(neck(), 0.58f * snake.BodyParts()[0]->Scale(), 0.005);

  ASSERT_TRUE(StepUntil([&] { return !snake.IsDashActive(); }));
  EXPECT_NEAR(Time::GameTime(), 0.42 + 0.25, 0.04);
  EXPECT_EQ(snake.SpeedScale(), 1);
  EXPECT_NEAR(neck(), 0.53f * snake.BodyParts()[0]->Scale(), 0.005);
  EXPECT_GT(snake.Position().x, 59);
}

TEST_F(SnakeAbilitiesTest, AComputerSnakePaysForAboutOneDashInFive) {
  int paid = 0;
  for (int i = 0; i < 300; ++i) {
    Snake& enemy = controller->CreateEnemyController(50);
    enemy.DashForward();
    paid += enemy.LengthScore() == 40;
    controller->DestroySnake(enemy);
  }
  // One in five of 300 is 60. The standard deviation is about 7, so 20 allows for nearly three of
  // them.
  EXPECT_NEAR(paid, 60, 20);
}

TEST_F(SnakeAbilitiesTest, ABoosterIsSpentOnceAndLastsItsDuration) {
  const struct {
    void (Snake::*start)();
    bool (Snake::*isActive)() const;
    int (*owned)();
    void (*setOwned)(int);
  } boosters[] = {{&Snake::StartGhostBooster, &Snake::IsGhostBoosterActive,
                   PlayerData::OwnedGhostBoosterCount, PlayerData::SetOwnedGhostBoosterCount},
                  {&Snake::StartDoubleGrowBooster, &Snake::IsDoubleGrowBoosterActive,
                   PlayerData::OwnedDoubleGrowBoosterCount, PlayerData::SetOwnedDoubleGrowBoosterCount}};
  Snake& snake = Player();
  for (const auto& [start, isActive, owned, setOwned] : boosters) {
    setOwned(2);
    (snake.*start)();
    // The second start comes shortly before the end. It must neither spend another booster nor
    // prolong the first, which is over at 30.1 seconds.
    Wait(29.9);
    (snake.*start)();
    EXPECT_TRUE((snake.*isActive)());
    EXPECT_EQ(owned(), 1);
    Wait(0.2);
    EXPECT_FALSE((snake.*isActive)());

    // With none owned, a start has no effect and the count must not fall below zero.
    setOwned(0);
    (snake.*start)();
    EXPECT_FALSE((snake.*isActive)());
    EXPECT_EQ(owned(), 0);
  }
}

TEST_F(SnakeAbilitiesTest, AGhostIsSeeThroughDownToItsNewestPart) {
  const auto alphas = [&] {
    return std::pair(Player().HeadPart().ClawLeftRenderer().color.a,
                     Player().BodyParts().back()->GetSpriteRenderer().color.a);
  };
  Player().StartGhostBooster();
  // Growth of 30 adds three parts while the ghost is active, so the last part is one that was not
  // there when the fade was applied.
  Player().AddLengthScore(30);
  EXPECT_EQ(alphas(), std::pair(0.5f, 0.5f));
  Wait(30.1);
  EXPECT_EQ(alphas(), std::pair(1.0f, 1.0f));
}

}  // namespace
}  // namespace voravelle
