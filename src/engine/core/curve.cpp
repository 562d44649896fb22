/*
 * Keeps the keys sorted by time, finds the two around the requested time and blends between them.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace vantorel::engine {

// Evaluate's binary search needs this order. Keys with equal times stay in the order given, and
// the last of them applies from that time on.
Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
  // Equal times would divide by zero.
  const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
  return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // The first key strictly later than `time`, so the span below is greater than zero even where
  // keys share a time.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& previous = *(next - 1);
  if (next == _keys.end()) return previous.value;

  // A cubic Hermite segment.
  const float span = next->time - previous.time;
  const float t = (time - previous.time) / span;
  const float u = 1 - t;
  // Tangents are slopes per unit of time while t runs from 0 to 1, hence the factor `span`.
  // Linear(0, 0, 2, 10) has slope 5; at time 1 the two halves give 1.25 + 3.75 = 5.
  return u * u * ((1 + 2 * t) * previous.value + t * span * previous.outTangent) +
         t * t * ((3 - 2 * t) * next->value - u * span * next->inTangent);
}

}  // namespace vantorel::engine
