/*
 * A pass presses at the origin, slides out, across and back, and lifts there, so it ends where the
 * next begins.
 */
#include "widgets/tutorial/tutorial_slider_widget.h"

namespace vantorel::widgets {

using namespace engine;

void TutorialSliderWidget::ResetImages() {
  Reset(*handImage, true, {});
  Reset(*tapImage, true, 0);
}

Tween TutorialSliderWidget::BuildSequence() {
  // The origin is the middle of the slide: 400 at 0 degrees gives ends at (200, 0) and (-200, 0).
  const Vector2 farEnd = DirectionAt(slideAngle * DegreesToRadians) * (slideDistance / 2);
  const float gap = slideAnimationTime * 0.1f;
  // Over 2 seconds the gap is 0.2 and a quarter 0.45; the crossing is twice as long and takes two:
  // 0.45 + 0.9 + 0.45 + 0.2 = 2.
  const float quarter = (slideAnimationTime - gap) * 0.25f;
  Tween sequence = Tween::Sequence();
  sequence.Append(Fade(*tapImage, 0, 0)).Join(Scale(*tapImage, 1, 0)).AppendInterval(pauseTime);
  sequence.Append(Scale(*handImage, 0.8f, tapAnimationTime))
      .Join(Fade(*tapImage, 1, tapAnimationTime, Ease::InCubic));
  sequence.Append(Move(*handImage, -farEnd, quarter, Ease::OutSine))
      .Append(Move(*handImage, farEnd, 2 * quarter, Ease::InOutSine))
      .Append(Move(*handImage, {}, quarter, Ease::InSine))
      .AppendInterval(gap);
  sequence.Append(Scale(*handImage, 1, tapAnimationTime))
      .Join(Fade(*tapImage, 0, tapAnimationTime, Ease::InCubic));
  return sequence;
}

}  // namespace vantorel::widgets
