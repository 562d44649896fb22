/*
 * Turns a share of time into a share of the way by a formula per curve, with both ends settled
 * beforehand so that rounding cannot miss them.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace vantorel::engine {

float Evaluate(Ease ease, float t) {
  if (t <= 0 || t >= 1) return Clamp01(t);
  // Gives a tenth of the way in the wrong direction.
  constexpr float Overshoot = 1.70158f;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
    // InBack turned half round: at 0.5 it gives about -0.088, so this gives 1.088.
    case Ease::OutBack: return 1 - Evaluate(Ease::InBack, 1 - t);
  }
  return t;
}

}  // namespace vantorel::engine
