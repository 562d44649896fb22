#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "game/namespaces.h"

namespace voravelle {

// Plays the arena's effects, from a pool that only grows. There is one in the game. Main thread only.
class ParticleManager : public engine::Component {
 public:
  enum class Particle { EggEaten };

  // A copy is back in the pool after its main system's duration.
  engine::Template<engine::ParticleSystem> eggEatenParticle;

  ~ParticleManager() override;

  // Does nothing without a manager.
  static void CreateParticle(Particle particle, engine::Vector2 position);

 private:
  struct PooledEffect {
    engine::ParticleSystem* system;
    // Game time.
    double endTime = 0;
  };

  void Awake() override { _instance = this; }
  // Not a routine for each burst, which would allocate every time.
  void Update() override;

  void CreateEggEatenParticle(engine::Vector2 position);

  static inline ParticleManager* _instance = nullptr;

  std::vector<PooledEffect> _eggEatenParticlePool;
};

}  // namespace voravelle
