#pragma once

#include <memory>

#include "engine/render/sprite_renderer.h"
#include "game/collision/circle_collider.h"

namespace voravelle {

// Food that lies in the arena until a head finds it. It goes on an object that has a sprite renderer and
// stands in its place already.
class Egg : public engine::Component, public ICollisionListener {
 public:
  explicit Egg(int colliderLayer) : _colliderLayer(colliderLayer) {}

  const engine::SpriteRenderer& GetSpriteRenderer() const { return *_renderer; }
  CircleCollider& Collider() const { return *_collider; }
  int ColliderLayer() const { return _colliderLayer; }

  // Bursts, and is gone for good.
  virtual void GetEaten();

 protected:
  void Awake() override;
  void OnDestroy() override { _collider->Destroy(); }

  void Burst() const;

 private:
  int _colliderLayer;
  engine::SpriteRenderer* _renderer = nullptr;
  std::shared_ptr<CircleCollider> _collider;
};

}  // namespace voravelle
