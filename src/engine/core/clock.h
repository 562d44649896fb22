// The one source of time. The game runs on a SystemClock; tests and playtest run on a SteppedClock.
// Both may be read from any thread.
#pragma once

#include <atomic>

#include "engine/core/date_time.h"

namespace vantorel::engine {

class Clock {
 public:
  virtual ~Clock() = default;

  // Time since an arbitrary start. It never goes back, whatever happens to the wall clock.
  virtual TimeSpan Elapsed() const = 0;
  virtual DateTime UtcNow() const = 0;
  // Local time minus UTC at that moment.
  virtual TimeSpan UtcOffsetAt(DateTime utc) const = 0;
};

class SystemClock final : public Clock {
 public:
  TimeSpan Elapsed() const override;
  DateTime UtcNow() const override;
  TimeSpan UtcOffsetAt(DateTime utc) const override;
};

// Stands still until it is told to move.
class SteppedClock final : public Clock {
 public:
  // A sixtieth of a second, rounded up so that sixty frames are never short of a second.
  static constexpr TimeSpan Frame{166'667};

  explicit SteppedClock(DateTime utcStart = {2025, 6, 2, 12, 0, 0}) : _utcStart(utcStart.Ticks()) {}

  void Advance(TimeSpan span) { _elapsed += span.ticks; }
  // Sets the wall clock, as the phone's owner could; Elapsed() is not affected.
  void SetUtcNow(DateTime utc) { _utcStart = utc.Ticks() - _elapsed; }
  void SetUtcOffset(TimeSpan offset) { _utcOffset = offset.ticks; }

  TimeSpan Elapsed() const override { return {_elapsed}; }
  DateTime UtcNow() const override { return DateTime::FromTicks(_utcStart + _elapsed); }
  TimeSpan UtcOffsetAt(DateTime) const override { return {_utcOffset}; }

 private:
  std::atomic<int64_t> _utcStart;
  std::atomic<int64_t> _elapsed = 0;
  std::atomic<int64_t> _utcOffset = 0;
};

}  // namespace vantorel::engine
