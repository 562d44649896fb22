/*
 * Records the track of a moving point as evenly spaced pins and finds the position and angle at a
 * given distance back along it. Pins are addressed by age, with 0 the newest, and the distance
 * from the free head to that pin is added on top. Initialize has to come before moving or
 * sampling, since both read the newest pin.
 */
#include "game/arena/snake/snake_path.h"

#include <bit>

namespace voravelle {

using namespace engine;

namespace {

// An upward direction gives 0, as the sprite points up.
float FacingAngle(Vector2 towardsHead) { return std::atan2(towardsHead.y, towardsHead.x) - Pi / 2; }

int NodesIn(float distance) { return static_cast<int>(distance / SnakePath::MinNodeDistance); }

}  // namespace

void SnakePath::Initialize(Vector2 headPosition) {
  _head = headPosition;
  _headDistance = 0;
  _pinnedCount = 0;
  Reserve(1);
  Pin({headPosition});
}

void SnakePath::UpdateHeadNode(Vector2 headPosition) {
  _head = headPosition;
  // Pins are added only for whole steps: a head 0.35 from the newest pin gets three more in a
  // straight line, and the remaining 0.05 waits for the next move.
  const Vector2 ahead = _head - Pinned(0).position;
  const int newNodes = NodesIn(Length(ahead));
  if (newNodes <= 0) return;
  const Vector2 step = Normalized(ahead) * MinNodeDistance;
  const float angle = FacingAngle(step);
  for (int i = 0; i < newNodes; ++i) Pin({Pinned(0).position + step, angle});
}

void SnakePath::UpdateCumulativeDistances() { _headDistance = Distance(_head, Pinned(0).position); }

void SnakePath::CheckTailClip() {
  // With a maximum of 1.05 and the head 0.3 ahead, 7 whole steps fit, so 8 pins stay.
  _pinnedCount = std::min(_pinnedCount, std::max(NodesIn(_maxPathLength - _headDistance), 0) + 1);
}

void SnakePath::SetMaxPathLength(float length) {
  _maxPathLength = length;
  CheckTailClip();
  Reserve(NodesIn(length) + 1);
}

SnakePath::Sample SnakePath::SamplePositionAndAngle(float distance) const {
  if (distance <= _headDistance || _pinnedCount == 1) {
    const Vector2 next = Pinned(0).position;
    return {Lerp(_head, next, InverseLerp(0, _headDistance, distance)), FacingAngle(_head - next)};
  }
  const float nodes = (distance - _headDistance) / MinNodeDistance;
  // Stops one short of the oldest pin, so that age + 1 exists. With the head 0.05 ahead, a
  // distance of 0.37 gives 3.2: a fifth of the way from pin 3 to pin 4.
  const int age = std::min(static_cast<int>(nodes), _pinnedCount - 2);
  const Sample& node = Pinned(age);
  return {Lerp(node.position, Pinned(age + 1).position, nodes - static_cast<float>(age)), node.angle};
}

SnakePath::PathNode SnakePath::Node(int index) const {
  if (index == 0) return {_head, 0};
  return {Pinned(index - 1).position, _headDistance + static_cast<float>(index - 1) * MinNodeDistance};
}

// The mask wraps the index only because the ring's size is a power of two: in a ring of 8, slot 7
// is followed by 0.
void SnakePath::Pin(const Sample& node) {
  // A full ring overwrites its oldest node, which lies beyond MaxPathLength.
  _newest = (_newest + 1) & (_ring.size() - 1);
  _ring[_newest] = node;
  _pinnedCount = std::min(_pinnedCount + 1, static_cast<int>(_ring.size()));
}

void SnakePath::Reserve(int pinnedCount) {
  if (static_cast<size_t>(pinnedCount) <= _ring.size()) return;
  std::vector<Sample> ring(std::bit_ceil(static_cast<size_t>(pinnedCount)));
  const size_t newest = ring.size() - 1;
  // Puts the newest pin in the last slot and older ones before it, so their ages stay valid.
  for (int age = 0; age < _pinnedCount; ++age) ring[newest - static_cast<size_t>(age)] = Pinned(age);
  _ring = std::move(ring);
  _newest = newest;
}

}  // namespace voravelle
