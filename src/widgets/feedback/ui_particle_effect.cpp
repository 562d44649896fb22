/*
 * Play only notes the time; LateUpdate starts the systems once the delay is over and stops them
 * when the duration has run out. One flag covers the whole run including the delay, the other only
 * the time the systems have been started.
 */
#include "widgets/feedback/ui_particle_effect.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace vantorel::widgets {

using namespace engine;

void UIParticleEffect::Play() {
  _isPlayActive = true;
  _playStartTime = Time::GameTime();
}

void UIParticleEffect::Stop() {
  _isPlayActive = false;
  StopSystems();
}

void UIParticleEffect::Awake() {
  for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>(true)) {
    _allParticleSystems.emplace_back(*system);
  }
  _isPlayActive = false;
  StopSystems();
}

void UIParticleEffect::OnEnable() {
  if (playOnEnable) {
    Play();
  } else {
    Stop();
  }
}

void UIParticleEffect::LateUpdate() {
  if (!_isPlayActive) return;
  const auto elapsed = static_cast<float>(Time::GameTime() - _playStartTime);
  // When Play is called during emission, the flag is still set, so only the end moves back.
  if (elapsed >= playDelay && !_isParticleEmitting) {
    for (const auto& system : _allParticleSystems) {
      if (system) system->Play(false);
    }
    _isParticleEmitting = true;
  }
  // With a delay of 1 and a duration of 2, emission ends 3 s after Play.
  if (playDuration > 0 && elapsed >= playDuration + playDelay) Stop();
}

void UIParticleEffect::StopSystems() {
  for (const auto& system : _allParticleSystems) {
    if (system) system->Stop(false);
  }
  _isParticleEmitting = false;
}

}  // namespace vantorel::widgets
