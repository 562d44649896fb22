#include "widgets/tutorial/tutorial_hold_widget.h"

namespace vantorel::widgets {

using namespace engine;

void TutorialHoldWidget::ResetImages() {
  Reset(*handImage, false, {});
  Reset(*tapImage, false, 0);
}

Tween TutorialHoldWidget::BuildSequence() {
  const float hold = holdAnimationTime;
  Tween sequence = Tween::Sequence();
  sequence.Append(Fade(*tapImage, 0, 0)).Append(Scale(*tapImage, 0.75f, 0)).AppendInterval(pauseTime);
  // While held, the ring brightens and dims twice, and grows twice from its small size.
  sequence.Append(Scale(*handImage, 0.8f, tapAnimationTime))
      .Join(Fade(*tapImage, 1, hold * 0.25f, Ease::InSine).SetLoops(4, LoopType::BackAndForth))
      .Join(Scale(*tapImage, 1.25f, hold * 0.5f, Ease::Linear).SetLoops(2));
  sequence.Append(Scale(*handImage, 1, tapAnimationTime));
  return sequence;
}

}  // namespace vantorel::widgets
