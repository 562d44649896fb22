// A hand that presses and swipes away, fading out as it goes. Main thread only.
#pragma once

#include "widgets/tutorial/tutorial_hand_widget.h"

namespace vantorel::widgets {

class TutorialSwipeWidget final : public TutorialSequenceWidget {
 public:
  // Degrees counter-clockwise from the widget's right.
  float swipeAngle = 0;
  float swipeDistance = 400;
  float pauseTime = 0.5f;
  float tapAnimationTime = 0.25f;
  float swipeAnimationTime = 0.75f;

 private:
  void ResetImages() override;
  engine::Tween BuildSequence() override;
};

}  // namespace vantorel::widgets
