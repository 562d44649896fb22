/*
 * Moves a head along a SnakePath and checks the nodes it leaves and the points sampled from them.
 * Distances are measured backwards from the head along the trail. Angles count 0 as up, so a
 * stretch to the right reads -90 degrees.
 */
#include "game/arena/snake/snake_path.h"

#include <gtest/gtest.h>

namespace voravelle {
namespace {

using namespace engine;

// One frame's work in its needed order: the distances depend on the new head, and the clipping
// depends on the distances.
void Move(SnakePath& path, Vector2 head) {
  path.UpdateHeadNode(head);
  path.UpdateCumulativeDistances();
  path.CheckTailClip();
}

SnakePath PathOfLength(float length) {
  SnakePath path;
  path.SetMaxPathLength(length);
  path.Initialize({0, 0});
  return path;
}

TEST(SnakePathTest, PinsNodesAtEvenStepsBehindTheHead) {
  SnakePath path = PathOfLength(10);
  Move(path, {0.35f, 0});
  ASSERT_EQ(path.NodeCount(), 5);
  // A single jump of 0.35 still pins a node at each 0.1. The head itself comes first and the start
  // last.
  const float places[] = {0.35f, 0.3f, 0.2f, 0.1f, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(path.Node(i).position.x, places[i], 1e-6);
    EXPECT_NEAR(path.Node(i).cumulativeDistance, 0.35f - places[i], 1e-6);
  }
}

TEST(SnakePathTest, SamplesFollowTheTrailRoundACornerAndStopAtItsEnd) {
  SnakePath path = PathOfLength(10);
  Move(path, {2.0001f, 0});
  Move(path, {2, 1.05f});
  const struct {
    float distance;
    Vector2 position;
    float degrees;
  } cases[] = {{0.02f, {2, 1.03f}, 0}, {0.5f, {2, 0.55f}, 0}, {1.78f, {1.27f, 0}, -90}, {9, {0, 0}, -90}};
  for (const auto& [distance, position, degrees] : cases) {
    const SnakePath::Sample sample = path.SamplePositionAndAngle(distance);
    EXPECT_LT(Distance(sample.position, position), 1e-4) << distance;
    EXPECT_NEAR(sample.angle * RadiansToDegrees, degrees, 0.01) << distance;
  }
}

TEST(SnakePathTest, TwoNodesAtOneSpotGiveThatSpot) {
  SnakePath path;
  path.Initialize({3, 4});
  Move(path, {3, 4});
  for (float distance : {0.0f, 0.5f}) {
    EXPECT_EQ(path.SamplePositionAndAngle(distance).position, Vector2(3, 4));
    // The nodes have no distance between them, so a plain division by it would not give a finite
    // angle.
    EXPECT_TRUE(std::isfinite(path.SamplePositionAndAngle(distance).angle));
  }
}

TEST(SnakePathTest, KeepsOnlyItsLengthAndLosesNothingWhenThatGrows) {
  SnakePath path = PathOfLength(1.52f);
  Move(path, {20.05f, 0});
  // The head at 20.05 and the nodes from 20.0 down to 18.6 make 16; the next, at 18.5, lies beyond
  // 1.52.
  EXPECT_EQ(path.NodeCount(), 16);
  EXPECT_NEAR(path.SamplePositionAndAngle(5).position.x, 18.6f, 1e-3);

  path.SetMaxPathLength(50);
  Move(path, {30.05f, 0});
  EXPECT_NEAR(path.SamplePositionAndAngle(11).position.x, 19.05f, 1e-3);
  // What was clipped stays gone, so the longer path still ends at 18.6.
  EXPECT_NEAR(path.SamplePositionAndAngle(40).position.x, 18.6f, 1e-3);
}

}  // namespace
}  // namespace voravelle
