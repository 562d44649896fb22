/*
 * Runs a start phase and a fill phase, each optional, and raises OnPlayFinished after the last one
 * that applies. Each star gets its own tween sequence, delayed by its index times the item
 * duration, so the stars follow one another. Only the last star's sequence carries a callback,
 * because it is the last to end. Awake must have run before Play, as the pop needs the canvas
 * groups it fetches.
 */
#include "widgets/progress/star_progress_widget.h"

#include "engine/tween/tween.h"

namespace vantorel::widgets {

using namespace engine;

namespace {

// Where the pop starts; its tweens end at scale 1 and rotation 0.
constexpr float PopScale = 2;
constexpr float PopRotation = 60;

}  // namespace

// Must precede Reset and the pop, which use the group. One already on the object is reused.
void StarProgressWidget::StarItem::Initialize() {
  canvasGroup = &parentTransform->Object().GetOrAddComponent<CanvasGroup>();
}

void StarProgressWidget::StarItem::Reset(bool hide) {
  fillImage->SetFillAmount(0);
  if (hide) canvasGroup->SetAlpha(0);
}

void StarProgressWidget::StarItem::PlayStartAnimiation(const Component& owner, float delay, float duration,
                                                       std::function<void()> completeCallback) {
  // The starting state is set before the delay, so a star waiting for its turn is invisible.
  canvasGroup->SetAlpha(0);
  parentTransform->SetLocalScale(PopScale);
  parentTransform->SetLocalRotation(PopRotation);
  // The joined tweens run alongside the scaling, so the sequence lasts `delay` plus one
  // `duration`.
  Tween::Sequence()
      .AppendInterval(delay)
      .Append(Tween::Scale(*parentTransform, 1, duration))
      .Join(Tween::Fade(*canvasGroup, 1, duration))
      .Join(Tween::Rotate(*parentTransform, 0, duration))
      .OnComplete(std::move(completeCallback))
      .Play(owner);
}

void StarProgressWidget::StarItem::PlayFillAnimation(const Component& owner, float delay, float duration,
                                                     std::function<void()> completeCallback) {
  fillImage->SetFillAmount(0);
  Tween::Sequence()
      .AppendInterval(delay)
      .Append(Tween::Property(*fillImage, &Image::FillAmount, &Image::SetFillAmount, 1.0f, duration))
      .OnComplete(std::move(completeCallback))
      .Play(owner);
}

void StarProgressWidget::Awake() {
  for (StarItem& star : starItems) {
    star.Initialize();
    star.Reset(useStartAnimation);
  }
}

void StarProgressWidget::Reset() {
  for (StarItem& star : starItems) star.Reset(useStartAnimation);
}

void StarProgressWidget::Play(int filledStarCount) {
  _filledStarCount = std::clamp(filledStarCount, 0, static_cast<int>(starItems.size()));
  if (!useStartAnimation && !useFillAnimation) {
    FillInstantly(_filledStarCount);
    return OnPlayFinished.Raise();
  }
  if (!useStartAnimation) return PlayFillPhase();

  // With a fill phase to come the stars pop in empty; without one they pop in already filled up to
  // the count.
  FillInstantly(useFillAnimation ? 0 : _filledStarCount);
  const auto startPhaseDone = [this] {
    if (useFillAnimation) return PlayFillPhase();
    OnPlayFinished.Raise();
  };
  // With no stars there is no last one to call back, so the phase is ended here.
  if (starItems.empty()) return startPhaseDone();
  for (size_t i = 0; i < starItems.size(); ++i) {
    const bool isLast = i + 1 == starItems.size();
    // At 0.2 seconds an item, the third star waits 0.4 and lands at 0.6.
    starItems[i].PlayStartAnimiation(*this, static_cast<float>(i) * startAnimItemDuration,
                                     startAnimItemDuration,
                                     isLast ? std::function<void()>(startPhaseDone) : nullptr);
  }
}

void StarProgressWidget::FillInstantly(int count) {
  for (size_t i = 0; i < starItems.size(); ++i)
    starItems[i].fillImage->SetFillAmount(static_cast<int>(i) < count ? 1 : 0);
}

void StarProgressWidget::PlayFillPhase() {
  // No fill would run to report the end, so it is raised directly.
  if (_filledStarCount == 0) return OnPlayFinished.Raise();
  for (int i = 0; i < _filledStarCount; ++i) {
    const bool isLast = i + 1 == _filledStarCount;
    starItems[static_cast<size_t>(i)].PlayFillAnimation(
        *this, static_cast<float>(i) * fillAnimItemDuration, fillAnimItemDuration,
        isLast ? std::function<void()>([this] { OnPlayFinished.Raise(); }) : nullptr);
  }
}

}  // namespace vantorel::widgets
