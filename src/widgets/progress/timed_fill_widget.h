// What the progress bar and the unlock progress share: a progress from 0 to 1 with an optional percentage
// text, which `SetFill` either sets at once or moves towards at a fixed speed on game time. Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/ui/text.h"

namespace vantorel::widgets {

class TimedFillWidget : public engine::UiComponent {
 public:
  // Shows the progress as "70%", rounded down, when set.
  engine::Text* progressText = nullptr;
  // Whether SetFill moves at `timedFillSpeed` instead of jumping.
  bool useTimedFill = false;
  // Fill a second.
  float timedFillSpeed = 1;

  // In the late update in which a timed fill arrives.
  engine::Event<> OnTimedFillFinished;

  // `fillAmount` is clamped to 0..1. A value that is already shown changes nothing; while a timed fill runs,
  // a new one redirects it, and an instant one stops it there.
  void SetFill(float fillAmount, bool instant);

 protected:
  // The progress as it is drawn now.
  virtual float CurrentProgress() = 0;
  // Draws the progress, which the text then follows.
  virtual void DrawProgress(float progress) = 0;

  // Overrides call these.
  void Awake() override;
  void LateUpdate() override;

 private:
  void Show(float progress);

  float _timedFillTargetAmount = 0;
  int32_t _timedFillDirectionSign = 0;
};

}  // namespace vantorel::widgets
