/*
 * Places heads, bodies and food within reach of each other, runs single frames and reads the
 * result from lengths, score statistics and loose parts. It covers growth from food, bites into a
 * body, head-on meetings, revival, claws and experience. Several tests use exact distances and
 * lengths so that only the intended contact takes place. Posing a dead player brings it back,
 * which lets one test run several meetings in a row.
 */
#include "support/game/arena_test.h"

namespace voravelle {
namespace {

using namespace engine;

class SnakeEatingTest : public vantorel::test::ArenaTest {
 protected:
  // A head that comes from above and touches that part of the victim, and no other.
  Snake& BiteInto(const Snake& victim, int partIndex, int biterLength) {
    const Vector2 part = victim.BodyParts()[partIndex]->Collider().Position();
    Snake& biter = AddEnemy(biterLength, part + Vector2{0, 1.05f}, {0, -1});
    StillFrame();
    return biter;
  }
};

TEST_F(SnakeEatingTest, FoodIsEatenOnceAndCountsMoreForComputerSnakesAndWithTheBooster) {
  StartEmptyMatch();
  Snake& enemy = AddEnemy(200, {50, 20});
  Pose(Player(), 200, {50, 50});
  const auto growth = [&](Snake& snake, bool fromEgg) {
    const int before = snake.LengthScore();
    if (fromEgg) {
      // On the corner of four cells, where each of them reports the contact.
      AddEgg(snake.Position());
    } else {
      // A snake of length 10 has a single body part. Facing up from 0.55 above, it has that part
      // right on the eater's head, and its death leaves the part there as food.
      Snake& donor = AddEnemy(10, snake.Position() + Vector2{0, 0.55f}, {0, 1});
      donor.Die();
    }
    StillFrame();
    // A second frame would show food that is counted twice.
    StillFrame();
    return snake.LengthScore() - before;
  };
  EXPECT_EQ(growth(Player(), true), 3);
  EXPECT_EQ(growth(Player(), false), 4);
  EXPECT_EQ(growth(enemy, true), 4);
  EXPECT_EQ(growth(enemy, false), 6);
  Player().StartDoubleGrowBooster();
  EXPECT_EQ(growth(Player(), true), 6);
  EXPECT_EQ(growth(Player(), false), 8);

  // Four meals were eaten, so this counts meals and not points. The points are 3 + 4 + 6 + 8 = 21,
  // which takes the player from 200 to 221 and to 22 parts.
  EXPECT_EQ(Player().ScoreStats().EatenMass, 4);
  EXPECT_EQ(Player().ScoreStats().Score, 221);
  EXPECT_EQ(Player().BodyParts().size(), 22u);
  EXPECT_EQ(Game().FindComponent<Egg>(), nullptr);
  EXPECT_TRUE(LooseParts().empty());
}

TEST_F(SnakeEatingTest, ABiteCutsTheSnakeAndLeavesTheRestLyingWhereItWas) {
  StartEmptyMatch();
  Pose(Player(), 87, {52, 52});
  // Taken before the bite; the part is not destroyed when cut off, so the reference stays good to
  // the end.
  const SnakeBodyPart& tail = *Player().BodyParts().back();
  const Vector2 tailPlace = tail.GetTransform().Position();
  Snake& biter = BiteInto(Player(), 4, 200);

  EXPECT_FALSE(Player().IsDead());
  // A bite at index 4 leaves parts 0 to 3, hence 40, and the odd 7 points go too. The score keeps
  // its highest value, 87. The bitten part feeds the biter by 6, and parts 5 to 7 are left lying.
  EXPECT_EQ(Player().LengthScore(), 40);
  EXPECT_EQ(Player().ScoreStats().Score, 87);
  EXPECT_EQ(biter.LengthScore(), 206);
  EXPECT_EQ(LooseParts().size(), 3u);

  controller->DestroySnake(biter);
  Wait(1);
  EXPECT_LT(Distance(tail.GetTransform().Position(), tailPlace), 1e-4);
  EXPECT_EQ(tail.Collider().Layer(), 1);
}

TEST_F(SnakeEatingTest, ABiteNearTheHeadKillsButIsNoKill) {
  StartEmptyMatch();
  // Index 3 would leave three parts, one fewer than in the bite that is survived, and so it kills.
  // The bitten part is eaten and the other seven are left lying, while the length stays at 80.
  Snake& biter = BiteInto(Pose(Player(), 80, {52, 52}), 3, 200);
  EXPECT_TRUE(Player().IsDead());
  EXPECT_EQ(Player().LengthScore(), 80);
  EXPECT_FALSE(Player().HeadPart().HeadRenderer().IsActiveAndEnabled());
  EXPECT_EQ(LooseParts().size(), 7u);
  EXPECT_EQ(biter.ScoreStats().KilledEnemy, 0);
}

TEST_F(SnakeEatingTest, OnlyAStrictlyBiggerHeadEatsAndNeitherGhostsNorSafeModeAllowIt) {
  StartEmptyMatch();
  Snake& enemy = AddEnemy(80, {20, 20});
  const auto meet = [&](int playerLength, int enemyLength) {
    Pose(Player(), playerLength, {49.5f, 50});
    Pose(enemy, enemyLength, {50.5f, 50}, {-1, 0});
    StillFrame();
    return Player().IsDead() ? "player dies" : enemy.IsDead() ? "enemy dies" : "both live";
  };
  // The enemy is destroyed at the end of this test, and the handle can still be asked about it
  // then.
  const Handle<Snake> stillThere = enemy;
  EXPECT_STREQ(meet(100, 100), "both live");
  EXPECT_STREQ(meet(100, 101), "player dies");
  EXPECT_EQ(enemy.ScoreStats().KilledEnemy, 1) << "however many cells the two heads share";

  controller->SetSafeMode(true);
  EXPECT_STREQ(meet(100, 300), "both live");
  controller->SetSafeMode(false);

  Player().StartGhostBooster();
  EXPECT_STREQ(meet(100, 300), "both live");
  // The bite lands on a ghost, which must keep all ten parts.
  BiteInto(Player(), 6, 300);
  EXPECT_EQ(Player().BodyParts().size(), 10u);

  // Set up by hand because meet would read the enemy after the frame, when it no longer exists.
  Pose(enemy, 90, {50.5f, 50}, {-1, 0});
  StillFrame();
  EXPECT_FALSE(stillThere) << "a ghost still eats";
  EXPECT_EQ(Player().ScoreStats().KilledEnemy, 1);
}

TEST_F(SnakeEatingTest, AHeadKilledDuringItsOwnCheckEatsNothingMore) {
  StartEmptyMatch();
  Pose(Player(), 80, {52, 52});
  AddEnemy(300, {53, 52}, {-1, 0});
  // The egg is about 0.71 from the player's head and so within its reach in the same frame, but
  // the bigger enemy kills the player first.
  AddEgg({51.5f, 52.5f});
  StillFrame();
  EXPECT_TRUE(Player().IsDead());
  EXPECT_EQ(Player().ScoreStats().EatenMass, 0);
  EXPECT_NE(Game().FindComponent<Egg>(), nullptr);
}

TEST_F(SnakeEatingTest, AVictimThatIsRevivedBiggerDoesNotStrikeBackFromAfar) {
  RemoteConfigs::ActiveGameModeIndex = 1;
  StartEmptyMatch();
  Pose(Player(), 60, {4, 4});
  Snake& victim = AddEnemy(40, {5, 4}, {-1, 0});
  StillFrame();
  EXPECT_EQ(victim.ScoreStats().DeathCount, 1);
  // The victim returns with 80, more than the player's 60. Contacts still found at its old place
  // in this frame must not let it eat the player.
  EXPECT_EQ(victim.LengthScore(), 80);
  EXPECT_FALSE(Player().IsDead());
}

TEST_F(SnakeEatingTest, ClawsSnapAtWhatLiesAheadAndOpenAgain) {
  StartEmptyMatch();
  const Transform& left = Player().HeadPart().ClawLeftRenderer().GetTransform();
  const Transform& right = Player().HeadPart().ClawRightRenderer().GetTransform();
  Wait(0.2);
  EXPECT_EQ(right.LocalRotation(), 0) << "its own body is no prey";

  AddEgg(Player().Position() + Vector2{3, 0});
  ASSERT_TRUE(StepUntil([&] { return right.LocalRotation() > 29; }, 0.2));
  // The claws mirror each other, so one angle is enough to follow the movement.
  EXPECT_EQ(left.LocalRotation(), -right.LocalRotation());
  Wait(1);
  EXPECT_EQ(right.LocalRotation(), 0);
}

TEST_F(SnakeEatingTest, ExperienceComesFromTimeAliveOutsideSafeModeAndFromKills) {
  StartEmptyMatch();
  Wait(10.1);
  controller->SetSafeMode(true);
  Wait(5);
  Player().ScoreStats().EnemyKilled(2);
  Player().Die();
  // A second death of a dead snake must change neither the experience nor the death count.
  Player().Die();
  EXPECT_EQ(Player().ScoreStats().EarnedXp, 32);
  EXPECT_EQ(Player().ScoreStats().DeathCount, 1);
}

TEST_F(SnakeEatingTest, TheTesterKeysKillOnlyThePlayer) {
  StartEmptyMatch();
  const Snake& enemy = AddEnemy(80, {20, 20});
  // The two keys differ in the experience they leave: none after K, 2000 after J.
  for (const auto& [key, xp] : {std::pair{Key::K, 0}, {Key::J, 2000}}) {
    Pose(Player(), 80, {50, 50});
    runtime->Send(KeyInput{key});
    Step();
    EXPECT_TRUE(Player().IsDead());
    EXPECT_EQ(Player().ScoreStats().EarnedXp, xp);
  }
  EXPECT_FALSE(enemy.IsDead());
}

}  // namespace
}  // namespace voravelle
