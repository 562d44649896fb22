// Wall-clock values in ticks of 100 nanoseconds. Stored files hold these tick counts, so the unit and
// the epoch (midnight starting 1 January of the year 1, Gregorian) must not change.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel::engine {

struct TimeSpan {
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  int64_t ticks = 0;

  static TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return FromUnits(count, TicksPerMinute); }
  static TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
  static TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }

  double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  // NOLINTNEXTLINE(modernize-use-nullptr): the checker misreads a defaulted comparison.
  auto operator<=>(const TimeSpan&) const = default;

 private:
  // Rounds to a tick, and saturates at the distance between the first and the last DateTime.
  static TimeSpan FromUnits(double count, int64_t ticksPerUnit);
};

// A date and a time of day in the years 1 to 9999; what would fall outside is clamped. It carries no time
// zone: a name or a comment says whether it is local or UTC.
class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromTicks(int64_t ticks);
  static DateTime UnixEpoch() { return {1970, 1, 1}; }

  // Reads "yyyy-MM-dd", then optionally 'T' or a space with "HH:mm:ss", a fraction, and "Z" or an offset
  // such as "+02:00". With an offset, the result is in UTC.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
  TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::TicksPerDay}; }
  // Midnight at the start of this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  int64_t UnixSeconds() const { return (*this - UnixEpoch()).ticks / TimeSpan::TicksPerSecond; }
  int64_t UnixMilliseconds() const { return (*this - UnixEpoch()).ticks / TimeSpan::TicksPerMillisecond; }

  // Replaces runs of y, M, d, H, m and s with that field, padded to the run's length ("yy" is the year's
  // last two digits), and a run of f with as many digits of the second's fraction. The rest is copied.
  std::string Format(std::string_view pattern) const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
  // NOLINTNEXTLINE(modernize-use-nullptr): the checker misreads a defaulted comparison.
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t _ticks = 0;
};

}  // namespace vantorel::engine
