#pragma once

#include "engine/core/random.h"
#include "game/namespaces.h"

namespace voravelle {

struct Utilities {
  // A unit vector; every angle is equally likely.
  static engine::Vector2 GetRandomDirection2D() { return engine::Random::OnUnitCircle(); }
};

}  // namespace voravelle
