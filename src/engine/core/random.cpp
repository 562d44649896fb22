/*
 * Draws the game's numbers from one shared generator, which Seed restarts. The float and vector
 * functions take their draws through Value, so adding, removing or reordering calls changes what
 * later callers get from the same seed.
 */
#include "engine/core/random.h"

#include <random>

namespace vantorel::engine {
namespace {

// The standard fixes this generator's output but not its distributions', so those are written here.
std::mt19937_64 generator;

}  // namespace

void Random::Seed(uint64_t seed) { generator.seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first because the difference can exceed an int: from -2147483648 to 2147483647 it is
  // 4294967295.
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(generator() % count));
}

float Random::Range(float min, float max) {
  const float t = Value();
  return Clamp(min * (1 - t) + max * t, std::min(min, max), std::max(min, max));
}

float Random::Value() {
  // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1.
  constexpr uint64_t Largest = (1 << 24) - 1;
  return static_cast<float>(generator() & Largest) / Largest;
}

Vector2 Random::OnUnitCircle() { return DirectionAt(Value() * 2 * Pi); }

Vector2 Random::InsideUnitCircle() {
  // The root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, which encloses
  // a quarter of the disc.
  const float radius = std::sqrt(Value());
  return OnUnitCircle() * radius;
}

Vector2 Random::OnUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  return OnUnitCircle() * std::sqrt(1 - z * z);
}

}  // namespace vantorel::engine
