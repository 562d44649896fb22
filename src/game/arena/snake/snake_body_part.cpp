/*
 * Builds a body segment as a child object of its snake and carries it through to loose food or
 * destruction. While attached, it is placed by the snake's layout. A bite cuts the snake first,
 * which detaches the segment and those behind it, and then destroys the bitten one. The pointer to
 * the snake tells the two states apart.
 */
#include "game/arena/snake/snake_body_part.h"

#include "game/arena/collision_layers.h"
#include "game/arena/particle_manager.h"
#include "game/arena/snake/snake.h"
#include "game/arena/sprite_collider.h"

namespace voravelle {

using namespace engine;

namespace {

// Above the eggs and below every living snake, in the order that the part had in its own.
int LooseSortingOrder(int order) {
  // The first band that the order reaches is taken, so the higher base has to come first.
  for (int band : {Snake::MainPlayerBaseSortingOrder, Snake::EnemyBaseSortingOrder}) {
    if (order >= band) return order - band + 100;
  }
  return order + 100;
}

}  // namespace

SnakeBodyPart& SnakeBodyPart::Create(Snake& snake, const Sprite* sprite, int colliderLayer) {
  SceneObject& object = snake.Object().CreateChild("BodyPart");
  auto& part = object.AddComponent<SnakeBodyPart>();
  part._snake = &snake;
  part._renderer = &object.AddComponent<SpriteRenderer>(sprite);
  part._collider = CreateColliderAround(*part._renderer, true, part, colliderLayer);
  return part;
}

void SnakeBodyPart::UpdateTransform(Vector2 position, float angle, float scale) {
  Transform& transform = GetTransform();
  transform.SetPosition(position);
  transform.SetLocalRotation(angle);
  transform.SetLocalScale(scale);
  _scale = scale;
  // The collider keeps a position of its own and does not follow the transform by itself here.
  _collider->SetPosition(position);
}

void SnakeBodyPart::BrokenApartFromSnake() {
  SetSortingOrder(LooseSortingOrder(_renderer->sortingOrder));
  // Needs the snake to find the new parent, so the pointer is cleared last.
  Object().SetParent(*_snake->Object().Parent(), true);
  _collider->SetLayer(EggCollisionLayer);
  _snake = nullptr;
}

void SnakeBodyPart::GetEaten() {
  if (_snake) _snake->GetEatenFromBodyPart(*this);
  ParticleManager::CreateParticle(ParticleManager::Particle::EggEaten, _collider->Position());
  Destroy();
}

void SnakeBodyPart::Destroy() {
  _collider->Destroy();
  Object().Destroy();
  _snake = nullptr;
}

}  // namespace voravelle
