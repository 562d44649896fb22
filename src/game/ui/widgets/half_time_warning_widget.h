#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/namespaces.h"
#include "widgets/countdown/countdown_text_widget.h"

namespace voravelle {

// The banner that counts down to the half-time break. Its object has a canvas group.
class HalfTimeWarningWidget final : public engine::UiComponent {
 public:
  widgets::CountdownTextWidget* countdownText = nullptr;

  // It stays until Hide, also when the countdown has ended.
  void Show(float countdownDuration);
  void Hide();
  bool IsActive() const { return _isActive; }

 private:
  void Awake() override;

  bool _isActive = false;
  engine::CanvasGroup* _canvasGroup = nullptr;
  engine::TweenHandle _entrySequence;
};

}  // namespace voravelle
