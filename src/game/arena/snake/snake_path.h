// The trail of a snake's head, along which its body is laid out: a chain of nodes from the head node,
// which moves freely, back towards the tail.
//
// All nodes behind the head node are MinNodeDistance apart, so a distance names its node by division:
// neither the upkeep nor a sample walks the chain. They lie in a ring that only grows with MaxPathLength,
// so that moving allocates nothing.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/namespaces.h"

namespace voravelle {

class SnakePath {
 public:
  static constexpr float MinNodeDistance = 0.1f;

  struct PathNode {
    engine::Vector2 position{};
    // Along the path, from the head node.
    float cumulativeDistance = 0;
  };

  struct Sample {
    engine::Vector2 position{};
    // In radians: the turn that makes a sprite which points up face towards the head.
    float angle = 0;
  };

  // Starts again with two nodes at that point.
  void Initialize(engine::Vector2 headPosition);
  bool IsInitialized() const { return _pinnedCount > 0; }

  // A movement step calls these three in this order.
  void UpdateHeadNode(engine::Vector2 headPosition);
  void UpdateCumulativeDistances();
  // Drops the nodes beyond MaxPathLength, but never the one behind the head node.
  void CheckTailClip();

  float MaxPathLength() const { return _maxPathLength; }
  void SetMaxPathLength(float length);

  // A distance beyond the end gives the last node.
  Sample SamplePositionAndAngle(float distance) const;

  int NodeCount() const { return _pinnedCount + 1; }
  // Node 0 is the head node.
  PathNode Node(int index) const;

 private:
  // A node and the angle of the stretch that leads from it to the next one towards the tail.
  const Sample& Pinned(int age) const {
    return _ring[(_newest - static_cast<size_t>(age)) & (_ring.size() - 1)];
  }
  void Pin(const Sample& node);
  void Reserve(int pinnedCount);

  engine::Vector2 _head{};
  // From the head node to the newest pinned one.
  float _headDistance = 0;
  float _maxPathLength = 0;
  // Its size is a power of two.
  std::vector<Sample> _ring;
  size_t _newest = 0;
  int _pinnedCount = 0;
};

}  // namespace voravelle
