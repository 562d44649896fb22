#pragma once

#include <memory>

#include "engine/render/sprite_renderer.h"
#include "game/collision/circle_collider.h"

namespace voravelle {

class Snake;

// One segment of a snake's body, on an object of its own. Once broken away it lies in the arena as food,
// and belongs to the scene alone.
class SnakeBodyPart final : public engine::Component, public ICollisionListener {
 public:
  // At the snake's head, at scale 1. The collider keeps the size that the sprite has at that scale.
  static SnakeBodyPart& Create(Snake& snake, const engine::Sprite* sprite, int colliderLayer);

  // Null once the part has broken away.
  Snake* GetSnake() const { return _snake; }
  const engine::SpriteRenderer& GetSpriteRenderer() const { return *_renderer; }
  CircleCollider& Collider() const { return *_collider; }
  float Scale() const { return _scale; }

  void SetSprite(const engine::Sprite* sprite) { _renderer->sprite = sprite; }
  void SetSortingOrder(int order) { _renderer->sortingOrder = order; }
  void SetAlpha(float alpha) { _renderer->color = engine::Color::White().WithAlpha(alpha); }
  // In the world; the angle is in degrees.
  void UpdateTransform(engine::Vector2 position, float angle, float scale);

  // For the snake, which takes the part off its list.
  void BrokenApartFromSnake();
  // Cuts the snake here, if there is one, and goes up in a burst.
  void GetEaten();
  void Destroy();

 private:
  void OnDestroy() override { _collider->Destroy(); }

  Snake* _snake = nullptr;
  engine::SpriteRenderer* _renderer = nullptr;
  std::shared_ptr<CircleCollider> _collider;
  float _scale = 1;
};

}  // namespace voravelle
