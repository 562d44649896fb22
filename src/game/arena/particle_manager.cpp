/*
 * Reuses burst effects: an inactive copy counts as free, and Update frees a copy by deactivating
 * it when its time is up.
 */
#include "game/arena/particle_manager.h"

#include "engine/core/time.h"

namespace voravelle {

using namespace engine;

ParticleManager::~ParticleManager() {
  // If another manager has registered since, its entry stays.
  if (_instance == this) _instance = nullptr;
}

void ParticleManager::CreateParticle(Particle particle, Vector2 position) {
  if (_instance && particle == Particle::EggEaten) _instance->CreateEggEatenParticle(position);
}

void ParticleManager::CreateEggEatenParticle(Vector2 position) {
  auto& pool = _eggEatenParticlePool;
  auto effect =
      std::ranges::find_if(pool, [](const auto& pooled) { return !pooled.system->Object().IsActive(); });
  // Growing the vector invalidates the old iterator, so the one that insert returns is taken.
  if (effect == pool.end()) effect = pool.insert(effect, {&eggEatenParticle.Instantiate(Object())});

  ParticleSystem& system = *effect->system;
  system.Object().SetActive(true);
  system.GetTransform().SetPosition(position);
  system.Play();
  // Set anew at each use; otherwise Update would switch a reused copy off at once.
  effect->endTime = Time::GameTime() + system.duration;
}

void ParticleManager::Update() {
  for (const auto& [system, endTime] : _eggEatenParticlePool) {
    if (Time::GameTime() >= endTime && system->Object().IsActive()) system->Object().SetActive(false);
  }
}

}  // namespace voravelle
