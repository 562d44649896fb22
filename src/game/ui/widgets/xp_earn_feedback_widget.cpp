/*
 * Plays a timed pop-up of earned experience: Show resets the position and scale, then one tween
 * sequence grows it, holds it, flies it to the target and hides it.
 */
#include "game/ui/widgets/xp_earn_feedback_widget.h"

#include <fmt/core.h>

namespace voravelle {

using namespace engine;

void XpEarnFeedbackWidget::Awake() {
  _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
  Hide();
}

void XpEarnFeedbackWidget::Show(int earnedXp, std::function<void()> onShowFinished) {
  _canvasGroup->SetShown(true);
  earnedXpText->SetText(fmt::format("+{0} XP", earnedXp));
  RectTransform& rect = GetRect();
  rect.SetAnchoredPosition({});
  rect.SetLocalScale(0.5f);
  // The target may sit under another parent, so its position is brought into this parent's space
  // for the move.
  const Vector2 target = rect.Parent()->InverseTransformPoint(targetTransform->Position());

  // Stopped first, or the old sequence would hide the new showing when it completed.
  _animSequence.Kill();
  _animSequence = Tween::Sequence()
                      .AppendInterval(0.25f)
                      .Append(Tween::Scale(rect, 1, 0.2f))
                      .AppendInterval(1)
                      .Append(Tween::Move(rect, target, 0.5f))
                      .AppendInterval(0.5f)
                      .OnComplete([this, onShowFinished = std::move(onShowFinished)] {
                        // Hidden before the callback, so a Show called from there stays visible.
                        Hide();
                        if (onShowFinished) onShowFinished();
                      })
                      .Play(*this);
}

}  // namespace voravelle
