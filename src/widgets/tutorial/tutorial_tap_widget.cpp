/*
 * The ring stays dark through the press and flashes as the hand starts to lift.
 */
#include "widgets/tutorial/tutorial_tap_widget.h"

namespace vantorel::widgets {

using namespace engine;

void TutorialTapWidget::ResetImages() {
  Reset(*handImage, false, {});
  Reset(*tapImage, false, 0);
}

Tween TutorialTapWidget::BuildSequence() {
  const float half = animationTime * 0.5f;
  Tween sequence = Tween::Sequence();
  sequence.Append(Fade(*tapImage, 0, 0)).Join(Scale(*tapImage, 1, 0)).AppendInterval(pauseTime);
  sequence.Append(Scale(*handImage, 0.8f, half));
  // The zero-length fade comes first, so that the one joined to it takes the ring from alpha 1
  // down to 0.
  sequence.Append(Fade(*tapImage, 1, 0))
      .Join(Fade(*tapImage, 0, half, Ease::InCubic))
      .Join(Scale(*tapImage, 2, half))
      .Join(Scale(*handImage, 1, half));
  return sequence;
}

}  // namespace vantorel::widgets
