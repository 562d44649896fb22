#pragma once

#include <string>

#include "engine/ui/text.h"
#include "widgets/countdown/countdown_widget.h"

namespace vantorel::widgets {

// Counts down in the text on its own object. The warning beats in colour and in scale. At the end it stays,
// showing zero.
class CountdownTextWidget final : public CountdownWidget {
 public:
  // 75 seconds read "75", "75", "075", "1:15" and "01:15". Minutes never turn into hours.
  enum class TimerFormat {
    SecondMinDigit,
    SecondTwoDigit,
    SecondThreeDigit,
    MinuteMinDigitSecondTwoDigit,
    MinuteTwoDigitSecondTwoDigit,
  };

  static std::string Format(int seconds, TimerFormat format);

  CountdownTextWidget() : CountdownWidget({1, 0, 0, 1}) {}

  TimerFormat timerFormat = TimerFormat::SecondMinDigit;
  float warningScale = 1.4f;

 private:
  void Awake() override;
  void ShowSeconds(int seconds) override { _text->SetText(Format(seconds, timerFormat)); }
  void Animate() override;

  engine::Text* _text = nullptr;
  engine::Color _originalColor;
  engine::Vector2 _originalScale{1, 1};
};

}  // namespace vantorel::widgets
