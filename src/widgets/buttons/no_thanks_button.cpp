/*
 * PlayFadeIn hides the group and notes the time; Update then derives the opacity from the time
 * passed and lets the group respond at full opacity.
 */
#include "widgets/buttons/no_thanks_button.h"

#include "engine/core/time.h"

namespace vantorel::widgets {

using namespace engine;

void NoThanksButton::PlayFadeIn() {
  parentCanvasGroup->alpha = 0;
  parentCanvasGroup->interactable = false;
  _isFadeInAnimationActive = true;
  _fadeInAnimationStartTime = Time::GameTime();
}

void NoThanksButton::Awake() {
  if (fadeInDuration <= 0) return;
  parentCanvasGroup->alpha = 0;
  parentCanvasGroup->interactable = false;
}

void NoThanksButton::OnEnable() {
  if (playFadeInOnEnable) PlayFadeIn();
}

void NoThanksButton::Update() {
  if (!_isFadeInAnimationActive) return;
  // Negative during the delay, which the clamp below shows as 0. With a delay of 1 and a duration
  // of 2, two seconds in gives 1 / 2 = 0.5.
  const auto waited = static_cast<float>(Time::GameTime() - _fadeInAnimationStartTime) - fadeInDelay;
  // Without a length, it appears at once when the delay is over.
  const float share = fadeInDuration > 0 ? waited / fadeInDuration : (waited >= 0 ? 1.0f : 0.0f);
  parentCanvasGroup->alpha = Clamp01(share);
  if (share < 1) return;
  parentCanvasGroup->interactable = true;
  _isFadeInAnimationActive = false;
}

}  // namespace vantorel::widgets
