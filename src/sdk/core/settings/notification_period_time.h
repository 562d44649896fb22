#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace vantorel::sdk {

// The quiet hours of local notifications, in local time. Times of day are written "HHmm"; with one that is
// not, there are no quiet hours. Main thread only.
struct NotificationPeriodTime {
  // Whether the time lies in the quiet hours, both ends included; if so, how long they still last.
  bool IsInsideRestrictTime(engine::DateTime deliveryTime, engine::TimeSpan& remainingTime) const;
  // Whole seconds, from none to `addMaxHours`.
  engine::TimeSpan GetAddRandomMinutes() const;
  // Whether today's quiet hours ended at most `addMaxHours` ago.
  bool IsInsideAddMaxHours() const;

  // When notifications end for the night, and when they may start again.
  std::string endHour = "0100";
  std::string startHour = "0800";
  // The spread of the random delay after the quiet hours.
  float addMaxHours = 2;
  // The most delayed notifications that are kept.
  int maxQueueCount = 3;
};

}  // namespace vantorel::sdk
