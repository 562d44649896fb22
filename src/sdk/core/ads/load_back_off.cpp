#include "sdk/core/ads/load_back_off.h"

#include <algorithm>

namespace vantorel::sdk {

std::optional<int> LoadBackOff::Schedule(std::function<void()> reload) {
  if (_isWaiting) return std::nullopt;
  _isWaiting = true;
  const int seconds = 1 << std::min(++_attempts, _maxExponent);
  _host.CallAfter(seconds, [this, reload = std::move(reload)] {
    // First, as the load may fail before it returns.
    _isWaiting = false;
    reload();
  });
  return seconds;
}

}  // namespace vantorel::sdk
