/*
 * Converts between tick counts, calendar dates and text. Parse moves a FieldReader over the text
 * from left to right and tests its failure flag once, at the end. Dates built from fields or by
 * adding a span pass through FromTicks, whose clamp keeps the count between 0 and MaxTicks.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace vantorel::engine {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days FirstDay = std::chrono::year{1} / 1 / 1;

year_month_day CalendarDay(int year, int month, int day) { return std::chrono::year{year} / month / day; }

year_month_day CalendarDay(int64_t ticks) {
  return FirstDay + std::chrono::days{ticks / TimeSpan::TicksPerDay};
}

// Takes fixed-width fields off the front of a text, and remembers whether one was malformed.
struct FieldReader {
  std::string_view rest;
  bool failed = false;

  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  // Leaves the text untouched on a mismatch, so callers can try one character after another.
  bool Skip(char character) {
    if (!rest.starts_with(character)) return false;
    rest.remove_prefix(1);
    return true;
  }

  int Number(int digits, int max, char separator = 0) {
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1))
      value = value * 10 + (rest.front() - '0');
    // Digits left over mean the field was too short. Only the upper bound is tested here: month 00
    // passes and is caught by ok() in Parse.
    failed |= digits > 0 || value > max || (separator != 0 && !Skip(separator));
    return value;
  }

  TimeSpan HoursAndMinutes() {
    // A statement of its own, because the operands of a + may be evaluated in either order and the
    // hours come first in the text.
    const int hours = Number(2, 23, ':');
    return TimeSpan::FromMinutes(hours * 60 + Number(2, 59));
  }
};

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
  // NaN would pass through the clamp, and llround has no defined result for it.
  if (std::isnan(count)) return {};
  constexpr auto Limit = static_cast<double>(DateTime::MaxTicks);
  return {std::llround(std::clamp(count * static_cast<double>(ticksPerUnit), -Limit, Limit))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // The month must be 1 to 12. A day past the month's end runs on into the next month, so 31 April
  // becomes 1 May; Parse rejects such dates beforehand.
  const int64_t days = (sys_days{CalendarDay(year, month, day)} - FirstDay).count();
  *this = FromTicks(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                    minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime result;
  result._ticks = std::clamp<int64_t>(ticks, 0, MaxTicks);
  return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  FieldReader reader{text};
  const int year = reader.Number(4, 9999, '-');
  const int month = reader.Number(2, 12, '-');
  const int day = reader.Number(2, 31);
  TimeSpan time;
  if (reader.Skip('T') || reader.Skip(' ')) {
    time = reader.HoursAndMinutes();
    reader.failed |= !reader.Skip(':');
    time.ticks += reader.Number(2, 59) * TimeSpan::TicksPerSecond;
    if (reader.Skip('.')) {
      // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 + 500,000 ticks. From
      // the eighth digit on, `unit` is 0 and digits are consumed without effect.
      for (int64_t unit = TimeSpan::TicksPerSecond / 10; reader.AtDigit(); unit /= 10) {
        time.ticks += reader.Number(1, 9) * unit;
      }
    }
    if (reader.Skip('+')) {
      // Local time is ahead of UTC for '+', so the offset is subtracted. 01:00+02:00 gives minus
      // one hour, which the final addition turns into 23:00 of the day before.
      time = time - reader.HoursAndMinutes();
    } else if (reader.Skip('-')) {
      time = time + reader.HoursAndMinutes();
    } else {
      // The result is ignored because the 'Z' is optional.
      reader.Skip('Z');
    }
  }
  // ok() catches what the limits of single fields let through, such as 30 February.
  if (reader.failed || !reader.rest.empty() || year < 1 || !CalendarDay(year, month, day).ok()) {
    return std::nullopt;
  }
  return DateTime(year, month, day) + time;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day())); }

std::string DateTime::Format(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // A run that reaches the end of the pattern gives npos, which min cuts to the remaining
    // length.
    const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    const auto append = [&](int value) { text += fmt::format("{:0{}}", value, run); };
    switch (pattern.front()) {
      case 'y': append(run == 2 ? Year() % 100 : Year()); break;
      case 'M': append(Month()); break;
      case 'd': append(Day()); break;
      case 'H': append(Hour()); break;
      case 'm': append(Minute()); break;
      case 's': append(Second()); break;
      // Cuts rather than rounds: 0.1239 s under "fff" is "123". A run longer than seven still
      // gives seven digits.
      case 'f': text += fmt::format("{:07}", _ticks % TimeSpan::TicksPerSecond).substr(0, run); break;
      default: text += pattern.substr(0, run);
    }
    pattern.remove_prefix(run);
  }
  return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Clamping the span first keeps the sum within twice MaxTicks, which int64_t can hold.
  return FromTicks(_ticks + std::clamp(span.ticks, -MaxTicks, MaxTicks));
}

}  // namespace vantorel::engine
