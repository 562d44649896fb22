// The match clock of the timed mode: a dial that empties as game time passes, with the seconds left, whose
// last seconds pulse in colour and in size. It is the game's own, apart from the widget library's clock, and
// keeps its own numbers. It runs on game time, so it stands still at time scale 0. Main thread only.
#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/namespaces.h"

namespace voravelle {

class CountdownClockExtendedWidget final : public engine::UiComponent {
 public:
  // Whole seconds as they are, or at least two or three digits.
  enum class TimerFormat { SecondMinDigit, SecondTwoDigit, SecondThreeDigit };

  engine::Image* fillImage = nullptr;
  engine::Text* timerText = nullptr;
  TimerFormat timerFormat = TimerFormat::SecondMinDigit;
  // Whether the last `warningDuration` seconds pulse, once a second, towards `warningColor` and 1.25 times
  // the size.
  bool useWarning = false;
  float warningDuration = 3;
  engine::Color warningColor;

  // Once, in the late update in which the time is up.
  engine::Event<> OnCountdownFinished;

  // Starts afresh, also while it runs, and shows the whole time at once.
  void StartCountdown(float durationInSeconds);

  bool IsCountdownActive() const { return _isCountdownActive; }
  float DurationInSeconds() const { return _durationInSeconds; }
  // Negative once the time is up.
  float TimeLeft() const { return _timeLeft; }
  float TimeLeftClamped() const { return _timeLeftClamped; }

 private:
  static constexpr float WarningScale = 1.25f;

  void Awake() override;
  void LateUpdate() override;
  void Format(float seconds);
  void Warn(float seconds);

  engine::Color _originalFillColor;
  engine::Color _originalTextColor;
  bool _isCountdownActive = false;
  float _durationInSeconds = 0;
  float _timeLeft = 0;
  float _timeLeftClamped = 0;
  double _countdownFinishTime = 0;
  int _preFormatedTotalSeconds = -1;
};

}  // namespace voravelle
