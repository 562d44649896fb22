// Plays the particle systems on its object and below it after a delay, and stops them after a length. Times
// are seconds of game time. Main thread only.
#pragma once

#include <vector>

#include "engine/render/particle_system.h"

namespace vantorel::widgets {

class UIParticleEffect final : public engine::Component {
 public:
  bool playOnEnable = false;
  float playDelay = 0;
  // How long they emit; 0 or less until Stop.
  float playDuration = -1;

  // Starts the delay again; systems that are emitting go on.
  void Play();
  // The live particles run out.
  void Stop();
  bool IsPlayActive() const { return _isPlayActive; }

 private:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  void StopSystems();

  bool _isPlayActive = false;
  bool _isParticleEmitting = false;
  double _playStartTime = 0;
  std::vector<engine::Handle<engine::ParticleSystem>> _allParticleSystems;
};

}  // namespace vantorel::widgets
