// Finds the contacts between circles, on a uniform grid that is rebuilt late in every frame. There is one
// in the game, and it must be awake before the first collider is made. Main thread only.
//
// Every enabled collider that is no trigger looks through the cells that it covers, in the order of
// registration. Both sides hear of each contact, once for every cell that they share.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "game/collision/circle_collider.h"

namespace voravelle {

class CollisionSystem : public engine::Component {
 public:
  // A full cell leaves further colliders out for that frame.
  static constexpr int MaximumColliderPerDivision = 100;

  ~CollisionSystem() override;

  // What lies outside the bounds counts as lying in the nearest cell.
  void Initialize(const engine::Bounds& worldBounds, int xDivision, int yDivision);

  static void RegisterCollider(std::shared_ptr<CircleCollider> collider);
  static void DeleteCollider(CustomCollider& collider) {
    collider._isRegistered = false;
    if (collider._states) collider.State().isRegistered = false;
  }

  // Walks the cells from `start` to `end`, and stops in the first that holds a collider on the line through
  // them. Reads the grid of the last frame step, so the result may be destroyed already, and is not to be
  // kept beyond the next step.
  static CircleCollider* Raycast(engine::Vector2 start, engine::Vector2 end, int discardLayer);

  engine::Vector2Int CalculateDivision(engine::Vector2 position) const;
  engine::Bounds CalculateDivisionBounds(engine::Vector2Int cell) const;

  // Rebuilds the grid and reports the contacts. Allocates nothing.
  void FrameStep();

 private:
  void Awake() override { _instance = this; }
  void LateUpdate() override { FrameStep(); }

  static CollisionSystem& Instance();

  void FillGrid();
  // Closes up the gaps that deleted colliders left in the list, once there are enough of them.
  void CompactList();
  void CheckCollision(CircleCollider& collider) const;
  CircleCollider* RaycastInternal(engine::Vector2 start, engine::Vector2 end, int discardLayer) const;

  engine::Vector2 InCells(engine::Vector2 position) const { return (position - _worldMin) / _divDistance; }
  engine::Vector2Int CellAt(engine::Vector2 inCells) const;
  size_t IndexOf(int x, int y) const {
    return static_cast<size_t>(x) * static_cast<size_t>(_division.y) + static_cast<size_t>(y);
  }
  std::span<const uint32_t> CollidersIn(int x, int y) const;

  static inline CollisionSystem* _instance = nullptr;

  engine::Vector2 _worldMin{};
  engine::Vector2 _worldMax{};
  engine::Vector2Int _division{};
  engine::Vector2 _divDistance{1, 1};
  engine::Vector2 _lastCell{};
  // MaximumColliderPerDivision slots for each cell, and how many of them are taken. A slot holds the index
  // of a collider in the list.
  std::vector<uint32_t> _divisions;
  std::vector<uint16_t> _takenSlots;
  // Every collider in the order of registration, and beside it what the grid reads of it. A deleted
  // collider stays, and so alive, until the grid that lists it is rebuilt; then only its state stays, as
  // a gap, until CompactList.
  std::vector<std::shared_ptr<CircleCollider>> _customColliderList;
  std::vector<ColliderState> _states;
  size_t _gaps = 0;
  std::vector<std::shared_ptr<CircleCollider>> _released;
  // Those of the list that are no triggers.
  std::vector<CircleCollider*> _checkers;
};

}  // namespace voravelle
