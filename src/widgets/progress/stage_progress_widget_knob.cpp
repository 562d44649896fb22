/*
 * Plays the two timed steps of a stage pass, the check mark's stamp and the bar's fill. Both
 * classes work alike: PlayStagePassAnimation stores the start time and callback and draws the
 * first state, and Update draws from the elapsed share until it reaches 1, then calls Finish.
 * Initialize supplies the durations, so it has to come before the first animation.
 */
#include "widgets/progress/stage_progress_widget_knob.h"

#include <utility>

#include "engine/core/time.h"

namespace vantorel::widgets {

using namespace engine;

namespace {

// The share of the animation that has passed.
float Progress(double startTime, float duration) {
  // Not clamped, so a late frame can give more than 1. A duration of zero or less counts as
  // complete, which ends the animation at the next Update.
  return duration > 0 ? static_cast<float>((Time::GameTime() - startTime) / duration) : 1;
}

// The callback may start the next animation, so it is taken out before it is called.
void Finish(bool& isActive, std::function<void()>& callback) {
  // Cleared before the call, since clearing it afterwards would stop an animation that the
  // callback had just started on this object.
  isActive = false;
  if (auto finished = std::exchange(callback, nullptr)) finished();
}

}  // namespace

void StageProgressWidgetKnob::Initialize(bool isActive, bool isChecked, float stagePassAnimationDuration,
                                         float stagePassAnimationStartScale) {
  backgroundImage->SetSprite(isActive ? activeBackgroundSprite : standardBackgroundSprite);
  _stagePassAnimationDuration = stagePassAnimationDuration;
  _stagePassAnimationStartScale = stagePassAnimationStartScale;
  checkImage->Object().SetActive(isChecked);
  checkImage->GetTransform().SetLocalScale(1);
}

void StageProgressWidgetKnob::SetIcon(const Sprite* iconSprite) {
  iconImage->Object().SetActive(iconSprite != nullptr);
  iconImage->SetSprite(iconSprite);
}

void StageProgressWidgetKnob::SetAsActiveItem() {
  checkImage->Object().SetActive(false);
  backgroundImage->SetSprite(activeBackgroundSprite);
}

void StageProgressWidgetKnob::PlayStagePassAnimation(std::function<void()> finishCallback) {
  // A call during a running animation restarts it, and the earlier callback is dropped without
  // being called.
  _stagePassAnimationFinishCallback = std::move(finishCallback);
  _isStagePassAnimationActive = true;
  _stagePassAnimationStartTime = Time::GameTime();
  checkImage->Object().SetActive(true);
  // Drawn at once, so the check mark does not appear at its old scale and alpha before the first
  // Update.
  ShowCheck(_stagePassAnimationStartScale, 0);
}

void StageProgressWidgetKnob::Update() {
  if (!_isStagePassAnimationActive) return;
  const float progress = Progress(_stagePassAnimationStartTime, _stagePassAnimationDuration);
  if (progress < 1) {
    const float share = Clamp01(progress);
    // From a start scale of 3, half the time gives 3 + (1 - 3) * 0.5 = 2, at alpha 0.5.
    return ShowCheck(_stagePassAnimationStartScale + (1 - _stagePassAnimationStartScale) * share, share);
  }
  ShowCheck(1, 1);
  Finish(_isStagePassAnimationActive, _stagePassAnimationFinishCallback);
}

void StageProgressWidgetKnob::ShowCheck(float scale, float alpha) {
  checkImage->GetTransform().SetLocalScale(scale);
  checkImage->SetAlpha(alpha);
}

void StageProgressWidgetFillBar::Initialize(bool isFilled, float stagePassAnimationDuration) {
  fillImage->SetFillAmount(isFilled ? 1 : 0);
  _stagePassAnimationDuration = stagePassAnimationDuration;
}

void StageProgressWidgetFillBar::PlayStagePassAnimation(std::function<void()> finishCallback) {
  _stagePassAnimationFinishCallback = std::move(finishCallback);
  _isStagePassAnimationActive = true;
  _stagePassAnimationStartTime = Time::GameTime();
  fillImage->SetFillAmount(0);
}

void StageProgressWidgetFillBar::Update() {
  if (!_isStagePassAnimationActive) return;
  const float progress = Progress(_stagePassAnimationStartTime, _stagePassAnimationDuration);
  if (progress < 1) return fillImage->SetFillAmount(Clamp01(progress));
  // The last step rarely falls exactly on 1, so the full amount is set outright.
  fillImage->SetFillAmount(1);
  Finish(_isStagePassAnimationActive, _stagePassAnimationFinishCallback);
}

}  // namespace vantorel::widgets
