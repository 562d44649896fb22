// A hand that taps, with a ring that flashes and spreads as it lifts. Main thread only.
#pragma once

#include "widgets/tutorial/tutorial_hand_widget.h"

namespace vantorel::widgets {

class TutorialTapWidget final : public TutorialSequenceWidget {
 public:
  float pauseTime = 1.5f;
  // The press and the lift take half of it each.
  float animationTime = 0.5f;

 private:
  void ResetImages() override;
  engine::Tween BuildSequence() override;
};

}  // namespace vantorel::widgets
