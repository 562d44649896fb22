#include "sdk/core/settings/notification_period_time.h"

#include <cmath>
#include <optional>

#include "engine/core/secure_random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

std::optional<DateTime> OnDayOf(DateTime day, std::string_view hourText) {
  const std::string_view digits = Trim(hourText);
  if (digits.size() != 4 || digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
  const int number = *ParseInt(digits);
  const int hour = number / 100;
  const int minute = number % 100;
  if (hour > 23 || minute > 59) return std::nullopt;
  return day.Date() + TimeSpan::FromMinutes(hour * 60 + minute);
}

TimeSpan WholeSeconds(double seconds) { return TimeSpan::FromSeconds(std::trunc(seconds)); }

}  // namespace

bool NotificationPeriodTime::IsInsideRestrictTime(DateTime deliveryTime, TimeSpan& remainingTime) const {
  remainingTime = {};
  std::optional<DateTime> quietStart = OnDayOf(deliveryTime, endHour);
  std::optional<DateTime> quietEnd = OnDayOf(deliveryTime, startHour);
  if (!quietStart || !quietEnd) return false;

  if (*quietStart > *quietEnd) {
    // Across midnight: the early morning belongs to the night that began the day before.
    if (deliveryTime < *quietEnd) {
      quietStart = *quietStart - TimeSpan::FromDays(1);
    } else {
      quietEnd = *quietEnd + TimeSpan::FromDays(1);
    }
  }
  remainingTime = *quietEnd - deliveryTime;
  return *quietStart <= deliveryTime && deliveryTime <= *quietEnd;
}

TimeSpan NotificationPeriodTime::GetAddRandomMinutes() const {
  // From the system's generator: whether a delay is drawn at all depends on the wall clock, and that must not
  // move the game's seeded sequence.
  const double share = static_cast<double>(SecureRandom::Next() >> 11) * 0x1p-53;
  return WholeSeconds(share * addMaxHours * 3600);
}

bool NotificationPeriodTime::IsInsideAddMaxHours() const {
  const DateTime now = Time::LocalNow();
  const std::optional<DateTime> start = OnDayOf(now, startHour);
  return start && *start <= now && now <= *start + WholeSeconds(addMaxHours * 3600);
}

}  // namespace vantorel::sdk
