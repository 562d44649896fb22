// Holds back a group, typically a button that declines an offer: it appears after a delay, fades in, and only
// then responds. Times are seconds of game time. Main thread only.
#pragma once

#include "engine/ui/canvas.h"

namespace vantorel::widgets {

class NoThanksButton final : public engine::UiComponent {
 public:
  engine::CanvasGroup* parentCanvasGroup = nullptr;
  bool playFadeInOnEnable = false;
  float fadeInDelay = 1;
  // With a length, the group is hidden from the start until a fade runs.
  float fadeInDuration = 1;

  // Starts afresh, also while a fade runs.
  void PlayFadeIn();
  bool IsFadeInAnimationActive() const { return _isFadeInAnimationActive; }

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  bool _isFadeInAnimationActive = false;
  double _fadeInAnimationStartTime = 0;
};

}  // namespace vantorel::widgets
