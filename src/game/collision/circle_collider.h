#pragma once

#include <memory>
#include <optional>

#include "game/collision/custom_collider.h"

namespace voravelle {

class CircleCollider final : public CustomCollider {
  struct Key {};

 public:
  // Registers the collider with the scene's CollisionSystem, which shares it until its grid has let go.
  static std::shared_ptr<CircleCollider> Create(engine::Vector2 position, float radius, bool isTrigger,
                                                ICollisionListener* listener);

  CircleCollider(Key, engine::Vector2 position, float radius, bool isTrigger, ICollisionListener* listener)
      : CustomCollider(position, isTrigger, listener), _radius(radius) {}

  float Radius() const { return _radius; }
  engine::Bounds GetAABB() const override { return {Position(), {_radius, _radius}}; }

 private:
  float _radius;
};

// Circles that only just touch count.
inline bool CirclesTouch(engine::Vector2 a, float aRadius, engine::Vector2 b, float bRadius) {
  const float reach = aRadius + bRadius;
  return engine::SquaredLength(a - b) <= reach * reach;
}

inline bool CircleCircleCollisionTest(const CircleCollider& a, const CircleCollider& b) {
  return CirclesTouch(a.Position(), a.Radius(), b.Position(), b.Radius());
}

// Where the endless line through the two points enters the circle, in lengths of the segment from `start`.
std::optional<float> LineCircleCollisionTest(engine::Vector2 start, engine::Vector2 end,
                                             engine::Vector2 centre, float radius);

}  // namespace voravelle
