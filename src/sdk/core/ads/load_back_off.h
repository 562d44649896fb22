#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace vantorel::sdk {

// Repeats the failed loads of one format after 2, 4, 8... seconds of game time. At most one reload waits at
// a time: a manager and its platform may both retry, and their waiting loads would otherwise double with
// every failure. Main thread only.
class LoadBackOff {
 public:
  // The longest wait is 2 to the power of `maxExponent`.
  LoadBackOff(engine::Component& host, int maxExponent) : _host(host), _maxExponent(maxExponent) {}

  // Returns the wait in seconds, or none when an earlier reload is still waiting.
  std::optional<int> Schedule(std::function<void()> reload);
  // The next wait is the shortest again. A reload that is waiting still happens.
  void Reset() { _attempts = 0; }
  // Reloads scheduled since the last Reset.
  int Attempts() const { return _attempts; }

 private:
  engine::Component& _host;
  int _maxExponent;
  int _attempts = 0;
  bool _isWaiting = false;
};

}  // namespace vantorel::sdk
