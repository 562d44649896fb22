/*
 * Measures the time left against the local clock in each late update, so changing that clock moves
 * the countdown too.
 */
#include "widgets/countdown/countdown_real_clock_widget.h"

#include <fmt/core.h>

#include "engine/core/time.h"

namespace vantorel::widgets {

using namespace engine;

namespace {

int64_t WholeMinutes(TimeSpan span) { return span.ticks / TimeSpan::TicksPerMinute; }

}  // namespace

void CountdownRealClockWidget::StartCountdown(DateTime endTime, TimeSpan timePeriod) {
  _isCountdownActive = true;
  _endTime = endTime;
  _timePeriod = timePeriod;
}

void CountdownRealClockWidget::LateUpdate() {
  if (!_isCountdownActive) return;
  const TimeSpan remaining = _endTime - Time::LocalNow();
  if (remaining.ticks < 0) {
    // Clears the active flag before the event, so a countdown that a handler starts is not
    // switched off again.
    Reset();
    OnCountdownFinished.Raise();
    return;
  }

  const int64_t minutes = WholeMinutes(remaining);
  if (minutes == WholeMinutes(_lastCountdownTimeSpan)) return;
  _lastCountdownTimeSpan = remaining;
  fillImage->SetFillAmount(
      _timePeriod.ticks > 0 ? static_cast<float>(remaining.TotalSeconds() / _timePeriod.TotalSeconds()) : 0);
  // 1 day, 2 hours and 5 minutes are 1565 minutes: 1565 / 60 % 24 is 2 and 1565 % 60 is 5, so it
  // reads 02:05.
  timerText->SetText(fmt::format("{:02}:{:02}", minutes / 60 % 24, minutes % 60));
}

void CountdownRealClockWidget::Reset() {
  timerText->SetText("00:00");
  fillImage->SetFillAmount(0);
  _isCountdownActive = false;
}

}  // namespace vantorel::widgets
