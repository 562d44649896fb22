/*
 * Simulates short-lived sprites held by value in one vector. Update moves the existing particles
 * and erases the expired ones before it emits, so a particle born there is not moved until the
 * next update. Play and Stop switch emission on and off; particles already out live on unless they
 * are cleared. Every random value comes from Pick and its stored state, which Play seeds before
 * the first Emit.
 */
#include "engine/render/particle_system.h"

#include <glm/common.hpp>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace vantorel::engine {
namespace {

// Gives each system of a scene another seed, and the same ones in every run.
struct ParticleSeeds final : SceneService {
  // The odd factor gives different counts different seeds, and 0 only for a count of 0; xorshift
  // could never leave 0.
  uint32_t Next() { return ++count * 2654435761u; }
  uint32_t count = 0;
};

// Unlike GetComponentsInChildren this allocates nothing, and bursts are played all through a match.
template <class Action>
void ForSystemsBelow(const SceneObject& object, const Action& action) {
  for (const SceneObject* child : object.Children()) {
    // Skips the whole branch below an inactive child too.
    if (!child->IsActive()) continue;
    if (auto* system = child->GetComponent<ParticleSystem>()) action(*system);
    ForSystemsBelow(*child, action);
  }
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
  // The walk already reaches every depth, so the others must not walk again. It comes before the
  // check below, so they start even when this system is emitting already.
  if (withChildren) ForSystemsBelow(Object(), [](ParticleSystem& system) { system.Play(false); });
  if (_emitting) return;
  if (_random == 0) _random = GetScene().Service<ParticleSeeds>().Next();
  _emitting = true;
  _elapsed = 0;
  _owed = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  if (withChildren) {
    ForSystemsBelow(Object(), [behavior](ParticleSystem& system) { system.Stop(false, behavior); });
  }
  _emitting = false;
  if (behavior == StopBehavior::StopEmittingAndClear) _particles.clear();
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop(false, StopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
  if (!IsPlaying()) return;
  const float step = Time::DeltaTime();
  // Exponential, so that two steps of 0.01 s keep as much speed as one of 0.02 s.
  const float kept = std::exp(-drag * step);
  for (Particle& particle : _particles) {
    particle.age += step;
    particle.velocity = particle.velocity * kept + gravity * step;
    particle.position += particle.velocity * step;
    particle.rotation += particle.spin * step;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!_emitting) return;

  // Without a loop, only the rest of the duration counts: with 0.01 s left, a step of 0.03 s at
  // rate 100 earns 1 particle, not 3.
  _owed += rate * (loop ? step : std::min(step, duration - _elapsed));
  const int due = FloorToInt(_owed);
  // The fraction is carried over: earning 0.6 a frame emits 0, then 1 with 0.2 left.
  _owed -= static_cast<float>(due);
  Emit(due);

  _elapsed += step;
  if (_elapsed < duration) return;
  _elapsed -= duration;
  _emitting = loop;
  if (loop) Emit(burstCount);
}

void ParticleSystem::Emit(int count) {
  // What exceeds the limit is dropped, not owed. The count turns negative, and nothing is emitted,
  // if the limit was lowered below the number alive.
  for (count = std::min(count, maxParticles - static_cast<int>(_particles.size())); count > 0; --count) {
    Particle& particle = _particles.emplace_back();
    const Vector2 outward = DirectionAt(Pick({0, 2 * Pi}));
    // The square root spreads particles evenly over the disc's area; without it they would crowd
    // at the centre.
    particle.position = outward * radius * std::sqrt(Pick({0, 1}));
    const Vector2 heading = DirectionAt((direction + spread * Pick({-0.5f, 0.5f})) * DegreesToRadians);
    particle.velocity = heading * Pick(speed);
    // The fraction stays below 1, so with 3 colors the index ends at 2.
    if (!colors.empty()) particle.color = colors[static_cast<size_t>(Pick({0, 1}) * colors.size())];
    particle.size = Pick(size);
    particle.rotation = Pick(rotation);
    particle.spin = Pick(spin);
    // Age is divided by this, so it must not be 0.
    particle.lifetime = std::max(Pick(lifetime), 1e-3f);
  }
}

float ParticleSystem::Pick(Range range) {
  // A 32-bit xorshift generator, whose top 16 bits make a fraction below 1.
  _random ^= _random << 13;
  _random ^= _random >> 17;
  _random ^= _random << 5;
  return LerpUnclamped(range.min, range.max, static_cast<float>(_random >> 16) / 65536);
}

float ParticleSystem::Width(const Particle& particle) const {
  return particle.size * sizeOverLife.Evaluate(particle.age / particle.lifetime);
}

Bounds ParticleSystem::DrawnBounds() const {
  if (!sprite) return ToWorld({});
  // No corner is further from the pivot than the diagonal, however the particle is turned.
  const float reachPerWidth = Length(sprite->Size()) / sprite->Size().x;
  Rect box;
  for (const Particle& particle : _particles) {
    // A sprite of 3 by 4 has a diagonal of 5, so a width of 3 reaches 5. A curve may go below 0,
    // hence the absolute value.
    const float reach = std::abs(Width(particle)) * reachPerWidth;
    box = {glm::min(box.min, particle.position - reach), glm::max(box.max, particle.position + reach)};
  }
  return ToWorld(box);
}

void ParticleSystem::Draw(DrawList& list, const Affine& worldToScreen) const {
  if (!sprite) return;
  const Affine localToScreen = worldToScreen * GetTransform().LocalToWorld();
  for (const Particle& particle : _particles) {
    // A sprite 2 units wide shown at width 1 gets scale 0.5.
    const float scale = Width(particle) / sprite->LocalRect().Width();
    const Vector2 right = DirectionAt(particle.rotation * DegreesToRadians) * scale;
    const float alpha = particle.color.a * alphaOverLife.Evaluate(particle.age / particle.lifetime);
    // The second axis is the first turned by 90 degrees, so the height keeps its proportion to the
    // width.
    list.AddSprite(*sprite, localToScreen * Affine{right, {-right.y, right.x}, particle.position},
                   particle.color.WithAlpha(alpha));
  }
}

}  // namespace vantorel::engine
