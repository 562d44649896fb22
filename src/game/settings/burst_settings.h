// A one-off particle effect, as set in assets/Game/EggBurst.json.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/render/sprite.h"
#include "game/namespaces.h"

namespace voravelle {

struct BurstSettings {
  // Particles of one kind, all thrown at the start. The fields are those of engine::ParticleSystem; a
  // vector is a range from x to y.
  struct Emitter {
    const engine::Sprite* sprite = nullptr;
    int count = 1;
    engine::Vector2 lifetime{1, 1};
    engine::Vector2 size{1, 1};
    engine::Vector2 speed{};
    engine::Vector2 spin{};
    float drag = 0;
    std::vector<engine::Color> colors;
    engine::Curve sizeOverLife = engine::Curve::Linear(0, 1, 1, 1);
    engine::Curve alphaOverLife = engine::Curve::Linear(0, 1, 1, 1);
  };

  // Seconds until the effect is cleared away.
  float duration = 1;
  // At least one; later ones are drawn on top.
  std::vector<Emitter> emitters;
};

}  // namespace voravelle
