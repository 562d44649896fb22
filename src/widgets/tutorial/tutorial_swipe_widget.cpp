/*
 * The hand and its ring leave together: both fade over the same time as the move.
 */
#include "widgets/tutorial/tutorial_swipe_widget.h"

namespace vantorel::widgets {

using namespace engine;

void TutorialSwipeWidget::ResetImages() {
  Reset(*handImage, true, 0);
  Reset(*tapImage, true, 0);
}

Tween TutorialSwipeWidget::BuildSequence() {
  const Vector2 end = DirectionAt(swipeAngle * DegreesToRadians) * swipeDistance;
  Tween sequence = Tween::Sequence();
  // The last pass ended with the hand at alpha 0, so it is shown again at once.
  sequence.Append(Fade(*handImage, 1, 0))
      .Join(Fade(*tapImage, 0, 0))
      .Join(Scale(*tapImage, 1, 0))
      .AppendInterval(pauseTime);
  sequence.Append(Scale(*handImage, 0.8f, tapAnimationTime))
      .Join(Fade(*tapImage, 1, tapAnimationTime, Ease::InCubic));
  // Half-way through, the move's default OutQuad has covered 300 of 400, while InQuad has taken
  // only a quarter off the alpha.
  sequence.Append(Move(*handImage, end, swipeAnimationTime))
      .Join(Fade(*handImage, 0, swipeAnimationTime, Ease::InQuad))
      .Join(Fade(*tapImage, 0, swipeAnimationTime, Ease::InQuad));
  return sequence;
}

}  // namespace vantorel::widgets
