/*
 * The position comes from the clock alone, so nothing is kept between frames.
 */
#include "widgets/tutorial/tutorial_eight_widget.h"

#include <cmath>

#include "engine/core/time.h"

namespace vantorel::widgets {

using namespace engine;

void TutorialEightWidget::Update() {
  if (animationTime <= 0) return;
  const double turns = Time::GameTime() / animationTime;
  const auto wave = [turns](double cycles) { return static_cast<float>(std::sin(2 * Pi * cycles * turns)); };
  // An eighth of a circuit in, the waves are 0.71 and 1: about (141, -70) by default.
  handImage->GetTransform().SetLocalPosition({shapeSize.x * wave(1), -shapeSize.y * wave(2)});
}

}  // namespace vantorel::widgets
