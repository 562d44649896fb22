/*
 * Keeps a target and steps the drawn progress towards it in LateUpdate. The current progress is
 * not stored here but read back from the subclass, and each change goes through Show, which keeps
 * the text in step.
 */
#include "widgets/progress/timed_fill_widget.h"

#include <fmt/core.h>

#include "engine/core/time.h"

namespace vantorel::widgets {

using namespace engine;

void TimedFillWidget::SetFill(float fillAmount, bool instant) {
  const float current = CurrentProgress();
  if (Approximately(fillAmount, current)) return;
  const float target = Clamp01(fillAmount);
  _timedFillTargetAmount = target;
  if (!useTimedFill || instant) return Show(target);
  _timedFillDirectionSign = target - current >= 0 ? 1 : -1;
}

void TimedFillWidget::Awake() {
  // Starting with the target at the drawn progress keeps LateUpdate idle until SetFill is called.
  _timedFillTargetAmount = CurrentProgress();
  Show(_timedFillTargetAmount);
}

void TimedFillWidget::LateUpdate() {
  if (!useTimedFill) return;
  const float current = CurrentProgress();
  if (Approximately(current, _timedFillTargetAmount)) return;
  const float step = timedFillSpeed * Time::DeltaTime();
  // The limit prevents overshoot: from 0.95 towards 1, a step of 0.1 stops at 1.
  Show(_timedFillDirectionSign > 0 ? std::min(current + step, _timedFillTargetAmount)
                                   : std::max(current - step, _timedFillTargetAmount));
  if (Approximately(CurrentProgress(), _timedFillTargetAmount)) OnTimedFillFinished.Raise();
}

void TimedFillWidget::Show(float progress) {
  DrawProgress(progress);
  if (progressText) progressText->SetText(fmt::format("{}%", FloorToInt(progress * 100.0f)));
}

}  // namespace vantorel::widgets
