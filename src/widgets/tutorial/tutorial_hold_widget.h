// A hand that presses and holds while the ring under it pulses, and then lets go. Main thread only.
#pragma once

#include "widgets/tutorial/tutorial_hand_widget.h"

namespace vantorel::widgets {

class TutorialHoldWidget final : public TutorialSequenceWidget {
 public:
  float pauseTime = 1.5f;
  float tapAnimationTime = 0.25f;
  float holdAnimationTime = 2;

 private:
  void ResetImages() override;
  engine::Tween BuildSequence() override;
};

}  // namespace vantorel::widgets
