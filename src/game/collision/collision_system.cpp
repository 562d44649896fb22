/*
 * Colliders sit in one list with a parallel list of states, and the grid's cells hold indices into
 * both. Each frame step first refills the grid from the states, then lets every registered,
 * enabled checker test the colliders in the cells it covers and call the listeners. Deletion only
 * clears flags; the next fill releases the collider, so indices and raw pointers hold for the
 * whole step and for raycasts after it. Until Initialize has sized the grid, steps and raycasts do
 * nothing.
 */
#include "game/collision/collision_system.h"

#include <stdexcept>

namespace voravelle {

using namespace engine;

namespace {

// A list that is a quarter gaps is closed up, so long as that is worth a walk over it.
constexpr size_t MinGapsToCompact = 256;

struct CellRange {
  Vector2Int first;
  Vector2Int last;
};

// The cells under a circle's box: the same sums, quotients and clamps as the system's CellAt(InCells(...))
// for both corners, all four at once.
class CellMap {
 public:
  CellMap(Vector2 worldMin, Vector2 divDistance, Vector2 lastCell)
      : _worldMin{worldMin.x, worldMin.y, worldMin.x, worldMin.y},
        _divDistance{divDistance.x, divDistance.y, divDistance.x, divDistance.y},
        _lastCell{lastCell.x, lastCell.y, lastCell.x, lastCell.y} {}

  // With the world starting at 0 and cells 5 wide, a circle at x 9 of radius 2 spans 7 to 11, or
  // 1.4 to 2.2 in cells, so it covers columns 1 to 2.
  CellRange Under(Vector2 centre, float radius) const {
    const Floats corners =
        Floats{centre.x, centre.y, centre.x, centre.y} + Floats{-radius, -radius, radius, radius};
    const Floats inCells = (corners - _worldMin) / _divDistance;
    // The comparison is false for a NaN, which so becomes 0, just as std::max(0.0f, x) makes it in
    // CellAt.
    const Floats low = 0.0f < inCells ? inCells : Floats{};
    const Ints cells = __builtin_convertvector(low < _lastCell ? low : _lastCell, Ints);
    return {{cells[0], cells[1]}, {cells[2], cells[3]}};
  }

 private:
  using Floats = float __attribute__((vector_size(16)));
  using Ints = int __attribute__((vector_size(16)));

  Floats _worldMin;
  Floats _divDistance;
  Floats _lastCell;
};

}  // namespace

CollisionSystem::~CollisionSystem() {
  if (_instance == this) _instance = nullptr;
  // Colliders that others still hold keep their own fields.
  for (const auto& collider : _customColliderList) {
    // The states die with the system, so the setters of a surviving collider must stop writing
    // through to them. Entries already released are null.
    if (collider) collider->_states = nullptr;
  }
}

CollisionSystem& CollisionSystem::Instance() {
  if (!_instance) throw std::logic_error("There is no collision system.");
  return *_instance;
}

void CollisionSystem::Initialize(const Bounds& worldBounds, int xDivision, int yDivision) {
  _worldMin = worldBounds.Min();
  _worldMax = worldBounds.Max();
  // At least one cell each way keeps the division below from being by zero, and the grid from
  // being empty, which FrameStep and RaycastInternal take to mean that it is not set up.
  _division = {std::max(xDivision, 1), std::max(yDivision, 1)};
  _divDistance = worldBounds.Size() / Vector2(_division);
  _lastCell = _division - 1;
  _takenSlots.assign(static_cast<size_t>(_division.x) * static_cast<size_t>(_division.y), 0);
  _divisions.assign(_takenSlots.size() * MaximumColliderPerDivision, 0);
}

void CollisionSystem::RegisterCollider(std::shared_ptr<CircleCollider> collider) {
  CollisionSystem& system = Instance();
  collider->_isRegistered = true;
  // Points to the vector and not to the element, since the push_back below can move every state.
  // The index stays right as long as both lists grow and shrink together.
  collider->_states = &system._states;
  collider->_stateIndex = static_cast<uint32_t>(system._states.size());
  system._states.push_back({collider.get(), collider->Position(), collider->Radius(), collider->Layer(),
                            collider->IsEnabled(), true});
  if (!collider->IsTrigger()) system._checkers.push_back(collider.get());
  system._customColliderList.push_back(std::move(collider));
}

inline Vector2Int CollisionSystem::CellAt(Vector2 inCells) const {
  // Clamping first makes the cast round down, and keeps it defined for any float.
  return {static_cast<int>(std::min(_lastCell.x, std::max(0.0f, inCells.x))),
          static_cast<int>(std::min(_lastCell.y, std::max(0.0f, inCells.y)))};
}

inline std::span<const uint32_t> CollisionSystem::CollidersIn(int x, int y) const {
  const size_t cell = IndexOf(x, y);
  return {&_divisions[cell * MaximumColliderPerDivision], _takenSlots[cell]};
}

Vector2Int CollisionSystem::CalculateDivision(Vector2 position) const { return CellAt(InCells(position)); }

// The half takes a cell's corner to its middle: with cells 5 wide from 0, cell 2 is centred on
// 12.5.
Bounds CollisionSystem::CalculateDivisionBounds(Vector2Int cell) const {
  return {_worldMin + (Vector2(cell) + 0.5f) * _divDistance, _divDistance / 2.0f};
}

void CollisionSystem::FrameStep() {
  if (_divisions.empty()) return;
  FillGrid();
  // By index, since a listener may register more.
  for (size_t i = 0; i < _checkers.size(); ++i) {
    CircleCollider& checker = *_checkers[i];
    // Tested at each checker's turn, since an earlier listener may have destroyed or disabled it.
    // One registered during the step gets its turn too, though others cannot find it before the
    // next fill.
    if (checker._isRegistered && checker.IsEnabled()) CheckCollision(checker);
  }
}

void CollisionSystem::FillGrid() {
  // Compaction changes indices, so it has to come before any slot is written.
  CompactList();
  std::ranges::fill(_takenSlots, 0);
  // Held apart from the members, which the stores below could otherwise overwrite as far as the compiler
  // knows.
  uint16_t* const takenSlots = _takenSlots.data();
  uint32_t* const slots = _divisions.data();
  const auto place = [&](uint32_t index, size_t cell) {
    uint16_t& taken = takenSlots[cell];
    // Slots are handed out in list order, so in a crowded cell the colliders registered first are
    // the ones that get in.
    if (taken < MaximumColliderPerDivision) slots[cell * MaximumColliderPerDivision + taken++] = index;
  };
  const CellMap cells(_worldMin, _divDistance, _lastCell);
  const ColliderState* const states = _states.data();
  const auto count = static_cast<uint32_t>(_states.size());
  for (uint32_t i = 0; i < count; ++i) {
    const ColliderState& state = states[i];
    if (!state.isRegistered) {
      // A collider deleted since the last fill is let go once the checkers are rid of it.
      if (auto& deleted = _customColliderList[i]) {
        deleted->_states = nullptr;
        _released.push_back(std::move(deleted));
        ++_gaps;
      }
      continue;
    }
    // Disabled colliders are placed as well, because rays must still find them.
    const auto [first, last] = cells.Under(state.position, state.radius);
    // Most colliders are much smaller than a cell.
    if (first == last) {
      place(i, IndexOf(first.x, first.y));
      continue;
    }
    for (int x = first.x; x <= last.x; ++x) {
      for (int y = first.y; y <= last.y; ++y) place(i, IndexOf(x, y));
    }
  }
  if (_released.empty()) return;
  // This reads every checker, deleted ones included, so it must run while _released still owns
  // them. The clear after it may destroy them.
  std::erase_if(_checkers, [](const CircleCollider* checker) { return !checker->_isRegistered; });
  _released.clear();
}

void CollisionSystem::CompactList() {
  // With 300 gaps, a list of 1000 is closed up, as 1200 is not below 1000, but a list of 2000 is
  // left for later.
  if (_gaps < MinGapsToCompact || _gaps * 4 < _states.size()) return;
  size_t kept = 0;
  for (size_t i = 0; i < _states.size(); ++i) {
    if (!_customColliderList[i]) continue;
    if (kept != i) {
      _customColliderList[kept] = std::move(_customColliderList[i]);
      _states[kept] = _states[i];
      // Without the new index, the collider's setters would write to another collider's state.
      // Order is kept, so checks still follow registration.
      _customColliderList[kept]->_stateIndex = static_cast<uint32_t>(kept);
    }
    ++kept;
  }
  _customColliderList.resize(kept);
  _states.resize(kept);
  _gaps = 0;
}

// The range of cells is fixed at the start, even if a listener moves the collider meanwhile, while
// the touch test uses its current position. Two checkers that touch each find the other, so such a
// pair is reported on both their turns.
void CollisionSystem::CheckCollision(CircleCollider& collider) const {
  const uint32_t self = collider._stateIndex;
  const auto [first, last] =
      CellMap(_worldMin, _divDistance, _lastCell).Under(_states[self].position, _states[self].radius);
  for (int x = first.x; x <= last.x; ++x) {
    for (int y = first.y; y <= last.y; ++y) {
      for (const uint32_t index : CollidersIn(x, y)) {
        // Looked up afresh each time, as a listener may register colliders, which can move the states.
        const ColliderState& own = _states[self];
        const ColliderState& other = _states[index];
        // The layer test also rules out the collider itself, which is listed in its own cells.
        if (other.layer == own.layer || !other.isEnabled) continue;
        if (!CirclesTouch(own.position, own.radius, other.position, other.radius)) continue;
        // Taken before the first listener runs, as `other` may refer to moved memory after that.
        // The list keeps the collider alive until the next fill, even if that listener destroys
        // it.
        CircleCollider& found = *other.collider;
        collider.CollisionOccured(found);
        found.CollisionOccured(collider);
      }
    }
  }
}

CircleCollider* CollisionSystem::Raycast(Vector2 start, Vector2 end, int discardLayer) {
  return Instance().RaycastInternal(start, end, discardLayer);
}

CircleCollider* CollisionSystem::RaycastInternal(Vector2 start, Vector2 end, int discardLayer) const {
  if (_divisions.empty()) return nullptr;
  for (Vector2* point : {&start, &end}) {
    *point = {Clamp(point->x, _worldMin.x, _worldMax.x), Clamp(point->y, _worldMin.y, _worldMax.y)};
  }
  const Vector2 from = InCells(start);
  const Vector2 to = InCells(end);
  const Vector2 delta{std::abs(to.x - from.x), std::abs(to.y - from.y)};
  const Vector2Int step{to.x > from.x ? 1 : -1, to.y > from.y ? 1 : -1};
  Vector2Int cell = CellAt(from);
  const Vector2Int lastCell = CellAt(to);

  // Positive when the line leaves the current cell through its top or bottom, else through a side.
  const Vector2 inside = from - Vector2(cell);
  // Compares the way left to the side with the way left to the top or bottom, each scaled by the
  // other axis's delta to avoid dividing. From (0.5, 0.5) to (3.5, 1.5) it is 0.5 * 1 - 0.5 * 3 =
  // -1, so the first move is sideways; the moves are x, x, y, x.
  float error =
      (step.x > 0 ? 1 - inside.x : inside.x) * delta.y - (step.y > 0 ? 1 - inside.y : inside.y) * delta.x;
  // On an upright or level line the infinity survives every later step, so all moves go the one
  // way.
  if (delta.x == 0) error = std::numeric_limits<float>::infinity();
  if (delta.y == 0) error = -std::numeric_limits<float>::infinity();

  // Each move changes one coordinate by one, so the cells' distance in x plus that in y is the
  // number of moves to the last cell.
  for (int movesLeft = std::abs(lastCell.x - cell.x) + std::abs(lastCell.y - cell.y);; --movesLeft) {
    CircleCollider* nearest = nullptr;
    float nearestHit = std::numeric_limits<float>::max();
    for (const uint32_t index : CollidersIn(cell.x, cell.y)) {
      const ColliderState& collider = _states[index];
      if (collider.layer == discardLayer) continue;
      const std::optional<float> hit =
          LineCircleCollisionTest(start, end, collider.position, collider.radius);
      if (hit && *hit < nearestHit) {
        nearest = collider.collider;
        nearestHit = *hit;
      }
    }
    if (nearest || movesLeft == 0) return nearest;

    if (error > 0) {
      cell.y += step.y;
      error -= delta.x;
    } else {
      cell.x += step.x;
      error += delta.y;
    }
    // A line to the outer edge may step out of the grid before its moves run out, and there are no
    // slots to read there.
    if (cell.x < 0 || cell.y < 0 || cell.x >= _division.x || cell.y >= _division.y) return nullptr;
  }
}

}  // namespace voravelle
