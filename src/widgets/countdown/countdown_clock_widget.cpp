/*
 * Draws a countdown as a shrinking fill and a number, tinting both from the colours recorded at
 * wake-up.
 */
#include "widgets/countdown/countdown_clock_widget.h"

namespace vantorel::widgets {

void CountdownClockWidget::Awake() {
  _originalFillColor = fillImage->GetColor();
  _originalTextColor = timerText->GetColor();
  fillImage->SetFillAmount(0);
  CountdownWidget::Awake();
}

void CountdownClockWidget::ShowSeconds(int seconds) {
  // SecondTwoDigit is 1 in the enum, so it asks for 2 digits; reordering the formats would change
  // the padding.
  timerText->SetText(SecondsWithDigits(seconds, static_cast<int>(timerFormat) + 1));
}

void CountdownClockWidget::Animate() {
  fillImage->SetFillAmount(engine::InverseLerp(0, DurationInSeconds(), TimeLeft()));
  if (!useWarning) return;
  fillImage->SetColor(Warned(_originalFillColor));
  timerText->SetColor(Warned(_originalTextColor));
}

}  // namespace vantorel::widgets
