/*
 * Runs tweens over real frames and checks what shows: a test plays one for an owner, moves time on
 * and reads the target's transform. Callbacks append to a shared string, so their order and number
 * can be compared too. Owner and target are separate objects, so a test can destroy one without
 * the other.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace vantorel::engine {
namespace {

struct Owner : Component {};

class TweenTest : public test::EngineTest {
 protected:
  Tween TurnTo(float degrees, float seconds) {
    return Tween::Rotate(target, degrees, seconds).SetEase(Ease::Linear);
  }

  // The rotation after each further half second.
  void ExpectRotations(const std::vector<float>& expected) {
    for (size_t i = 0; i < expected.size(); ++i) {
      Wait(0.5);
      EXPECT_NEAR(target.LocalRotation(), expected[i], 0.01) << "after half second " << i + 1;
    }
  }

  Owner& owner = Spawn<Owner>();
  Transform& target = Game().CreateObject("target").GetTransform();
  std::string calls;
};

TEST_F(TweenTest, StepsStartFromWhereTheEarlierOnesEnded) {
  // The joined scale outlasts the turn and sets the step's length, so the rotation rests at 10
  // until 1.5 s and then climbs from 10 to 30.
  const TweenHandle handle = Tween::Sequence()
                                 .Append(TurnTo(10, 1))
                                 .Join(Tween::Scale(target, 3, 1.5f))
                                 .AppendCallback([&] { calls += "between "; })
                                 .Append(TurnTo(30, 1))
                                 .OnComplete([&] { calls += "complete"; })
                                 .Play(owner);
  ExpectRotations({5, 10, 10, 20, 30, 30});
  EXPECT_EQ(target.LocalScale(), Vector2(3, 3));
  EXPECT_EQ(calls, "between complete");
  EXPECT_FALSE(handle.IsPlaying());
}

TEST_F(TweenTest, ARestartGoesBackToTheFirstValuesAndInnerLoopsGoBackAndForth) {
  // A round takes 2.75 s: the wait, a jump to 100, a second up and a second back. So 1.0 s shows
  // 125, a quarter of the climb, and at 3.0 s the next round waits at the restored 0.
  Tween::Sequence()
      .AppendInterval(0.75f)
      .Append(TurnTo(100, 0))
      .Append(TurnTo(200, 1).SetLoops(2, LoopType::BackAndForth))
      .AppendCallback([&] { calls += "end "; })
      .SetLoops(Tween::Forever)
      .Play(owner);
  ExpectRotations({0, 125, 175, 175, 125, 0, 100, 150, 200, 150});
  EXPECT_EQ(calls, "end ");
}

TEST_F(TweenTest, ALongFrameSkipsNoCallback) {
  Time::SetScale(0);
  Tween::Sequence()
      .AppendInterval(1)
      .AppendCallback([&] { calls += "x"; })
      .SetLoops(3)
      .SetUnscaled()
      .Play(owner);
  TurnTo(10, 1).Play(owner);
  // A single frame of ten seconds spans all three rounds.
  clock.Advance(TimeSpan::FromSeconds(10));
  Step();
  EXPECT_EQ(calls, "xxx");
  EXPECT_EQ(target.LocalRotation(), 0);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequence) {
  // Declared first because the callback captures it by reference. The turn is instant, so a
  // sequence that ran on after the kill would show 10.
  TweenHandle handle;
  handle = Tween::Sequence()
               .AppendCallback([&] { handle.Kill(); })
               .Append(TurnTo(10, 0))
               .OnComplete([&] { calls += "complete"; })
               .Play(owner);
  ExpectRotations({0});
  EXPECT_EQ(calls, "");
}

TEST_F(TweenTest, ATweenOutlivesItsTargetButNotItsOwner) {
  const TweenHandle handle = TurnTo(10, 1).OnComplete([&] { calls += "complete"; }).Play(owner);
  target.Object().Destroy();
  Wait(0.5);
  EXPECT_TRUE(handle.IsPlaying());
  owner.Object().Destroy();
  Wait(1);
  EXPECT_EQ(calls, "");
}

TEST(Ease, HalfwayValues) {
  // In and Out mirror each other, so their halves add up to 1: 0.2929 + 0.7071.
  const std::pair<Ease, float> cases[] = {
      {Ease::InSine, 0.2929f}, {Ease::OutSine, 0.7071f}, {Ease::InOutSine, 0.5f},  {Ease::InQuad, 0.25f},
      {Ease::OutQuad, 0.75f},  {Ease::InCubic, 0.125f},  {Ease::InBack, -0.0877f}, {Ease::OutBack, 1.0877f}};
  for (const auto& [ease, value] : cases) EXPECT_NEAR(Evaluate(ease, 0.5f), value, 1e-4);
}

}  // namespace
}  // namespace vantorel::engine
