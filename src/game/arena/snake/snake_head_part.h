#pragma once

#include <memory>

#include "engine/render/sprite_renderer.h"
#include "game/collision/circle_collider.h"

namespace voravelle {

class Snake;
class SnakeBodyPart;

// A snake's head and claws, and the rules of eating: a head takes any egg, and the parts and heads that are
// smaller than itself unless their snake is a ghost.
class SnakeHeadPart final : public ICollisionListener {
 public:
  // Dresses the snake's three renderers in its skin. The collider keeps the size that the head has now.
  SnakeHeadPart(Snake& snake, int colliderLayer);

  // Null once destroyed.
  Snake* GetSnake() const { return _snake; }
  bool IsMainPlayer() const;
  const engine::SpriteRenderer& HeadRenderer() const { return _head; }
  const engine::SpriteRenderer& ClawLeftRenderer() const { return _clawLeft; }
  const engine::SpriteRenderer& ClawRightRenderer() const { return _clawRight; }
  CircleCollider& Collider() const { return *_collider; }
  float Scale() const;

  // A disabled head is hidden and touches nothing.
  void SetEnabled(bool enabled);
  // The claws lie just below.
  void SetSortingOrder(int order);
  void SetAlpha(float alpha);
  // The snake's object is at that position already. The angle is in degrees.
  void UpdateTransform(engine::Vector2 position, float angle, float scale);
  void Destroy();

  void OnCollision(CustomCollider& main, CustomCollider& other) override;

 private:
  // Returns whether there was anything to bite.
  bool Bite(ICollisionListener& prey);
  bool Outgrows(float scale, const Snake* owner) const;
  void Swallow(int lengthScore);

  Snake* _snake;
  engine::SpriteRenderer& _head;
  engine::SpriteRenderer& _clawLeft;
  engine::SpriteRenderer& _clawRight;
  std::shared_ptr<CircleCollider> _collider;
};

}  // namespace voravelle
