/*
 * Counts down to a fixed moment of game time. StartCountdown sets that moment and draws the clock
 * at once; LateUpdate derives the time left from it instead of adding up frame times, then updates
 * fill, text and warning, and raises the event at the end.
 */
#include "game/ui/widgets/countdown_clock_extended_widget.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "widgets/countdown/countdown_widget.h"

namespace voravelle {

using namespace engine;

void CountdownClockExtendedWidget::Awake() {
  _originalFillColor = fillImage->GetColor();
  _originalTextColor = timerText->GetColor();
  fillImage->SetFillAmount(0);
  Format(0);
}

void CountdownClockExtendedWidget::StartCountdown(float durationInSeconds) {
  _timeLeft = _timeLeftClamped = _durationInSeconds = durationInSeconds;
  _isCountdownActive = true;
  _preFormatedTotalSeconds = -1;
  _countdownFinishTime = Time::GameTime() + durationInSeconds;
  // A start late in a frame, after this clock's own late update, is drawn in that frame.
  fillImage->SetFillAmount(durationInSeconds > 0 ? 1 : 0);
  Format(_timeLeftClamped);
  Warn(_timeLeftClamped);
}

void CountdownClockExtendedWidget::LateUpdate() {
  if (!_isCountdownActive) return;
  _timeLeft = static_cast<float>(_countdownFinishTime - Time::GameTime());
  _timeLeftClamped = std::max(_timeLeft, 0.0f);
  fillImage->SetFillAmount(_durationInSeconds > 0 ? Clamp01(_timeLeft / _durationInSeconds) : 0);
  Format(_timeLeftClamped);
  Warn(_timeLeftClamped);
  if (_timeLeft > 0) return;
  // At zero, Warn sets the colours but leaves the scale of the last pulse, so it is reset here.
  GetTransform().SetLocalScale(1);
  _isCountdownActive = false;
  // Raised last, so that a listener may start the clock again; clearing the flag afterwards would
  // stop the new countdown.
  OnCountdownFinished.Raise();
}

void CountdownClockExtendedWidget::Format(float seconds) {
  // Rounded up, so 2.1 seconds read as 3, and 0 appears only when no time is left.
  const int whole = CeilToInt(seconds);
  if (whole == _preFormatedTotalSeconds) return;
  // The enumerators count from 0, so one more is the least number of digits: SecondThreeDigit is 2
  // and gives 3.
  timerText->SetText(vantorel::widgets::SecondsWithDigits(whole, static_cast<int>(timerFormat) + 1));
  _preFormatedTotalSeconds = whole;
}

void CountdownClockExtendedWidget::Warn(float seconds) {
  if (!useWarning) return;
  if (seconds > warningDuration) {
    timerText->SetColor(_originalTextColor);
    fillImage->SetColor(_originalFillColor);
    GetTransform().SetLocalScale(1);
  } else if (Approximately(seconds, 0)) {
    timerText->SetColor(warningColor);
    fillImage->SetColor(warningColor);
  } else {
    const float pulse = vantorel::widgets::CountdownPulse(seconds, warningDuration);
    timerText->SetColor(Lerp(_originalTextColor, warningColor, pulse));
    fillImage->SetColor(Lerp(_originalFillColor, warningColor, pulse));
    // A pulse of 0 leaves the size alone, 0.5 gives 1.125 and 1 gives the full 1.25.
    GetTransform().SetLocalScale(1 + (WarningScale - 1) * pulse);
  }
}

}  // namespace voravelle
