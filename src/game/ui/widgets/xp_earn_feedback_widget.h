// The experience just earned, which pops up in the middle of its parent and flies to the experience bar. It
// takes 2.45 seconds of game time. Main thread only.
#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/namespaces.h"

namespace voravelle {

class XpEarnFeedbackWidget final : public engine::UiComponent {
 public:
  engine::Text* earnedXpText = nullptr;
  engine::Transform* targetTransform = nullptr;

  // Takes the place of a showing that is under way, whose callback is dropped.
  void Show(int earnedXp, std::function<void()> onShowFinished);
  void Hide() { _canvasGroup->SetShown(false); }

 private:
  void Awake() override;

  engine::CanvasGroup* _canvasGroup = nullptr;
  engine::TweenHandle _animSequence;
};

}  // namespace voravelle
