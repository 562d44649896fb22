#include "game/ui/widgets/countdown_clock_extended_widget.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/time.h"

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
}

void CountdownClockExtendedWidget::LateUpdate() {
  if (!_isCountdownActive) return;
  _timeLeft = static_cast<float>(_countdownFinishTime - Time::GameTime());
  _timeLeftClamped = std::max(_timeLeft, 0.0f);
  fillImage->SetFillAmount(_durationInSeconds > 0 ? Clamp01(_timeLeft / _durationInSeconds) : 0);
  Format(_timeLeftClamped);
  Warn(_timeLeftClamped);
  if (_timeLeft > 0) return;
  GetTransform().SetLocalScale(1);
  _isCountdownActive = false;
  OnCountdownFinished.Raise();
}

void CountdownClockExtendedWidget::Format(float seconds) {
  const int whole = CeilToInt(seconds);
  if (whole == _preFormatedTotalSeconds) return;
  const int digits = static_cast<int>(timerFormat) + 1;
  timerText->SetText(digits >= 1 && digits <= 3 ? fmt::format("{:0{}}", whole, digits) : "");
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
    // Strongest at each half second, and back to normal at each whole one.
    const float pulse = Clamp01(std::sin((seconds - std::floor(seconds)) * Pi));
    timerText->SetColor(Lerp(_originalTextColor, warningColor, pulse));
    fillImage->SetColor(Lerp(_originalFillColor, warningColor, pulse));
    GetTransform().SetLocalScale(1 + (WarningScale - 1) * pulse);
  }
}

}  // namespace voravelle
