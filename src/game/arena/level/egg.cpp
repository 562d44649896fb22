/*
 * Puts a collider around the sprite on Awake, and removes both collider and object once the egg is
 * eaten.
 */
#include "game/arena/level/egg.h"

#include "game/arena/particle_manager.h"
#include "game/arena/sprite_collider.h"

namespace voravelle {

void Egg::Awake() {
  _renderer = Object().GetComponent<engine::SpriteRenderer>();
  _collider = CreateColliderAround(*_renderer, true, *this, _colliderLayer);
}

void Egg::GetEaten() {
  Burst();
  // OnDestroy asks for this as well, so the collider's Destroy must bear a second call.
  _collider->Destroy();
  Object().Destroy();
}

void Egg::Burst() const {
  ParticleManager::CreateParticle(ParticleManager::Particle::EggEaten, GetTransform().Position());
}

}  // namespace voravelle
