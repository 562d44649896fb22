#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vantorel::widgets {

// Counts down to a time on the device's local clock, in hours and minutes; whole days are not shown. The text
// and the fill change only when the whole minutes left do. Main thread only.
class CountdownRealClockWidget final : public engine::UiComponent {
 public:
  engine::Image* fillImage = nullptr;
  engine::Text* timerText = nullptr;

  engine::Event<> OnCountdownFinished;

  // The fill is the share of `timePeriod` that is left.
  void StartCountdown(engine::DateTime endTime, engine::TimeSpan timePeriod);

  bool IsCountdownActive() const { return _isCountdownActive; }
  engine::DateTime EndTime() const { return _endTime; }
  engine::TimeSpan TimePeriod() const { return _timePeriod; }

 private:
  void Awake() override { Reset(); }
  void LateUpdate() override;

  void Reset();

  bool _isCountdownActive = false;
  engine::DateTime _endTime;
  engine::TimeSpan _timePeriod;
  engine::TimeSpan _lastCountdownTimeSpan;
};

}  // namespace vantorel::widgets
