// How a snake moves, grows and is cut.
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/arena/collision_layers.h"
#include "game/arena/snake/snake.h"

namespace voravelle {

using namespace engine;

namespace {

// The body size is 1 plus the length score over this, so a score of 400 gives 1.5.
constexpr float LengthScorePerBodySize = 800;
constexpr float SpeedPerBodySize = 0.6f;
constexpr double EnemyGrowthFactor = 1.5;
constexpr int SortingOrdersPerSnake = 100;
// The path is kept longer than the body by counting the first spacing this often.
constexpr float FirstSpacingWeight = 2.5f;

// The size that the body tapers towards: the bigger the snake, the sharper its tail.
float TailSize(float bodySize) {
  if (bodySize < 1.5f) return 0.95f;
  if (bodySize < 2) return 0.9f;
  return bodySize < 2.5f ? 0.8f : 0.6f;
}

constexpr size_t PrefetchParts = 4;

// Every cache line of an object, which need not start on one.
void PrefetchObject(const void* object, size_t size) {
  // The last byte is asked for separately because the steps count from the object's start: 64
  // bytes that begin in the middle of a cache line reach into a second one, which the loop alone
  // would miss.
  const auto* bytes = static_cast<const char*>(object);
  for (size_t offset = 0; offset < size; offset += 64) __builtin_prefetch(bytes + offset);
  __builtin_prefetch(bytes + size - 1);
}

}  // namespace

void Snake::MovementUpdate() {
  const float dt = Time::DeltaTime();
  // Adds a little of the target direction and normalizes again, so the snake turns gradually and
  // the turn does not alter its speed.
  _direction = Normalized(_direction + _targetDirection * dt * turnSpeed);
  const float effectiveSpeed = speed + _speedScale * _bodySize * SpeedPerBodySize;
  const Vector2 wanted = Position() + _direction * effectiveSpeed * dt;
  // The level bounds are drawn in by the head collider's radius, so the circle stays inside and
  // not just its centre.
  const Vector2 low = _levelBounds.Min() + _headPart->Collider().Radius();
  const Vector2 high = _levelBounds.Max() - _headPart->Collider().Radius();
  const Vector2 position{Clamp(wanted.x, low.x, high.x), Clamp(wanted.y, low.y, high.y)};
  GetTransform().SetPosition(position);

  // The path has to take in the new head position before LayOutBody samples it, or the body would
  // trail a step behind the head.
  _path.UpdateHeadNode(position);
  _path.UpdateCumulativeDistances();
  _path.CheckTailClip();
  // The sprite points up at angle 0, hence the 90 degrees: a snake heading straight up has an
  // atan2 of 90 and needs no turn.
  _headPart->UpdateTransform(position, std::atan2(_direction.y, _direction.x) * RadiansToDegrees - 90,
                             _bodySize);
  LayOutBody();
}

// Places the parts from head to tail at growing distances along the path. The spacing is read
// before UpdateTransform, so it uses the scale that the part got in the previous layout, or 1 for
// a new part.
void Snake::LayOutBody() {
  float distance = 0;
  const size_t count = _bodyParts.size();
  for (size_t i = 0; i < count; ++i) {
    // The parts, their transforms and colliders lie apart on the heap: ask for them a few parts ahead, the
    // parts first and what they point to once they are near.
    if (i + 2 * PrefetchParts < count) {
      PrefetchObject(_bodyParts[i + 2 * PrefetchParts], sizeof(SnakeBodyPart));
    }
    if (i + PrefetchParts < count) {
      const SnakeBodyPart& ahead = *_bodyParts[i + PrefetchParts];
      PrefetchObject(&ahead.GetTransform(), sizeof(Transform));
      PrefetchObject(&ahead.Collider(), sizeof(CircleCollider));
    }
    SnakeBodyPart& part = *_bodyParts[i];
    distance += CalculateBodyPartSpacing(part);
    const auto [position, angle] = _path.SamplePositionAndAngle(distance);
    part.UpdateTransform(position, angle * RadiansToDegrees, CalculateBodyPartScale(static_cast<int>(i)));
  }
}

// Shrinks evenly from the head's size towards TailSize and reaches neither, because of the extra 1
// in the divisor. With a body size of 2 and 3 parts, the tail size is 0.8 and the taper 1.2, which
// gives scales of 1.7, 1.4 and 1.1.
float Snake::CalculateBodyPartScale(int index) const {
  const float taper = _bodySize - TailSize(_bodySize);
  return _bodySize - taper * static_cast<float>(index + 1) / static_cast<float>(BodyPartCount() + 1);
}

float Snake::CalculateBodyPartSpacing(const SnakeBodyPart& part) const {
  return (BodyPartDistanceRatio + DashExtraBodyPartDistanceRatio * _dashExtraBodyPartDistanceFactor) *
         part.Scale();
}

float Snake::CalculateSnakeRealLength() const {
  float length = 0;
  for (int i = 0; i < BodyPartCount(); ++i) {
    length += CalculateBodyPartSpacing(*_bodyParts[i]) * (i == 0 ? FirstSpacingWeight : 1);
  }
  return length;
}

int Snake::CalculateBaseSortingOrder() const {
  return _snakeIndex * SortingOrdersPerSnake +
         (_isMainPlayer ? MainPlayerBaseSortingOrder : EnemyBaseSortingOrder);
}

void Snake::UpdateSpriteSortingOrders() {
  // Counts down from the head: with 3 parts, they get base + 3, + 2 and + 1, and the head gets
  // base + 5. The gap at base + 4 is for the claws, which the head puts one below itself.
  int order = CalculateBaseSortingOrder() + BodyPartCount();
  _headPart->SetSortingOrder(order + 2);
  for (SnakeBodyPart* part : _bodyParts) part->SetSortingOrder(order--);
}

void Snake::SetSnakeAlpha(float alpha) {
  _headPart->SetAlpha(alpha);
  for (SnakeBodyPart* part : _bodyParts) part->SetAlpha(alpha);
}

// An enemy's gain is scaled up first, so 4 becomes 6; an active double grow booster then doubles
// the result. Parts are added only when the new score calls for more than there are, and this
// method takes none away.
void Snake::AddLengthScore(int lengthScore) {
  if (!_isMainPlayer) lengthScore = RoundToInt(lengthScore * EnemyGrowthFactor);
  _lengthScore += IsDoubleGrowBoosterActive() ? 2 * lengthScore : lengthScore;
  const int missingParts = CalculateBodyPartCount(_lengthScore) - BodyPartCount();
  if (missingParts > 0) AddBodyParts(missingParts);
  SnakeLengthScoreChanged();
}

void Snake::SnakeLengthScoreChanged() {
  _bodySize = static_cast<float>(_lengthScore) / LengthScorePerBodySize + 1;
  _scoreStats.UpdateLength(_lengthScore);
}

void Snake::AddBodyParts(int newBodyPartCount) {
  if (newBodyPartCount <= 0) return;
  // The old tail is about to lie inside the body, so it swaps the tail sprite for the body sprite
  // of its index.
  if (!_bodyParts.empty()) _bodyParts.back()->SetSprite(_skinSet.GetBodySpriteByIndex(BodyPartCount() - 1));
  for (int left = newBodyPartCount; left > 0; --left) {
    const Sprite* sprite = left == 1 ? _skinSet.tailSprite : _skinSet.GetBodySpriteByIndex(BodyPartCount());
    _bodyParts.push_back(&SnakeBodyPart::Create(*this, sprite, SnakeCollisionLayer(_snakeIndex)));
  }
  SnakeBodyPartCountChange();
}

void Snake::SnakeBodyPartCountChange() {
  UpdateSpriteSortingOrders();
  _path.SetMaxPathLength(CalculateSnakeRealLength());
  // Parts added while the snake is a ghost must take on the same alpha as the rest.
  if (IsGhostBoosterActive()) SetSnakeAlpha(_world->settings.ghostBoosterAlpha);
}

// Cuts the body at this part, which is lost along with those behind it: of 12 parts, a cut at
// index 8 leaves 8. A part that is not on the list changes nothing, and a cut before minBodyCount
// kills the snake instead.
void Snake::GetEatenFromBodyPart(const SnakeBodyPart& bodyPart) {
  const auto index = static_cast<int>(std::ranges::find(_bodyParts, &bodyPart) - _bodyParts.begin());
  if (index == BodyPartCount()) return;
  if (index < _world->settings.minBodyCount) {
    Die();
    return;
  }
  BreakAwayFrom(index);
  // The list is not empty here as long as minBodyCount is above zero, since a lower index has
  // returned already.
  _bodyParts.back()->SetSprite(_skinSet.tailSprite);
  // The score must drop to what the remaining parts stand for, or the next AddLengthScore would
  // grow the lost ones back.
  _lengthScore = CalculateLengthScore(BodyPartCount());
  SnakeLengthScoreChanged();
}

// The parts live on in the scene; the list only lets go of its pointers.
void Snake::BreakAwayFrom(int index) {
  for (int i = index; i < BodyPartCount(); ++i) _bodyParts[i]->BrokenApartFromSnake();
  _bodyParts.resize(index);
}

void Snake::DestroyBodyParts() {
  for (SnakeBodyPart* part : _bodyParts) part->Destroy();
  _bodyParts.clear();
}

}  // namespace voravelle
