/*
 * Only the hand is moved here, to the target and no further; the base class's LateUpdate brings
 * the ring along.
 */
#include "widgets/tutorial/tutorial_drag_drop_widget.h"

namespace vantorel::widgets {

using namespace engine;

void TutorialDragDropWidget::ResetImages() {
  Reset(*handImage, true, 0);
  Reset(*tapImage, true, 0);
}

Tween TutorialDragDropWidget::BuildSequence() {
  // The four intervals share it out, 0.35 + 0.15 + 0.15 + 0.35 = 1, so by default a pass takes 0.5
  // + 2 * 0.25 + 1.5 = 2.5 seconds.
  const float pause = pauseTime;
  Tween sequence = Tween::Sequence();
  sequence.Append(Fade(*handImage, 1, 0))
      .Join(Fade(*tapImage, 0, 0))
      .Join(Scale(*tapImage, 1, 0))
      .AppendInterval(pause * 0.35f);
  sequence.Append(Scale(*handImage, 0.8f, tapAnimationTime))
      .Join(Fade(*tapImage, 1, tapAnimationTime, Ease::InCubic))
      .AppendInterval(pause * 0.15f);
  sequence.Append(Move(*handImage, dropTarget->LocalPosition(), moveAnimationTime, Ease::OutSine))
      .AppendInterval(pause * 0.15f);
  sequence.Append(Scale(*handImage, 1, tapAnimationTime))
      .Join(Fade(*tapImage, 0, tapAnimationTime, Ease::InCubic))
      .AppendInterval(pause * 0.35f);
  return sequence;
}

}  // namespace vantorel::widgets
