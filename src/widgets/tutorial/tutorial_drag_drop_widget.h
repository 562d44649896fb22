// A hand that picks something up at the origin and drops it on a target. Main thread only.
#pragma once

#include "widgets/tutorial/tutorial_hand_widget.h"

namespace vantorel::widgets {

class TutorialDragDropWidget final : public TutorialSequenceWidget {
 public:
  // A sibling of the hand: its local position is where the hand lets go.
  engine::RectTransform* dropTarget = nullptr;
  float pauseTime = 0.5f;
  float tapAnimationTime = 0.25f;
  float moveAnimationTime = 1.5f;

 private:
  void ResetImages() override;
  engine::Tween BuildSequence() override;
};

}  // namespace vantorel::widgets
