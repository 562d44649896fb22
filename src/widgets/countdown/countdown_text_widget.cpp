/*
 * Turns the base class's whole seconds and warning beat into the text, scale and colour of one
 * label, working from the look recorded at wake-up.
 */
#include "widgets/countdown/countdown_text_widget.h"

#include <fmt/core.h>

namespace vantorel::widgets {

using namespace engine;

std::string CountdownTextWidget::Format(int seconds, TimerFormat format) {
  using enum TimerFormat;
  switch (format) {
    case SecondMinDigit: return std::to_string(seconds);
    case SecondTwoDigit: return fmt::format("{:02}", seconds);
    case SecondThreeDigit: return fmt::format("{:03}", seconds);
    case MinuteMinDigitSecondTwoDigit: return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    case MinuteTwoDigitSecondTwoDigit: return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  }
  return {};
}

void CountdownTextWidget::Awake() {
  // Must be found before the base Awake, which calls ShowSeconds and so writes to it.
  _text = Object().GetComponent<Text>();
  _originalColor = _text->GetColor();
  _originalScale = GetTransform().LocalScale();
  CountdownWidget::Awake();
}

void CountdownTextWidget::Animate() {
  if (!useWarning) return;
  // By default 2.5 s left gives pulse 1, so 1.4 times the original scale; zero gives the original
  // scale again.
  GetTransform().SetLocalScale(_originalScale * Lerp(1.0f, warningScale, WarningPulse()));
  _text->SetColor(Warned(_originalColor));
}

}  // namespace vantorel::widgets
