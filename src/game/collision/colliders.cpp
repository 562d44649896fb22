/*
 * Registers each circle with the collision system as it is made, cuts it off from listener and
 * system on Destroy, and solves the line test that raycasts use.
 */
#include "game/collision/circle_collider.h"
#include "game/collision/collision_system.h"

namespace voravelle {

using namespace engine;

void CustomCollider::Destroy() {
  _listener = nullptr;
  CollisionSystem::DeleteCollider(*this);
}

std::shared_ptr<CircleCollider> CircleCollider::Create(Vector2 position, float radius, bool isTrigger,
                                                       ICollisionListener* listener) {
  auto collider = std::make_shared<CircleCollider>(Key{}, position, radius, isTrigger, listener);
  CollisionSystem::RegisterCollider(collider);
  return collider;
}

std::optional<float> LineCircleCollisionTest(Vector2 start, Vector2 end, Vector2 centre, float radius) {
  const Vector2 f = start - centre;
  const Vector2 d = end - start;
  const float a = Dot(d, d);
  const float b = 2 * Dot(f, d);
  const float c = Dot(f, f) - radius * radius;
  const float discriminant = b * b - 4 * a * c;
  if (a == 0 || discriminant < 0) return std::nullopt;
  // The smaller root is where the line enters, as a fraction of its length: from x 0 to 10, a
  // circle at 5 of radius 1 gives 0.4.
  return (-b - std::sqrt(discriminant)) / (2 * a);
}

}  // namespace voravelle
