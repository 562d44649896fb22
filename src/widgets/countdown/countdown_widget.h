// What the timers that count seconds have in common. They run on game time, so they stand still at time scale
// 0. Main thread only.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"

namespace vantorel::widgets {

// 0 before the last `warningDuration` seconds; within them 1 at each half second and 0 at each whole one.
float CountdownPulse(float secondsLeft, float warningDuration);
// With at least `digits` digits, padded with zeros; empty for other than one to three digits.
std::string SecondsWithDigits(int seconds, int digits);

class CountdownWidget : public engine::UiComponent {
 public:
  // Whether the last `warningDuration` seconds beat, once a second, towards `warningColor`.
  bool useWarning = false;
  float warningDuration = 3;
  engine::Color warningColor;

  // Once, in the late update in which the time is up.
  engine::Event<> OnCountdownFinished;

  // Starts afresh, also while it runs. What is shown follows in the next late update.
  void StartCountdown(float durationInSeconds);

  bool IsCountdownActive() const { return _isCountdownActive; }
  float DurationInSeconds() const { return _durationInSeconds; }
  // Negative once the time is up.
  float TimeLeft() const { return _timeLeft; }
  float TimeLeftClamped() const { return std::max(_timeLeft, 0.0f); }

 protected:
  explicit CountdownWidget(engine::Color defaultWarningColor) : warningColor(defaultWarningColor) {}

  // The time left rounded up, whenever that changes and after every start.
  virtual void ShowSeconds(int seconds) = 0;
  // In every frame of a countdown.
  virtual void Animate() = 0;

  // 1 at each half second of the warning; 0 at each whole one, and before the warning.
  float WarningPulse() const;
  // `original` as the warning has it now. It ends in the full warning colour.
  engine::Color Warned(engine::Color original) const;

  // Overrides call this.
  void Awake() override { RefreshSeconds(); }
  void LateUpdate() override;

 private:
  void RefreshSeconds();

  bool _isCountdownActive = false;
  float _durationInSeconds = 0;
  float _timeLeft = 0;
  double _countdownFinishTime = 0;
  int _preFormatedTotalSeconds = -1;
};

}  // namespace vantorel::widgets
