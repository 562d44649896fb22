#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "widgets/countdown/countdown_widget.h"

namespace vantorel::widgets {

// An image that empties as the time passes, with the seconds left. The warning beats in the colour of both.
class CountdownClockWidget : public CountdownWidget {
 public:
  // At least one, two or three digits.
  enum class TimerFormat { SecondMinDigit, SecondTwoDigit, SecondThreeDigit };

  CountdownClockWidget() : CountdownWidget(engine::Color::Clear()) {}

  engine::Image* fillImage = nullptr;
  engine::Text* timerText = nullptr;
  TimerFormat timerFormat = TimerFormat::SecondMinDigit;

 protected:
  void Animate() override;

 private:
  void Awake() override;
  void ShowSeconds(int seconds) override;

  engine::Color _originalFillColor;
  engine::Color _originalTextColor;
};

}  // namespace vantorel::widgets
