#pragma once

#include <vector>

namespace vantorel::engine {

// A smooth function through key points, as a designer would draw it.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    // The slopes on either side of the key.
    float inTangent = 0;
    float outTangent = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);

  // Level before the first key and after the last; 0 without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> _keys;
};

}  // namespace vantorel::engine
