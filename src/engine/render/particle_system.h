// Small sprites that are thrown out from an object and fade away, on game time. They live in the object's
// own space, and vanish when it is deactivated. Each system has its own random numbers, so an effect never
// changes the course of a seeded match.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace vantorel::engine {

class ParticleSystem final : public Renderer {
 public:
  // Each particle draws its own value from such a range.
  struct Range {
    float min = 0;
    float max = 0;
  };
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  const Sprite* sprite = nullptr;
  // Seconds of emission; a looping system then starts over.
  float duration = 1;
  bool loop = false;
  bool playOnEnable = false;
  // Particles at the start of the duration, and each second during it.
  int burstCount = 0;
  float rate = 0;
  int maxParticles = 256;

  // Particles start on a disc, and fly within `spread` degrees centred on `direction`.
  float radius = 0;
  float direction = 90;
  float spread = 360;
  Range lifetime{1, 1};
  Range speed{1, 1};
  // The width, in the object's units.
  Range size{1, 1};
  // Degrees, and degrees a second.
  Range rotation;
  Range spin;
  // Each particle takes one of these; white when there are none.
  std::vector<Color> colors;

  Vector2 gravity{};
  // How fast speed is lost: after one second, e^-drag of it is left.
  float drag = 0;
  // Factors over a particle's life, from 0 to 1.
  Curve sizeOverLife = Curve::Linear(0, 1, 1, 1);
  Curve alphaOverLife = Curve::Linear(0, 1, 1, 0);

  // Starts the duration, unless the system is emitting already. The children are the systems on the active
  // objects below this one.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  bool IsEmitting() const { return _emitting; }
  // Emitting, or with particles still alive.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  size_t ParticleCount() const { return _particles.size(); }

  Bounds DrawnBounds() const override;
  void Draw(DrawList& list, const Affine& worldToScreen) const override;

 private:
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    Color color;
    float size;
    float rotation;
    float spin;
    float age;
    float lifetime;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Emit(int count);
  float Pick(Range range);
  float Width(const Particle& particle) const;

  std::vector<Particle> _particles;
  bool _emitting = false;
  float _elapsed = 0;
  // The fraction of a particle that the rate has earned so far.
  float _owed = 0;
  uint32_t _random = 0;
};

}  // namespace vantorel::engine
