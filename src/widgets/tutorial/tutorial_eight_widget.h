// A hand that traces a figure eight around the origin, in step with the game clock rather than with its
// enabling. Main thread only.
#pragma once

#include "widgets/tutorial/tutorial_hand_widget.h"

namespace vantorel::widgets {

class TutorialEightWidget final : public TutorialHandWidget {
 public:
  // One circuit.
  float animationTime = 2;
  // Half the width and half the height.
  engine::Vector2 shapeSize{200, 70};

 private:
  void Update() override;
};

}  // namespace vantorel::widgets
