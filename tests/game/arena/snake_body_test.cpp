/*
 * Checks the shape of a snake: how many parts a length gives, their size, spacing, sprites and
 * drawing order, and how the body moves. One part stands for 10 points of length. Most tests pose
 * the player, which lays the body out anew, and then compare parts with values worked out from the
 * head backwards.
 */
#include "support/game/arena_test.h"

namespace voravelle {
namespace {

using namespace engine;

class SnakeBodyTest : public vantorel::test::ArenaTest {
 protected:
  SnakeBodyTest() {
    // The skin reference is a member initialiser and so is bound before this body runs. The sprite
    // has to be set before the match starts, as the player's snake is built from the skin then.
    skin.bodySpriteAlt = assets.skinSettings[0].standardSkins[1].bodySprite;
    StartEmptyMatch();
  }

  // "a" for the alternate body, "b" for the body and "t" for the tail.
  std::string Sprites() const {
    std::string letters;
    for (const SnakeBodyPart* part : Player().BodyParts()) {
      const Sprite* sprite = part->GetSpriteRenderer().sprite;
      letters += sprite == skin.tailSprite ? 't' : sprite == skin.bodySpriteAlt ? 'a' : 'b';
    }
    return letters;
  }

  SkinSet& skin = assets.skinSettings[0].standardSkins[0];
};

TEST_F(SnakeBodyTest, TheBodyTapersAndIsSpacedByItsOwnSize) {
  EXPECT_EQ(Pose(Player(), 79, {50, 50}).BodyParts().size(), 7u);
  const Snake& snake = Pose(Player(), 80, {50, 50});
  EXPECT_FLOAT_EQ(snake.BodySize(), 1.1f);
  EXPECT_FLOAT_EQ(snake.HeadPart().Scale(), 1.1f);
  ASSERT_EQ(snake.BodyParts().size(), 8u);

  float x = 50;
  for (int i = 0; i < 8; ++i) {
    const Transform& part = snake.BodyParts()[i]->GetTransform();
    // Size falls by 0.15 over nine steps from the head's 1.1. The first part has 1.1 - 0.0167 =
    // 1.0833 and lies 0.53 * 1.0833 = 0.574 behind the head, the eighth has 0.967. Each gap uses
    // the scale of the part behind it.
    const float scale = 1.1f - 0.15f * static_cast<float>(i + 1) / 9;
    x -= 0.53f * scale;
    EXPECT_FLOAT_EQ(part.LocalScale().x, scale);
    EXPECT_LT(Distance(part.Position(), {x, 50}), 0.02f) << i;
    EXPECT_NEAR(part.Rotation(), -90, 2);
    EXPECT_LT(Distance(snake.BodyParts()[i]->Collider().Position(), part.Position()), 1e-4);
  }

  for (const auto& [length, tailSize] : {std::pair{400, 0.9f}, {800, 0.8f}, {1200, 0.6f}}) {
    Pose(Player(), length, {95, 50});
    EXPECT_NEAR(snake.BodyParts().back()->Scale(), tailSize, 0.02f) << length;
    EXPECT_FLOAT_EQ(snake.BodyParts().front()->Collider().Radius(), 0.5f);
  }
}

TEST_F(SnakeBodyTest, ABigStartIsLaidOutToItsLastPart) {
  const auto& parts = Pose(Player(), 400, {50, 50}).BodyParts();
  Wait(1);
  // Length 400 has 40 parts, so these are the last two. If the trail were too short for the body,
  // they would bunch up at its end.
  EXPECT_NEAR(Distance(parts[38]->Collider().Position(), parts[39]->Collider().Position()),
              0.53f * parts[39]->Scale(), 0.01f);
}

TEST_F(SnakeBodyTest, MovesAtItsSpeedTurnsGraduallyAndSlidesAlongTheEdge) {
  Snake& snake = Player();
  Wait(1);
  EXPECT_NEAR(snake.Position().x, 50 + 5 + 1.1f * 0.6f, 1e-3);

  snake.SetTargetDirection({0, 1});
  Step();
  // One step adds only 10/60 of the target to the heading, a turn of about 9.5 degrees instead of
  // the full 90.
  EXPECT_NEAR(snake.Direction().y / snake.Direction().x, 10.0f / 60, 1e-4);

  Pose(snake, 80, {98, 50}, Normalized({1, 1}));
  Wait(1);
  EXPECT_FLOAT_EQ(snake.Position().x, 100 - snake.HeadPart().Collider().Radius());
  // The edge stops x alone. Along y the snake still covers its diagonal share, (5 + 0.66) * 0.707
  // = 4.
  EXPECT_NEAR(snake.Position().y, 54, 0.01);
}

TEST_F(SnakeBodyTest, TheLastPartIsAlwaysTheTail) {
  EXPECT_EQ(Sprites(), "abababat");
  Player().AddLengthScore(9);
  EXPECT_EQ(Sprites(), "abababat");
  Player().AddLengthScore(21);
  // 80 + 9 + 21 makes 110, eleven parts, and the former tail at index 7 turns back into an
  // ordinary body part. The cut at index 5 then leaves five, the last of which becomes the tail.
  EXPECT_EQ(Sprites(), "abababababt");
  Player().GetEatenFromBodyPart(*Player().BodyParts()[5]);
  EXPECT_EQ(Sprites(), "ababt");
}

TEST_F(SnakeBodyTest, HeadsLieAboveBodiesThePlayerAboveAllAndLoosePartsBelow) {
  Snake& enemy = AddEnemy(100, {50, 20});
  const auto orders = [](const Snake& snake) {
    return std::vector{snake.HeadPart().HeadRenderer().sortingOrder,
                       snake.HeadPart().ClawLeftRenderer().sortingOrder,
                       snake.BodyParts().front()->GetSpriteRenderer().sortingOrder,
                       snake.BodyParts().back()->GetSpriteRenderer().sortingOrder};
  };
  // Orders count up from the tail: eight parts take 31001 to 31008, then come the claws and the
  // head. The enemy's ten parts start at 16101, which keeps its head below the player's tail.
  EXPECT_EQ(orders(Player()), (std::vector{31010, 31009, 31008, 31001}));
  EXPECT_EQ(orders(enemy), (std::vector{16112, 16111, 16110, 16101}));

  for (const auto& [snake, looseOrder] : {std::pair{&Player(), 101}, {&enemy, 201}}) {
    const SnakeBodyPart& tail = *snake->BodyParts().back();
    snake->GetEatenFromBodyPart(tail);
    // Cutting off only the tail makes it a loose part, which drops below the bodies of both
    // snakes.
    EXPECT_EQ(tail.GetSpriteRenderer().sortingOrder, looseOrder);
  }
}

}  // namespace
}  // namespace voravelle
