/*
 * Plays pictures in turn from a single start time, which doubles as the running flag.
 * StartCountdown stores it and wakes the object; Update derives the due picture from the elapsed
 * time alone, reports the finish and puts the object back to sleep.
 */
#include "widgets/countdown/countdown_image_widget.h"

#include <utility>

#include "engine/core/time.h"

namespace vantorel::widgets {

using namespace engine;

void CountdownImageWidget::StartCountdown(bool waitFinalSprite) {
  _waitFinalSprite = waitFinalSprite;
  _hasReported = false;
  // Set before the object is activated, since Awake deactivates it again while there is no start
  // time.
  _countdownStartTime = Time::GameTime();
  _countdownTotalDuration =
      numberDuration * static_cast<float>(numberSprites.size()) + (finalSprite ? finalSpriteDuration : 0);
  Object().SetActive(true);
}

void CountdownImageWidget::Awake() {
  _image = Object().GetComponent<Image>();
  // On an object that was built inactive, it is the first start that wakes the widget.
  if (!_countdownStartTime) Object().SetActive(false);
}

void CountdownImageWidget::Update() {
  if (!_countdownStartTime) return;
  const auto elapsed = static_cast<float>(Time::GameTime() - *_countdownStartTime);
  const auto count = static_cast<float>(numberSprites.size());
  const float stage = elapsed / numberDuration;
  const bool isAtFinalSprite = finalSprite && !(stage < count);
  if (stage < count) {
    // Three sprites of 0.75 s at 1.0 s elapsed: stage 1.33, so index 1 from the back, the middle
    // sprite, a third of the way through.
    Show(numberSprites.rbegin()[FloorToInt(stage)], stage - std::floor(stage));
  } else if (finalSprite) {
    Show(finalSprite, InverseLerp(count * numberDuration, _countdownTotalDuration, elapsed));
  }

  const bool isOver = elapsed > _countdownTotalDuration;
  // Cleared before the event, so that a start time found afterwards is a handler's new one.
  if (isOver) _countdownStartTime.reset();
  if ((isOver || (isAtFinalSprite && !_waitFinalSprite)) && !std::exchange(_hasReported, true)) {
    OnCountdownFinished.Raise();
  }
  // A handler may have started the next countdown.
  if (!_countdownStartTime) Object().SetActive(false);
}

void CountdownImageWidget::Show(const Sprite* sprite, float progress) {
  if (_image->GetSprite() != sprite) {
    _image->SetSprite(sprite);
    _image->SetNativeSize();
  }
  GetTransform().SetLocalScale(Lerp(1.0f, endScale, scaleAnimationCurve.Evaluate(progress)));
  _image->SetAlpha(Lerp(1.0f, endAlpha, alphaAnimationCurve.Evaluate(progress)));
}

}  // namespace vantorel::widgets
