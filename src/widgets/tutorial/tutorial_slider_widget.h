// A hand that presses and slides back and forth across the origin, to the near end first. Main thread only.
#pragma once

#include "widgets/tutorial/tutorial_hand_widget.h"

namespace vantorel::widgets {

class TutorialSliderWidget final : public TutorialSequenceWidget {
 public:
  // Degrees counter-clockwise from the widget's right: the direction of the far end.
  float slideAngle = 0;
  // From end to end.
  float slideDistance = 400;
  float pauseTime = 1;
  float tapAnimationTime = 0.25f;
  float slideAnimationTime = 2;

 private:
  void ResetImages() override;
  engine::Tween BuildSequence() override;
};

}  // namespace vantorel::widgets
