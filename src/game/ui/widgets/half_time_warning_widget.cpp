/*
 * Shows and hides a countdown banner; Show starts from the hidden state, then grows and fades the
 * banner in together over 0.3 seconds.
 */
#include "game/ui/widgets/half_time_warning_widget.h"

namespace voravelle {

using namespace engine;

namespace {

constexpr float EntryDuration = 0.3f;

}  // namespace

void HalfTimeWarningWidget::Awake() {
  _canvasGroup = Object().GetComponent<CanvasGroup>();
  _canvasGroup->SetShown(false);
}

void HalfTimeWarningWidget::Show(float countdownDuration) {
  Hide();
  _isActive = true;
  countdownText->StartCountdown(countdownDuration);
  GetTransform().SetLocalScale(0);
  _entrySequence = Tween::Sequence()
                       .Append(Tween::Scale(GetTransform(), 1, EntryDuration))
                       .Join(Tween::Fade(*_canvasGroup, 1, EntryDuration))
                       .Play(*this);
}

void HalfTimeWarningWidget::Hide() {
  _canvasGroup->alpha = 0;
  _isActive = false;
  // An entry still running would go on raising the alpha and bring the hidden banner back.
  _entrySequence.Kill();
}

}  // namespace voravelle
