/*
 * Runs a countdown against an end point in game time, so that no error adds up over the frames.
 * Each LateUpdate refreshes the time left, then the seconds, then the animation, and raises the
 * event last.
 */
#include "widgets/countdown/countdown_widget.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/time.h"

namespace vantorel::widgets {

using namespace engine;

float CountdownPulse(float secondsLeft, float warningDuration) {
  return secondsLeft > warningDuration ? 0 : Clamp01(std::sin(Pi * (secondsLeft - std::floor(secondsLeft))));
}

std::string SecondsWithDigits(int seconds, int digits) {
  return digits >= 1 && digits <= 3 ? fmt::format("{:0{}}", seconds, digits) : "";
}

void CountdownWidget::StartCountdown(float durationInSeconds) {
  _timeLeft = _durationInSeconds = durationInSeconds;
  _isCountdownActive = true;
  // No real count is negative, so the next refresh shows the seconds even if they equal the last
  // ones.
  _preFormatedTotalSeconds = -1;
  _countdownFinishTime = Time::GameTime() + durationInSeconds;
}

float CountdownWidget::WarningPulse() const { return CountdownPulse(TimeLeftClamped(), warningDuration); }

Color CountdownWidget::Warned(Color original) const {
  // The pulse is 0 at zero seconds, so without the first case the end would show the original
  // colour.
  return _timeLeft <= 0 ? warningColor : Lerp(original, warningColor, WarningPulse());
}

void CountdownWidget::LateUpdate() {
  if (!_isCountdownActive) return;
  _timeLeft = static_cast<float>(_countdownFinishTime - Time::GameTime());
  RefreshSeconds();
  Animate();
  if (_timeLeft > 0) return;
  // Cleared before the event, or it would stop a countdown that a handler starts.
  _isCountdownActive = false;
  OnCountdownFinished.Raise();
}

void CountdownWidget::RefreshSeconds() {
  const int seconds = CeilToInt(TimeLeftClamped());
  if (std::exchange(_preFormatedTotalSeconds, seconds) != seconds) ShowSeconds(seconds);
}

}  // namespace vantorel::widgets
