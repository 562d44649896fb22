// The game's random numbers: one seed gives one sequence on every machine. Main thread only, and not for
// ids or passwords (see secure_random.h).
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace vantorel::engine {

class Random {
 public:
  static void Seed(uint64_t seed);

  // From `min` up to but not including `max`; `min` when the range is empty.
  static int Range(int min, int max);
  // From `min` to `max`, both included.
  static float Range(float min, float max);
  // From 0 to 1, both included.
  static float Value();

  static Vector2 OnUnitCircle();
  static Vector2 InsideUnitCircle();
  // The x and y of a point on the unit sphere: a direction whose length favours 1.
  static Vector2 OnUnitSphere();
};

}  // namespace vantorel::engine
