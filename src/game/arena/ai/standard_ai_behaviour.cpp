/*
 * Steers a computer snake with two countdowns, one for wandering and one for dashes. Each frame
 * the dash decision runs first and compares the headings and positions of this snake and the
 * nearest one; a dash sets the target direction itself. The movement decision then picks a random
 * direction when its time is up, but stands back while a dash is active.
 */
#include "game/arena/ai/standard_ai_behaviour.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace voravelle {

using namespace engine;

namespace {

constexpr float SightDistance = 10;
constexpr float DodgeDegrees = 45;

// From 0 to 180; 0 when either vector has no length.
float DegreesBetween(Vector2 a, Vector2 b) {
  const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
  // Rounding can push the quotient slightly past 1, where acos would give NaN, hence the clamp.
  return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
}

Vector2 Turned(Vector2 v, float degrees) {
  const Vector2 turn = DirectionAt(degrees * DegreesToRadians);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

}  // namespace

void StandardAIBehaviour::Update() {
  DashDecisionUpdate();
  MovementDecisionUpdate();
}

const Snake* StandardAIBehaviour::GetClosestSnake(float maxDistance) const {
  const Snake& self = GetSnake();
  const Vector2 position = self.Position();
  const Snake* closest = nullptr;
  // Distances are compared as squares, which saves the roots: a limit of 10 starts as 100, then
  // shrinks to each nearer snake found.
  float closestSquared = maxDistance * maxDistance;
  for (const Snake* other : self.World().allSnakes) {
    const float squared = SquaredLength(other->Position() - position);
    if (other != &self && squared < closestSquared) {
      closest = other;
      closestSquared = squared;
    }
  }
  return closest;
}

void StandardAIBehaviour::MovementDecisionUpdate() {
  // The countdown stands still during a dash, so no random direction replaces the dash's heading.
  if (GetSnake().IsDashActive()) return;
  timeLeftToMovement -= Time::DeltaTime();
  if (timeLeftToMovement > 0) return;
  // The point's distance from the centre varies the rate of the turn.
  GetSnake().SetTargetDirection(Random::InsideUnitCircle());
  timeLeftToMovement = Random::Range(1.0f, 3.0f);
}

void StandardAIBehaviour::DashDecisionUpdate() {
  timeLeftToDash -= Time::DeltaTime();
  if (timeLeftToDash > 0) return;
  // Restarted before the search, so a look that finds nobody also waits 1.1 to 2.5 seconds for the
  // next.
  timeLeftToDash = Random::Range(1.1f, 2.5f);
  const Snake* other = GetClosestSnake(SightDistance);
  if (!other) return;

  const Vector2 heading = GetSnake().Direction();
  const Vector2 toOther = other->Position() - GetSnake().Position();
  const float headingsApart = DegreesBetween(heading, other->Direction());
  const float bearing = DegreesBetween(heading, toOther);

  // Both head the same way and the other is behind. Headings 30 to 75 or 105 to 135 degrees apart
  // match no case and cause no dash.
  if (headingsApart < 30) {
    const bool isFollowing = bearing > 135;
    if (isFollowing) GetSnake().DashForward();
  } else if (headingsApart > 135) {
    // The other is ahead, and one step along its direction shortens the gap: from {5, 0} with
    // direction {-1, 0}, 5 becomes 4.
    const bool isClosingIn = bearing < 45 && Length(toOther) > Length(toOther + other->Direction());
    // A trial turn by one degree tells the side: if it lowers the bearing, the dodge goes the
    // opposite way. Dead ahead, the bearing grows from 0 to 1, so the dodge is +45.
    const bool isOnTheLeft = DegreesBetween(Turned(heading, 1), toOther) < bearing;
    if (isClosingIn) DashTowards(Turned(heading, isOnTheLeft ? -DodgeDegrees : DodgeDegrees));
  } else if (headingsApart >= 75 && headingsApart <= 105) {
    DashTowards(heading);
  }
}

void StandardAIBehaviour::DashTowards(Vector2 heading) {
  // Added to the wait already drawn, which makes it 1.6 to 3.5 seconds after a dodge or a cut
  // across.
  timeLeftToDash += Random::Range(0.5f, 1.0f);
  GetSnake().SetTargetDirection(Normalized(heading));
  GetSnake().DashForward();
}

}  // namespace voravelle
