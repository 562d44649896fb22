/*
 * Reads the system's clocks and converts them to ticks: the steady clock for elapsed time, the
 * system clock for the date.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace vantorel::engine {
namespace {

template <class ChronoClock>
TimeSpan SinceEpoch() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  return {std::chrono::duration_cast<Ticks>(ChronoClock::now().time_since_epoch()).count()};
}

}  // namespace

TimeSpan SystemClock::Elapsed() const { return SinceEpoch<std::chrono::steady_clock>(); }

DateTime SystemClock::UtcNow() const {
  return DateTime::UnixEpoch() + SinceEpoch<std::chrono::system_clock>();
}

// tm_gmtoff is in seconds east of UTC, so +02:00 is 7200 and becomes two hours of ticks. If the
// conversion fails, the offset is zero.
TimeSpan SystemClock::UtcOffsetAt(DateTime utc) const {
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  return localtime_r(&seconds, &local) ? TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond} : TimeSpan{};
}

}  // namespace vantorel::engine
