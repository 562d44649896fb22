#pragma once

#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/ui/image.h"

namespace vantorel::widgets {

// "3, 2, 1, go" in the image on its own object, which is active only while it counts. Each picture grows and
// fades by the curves. Durations are seconds of game time. Main thread only.
class CountdownImageWidget final : public engine::UiComponent {
 public:
  // Shown from the last to the first.
  std::vector<const engine::Sprite*> numberSprites;
  // Optional.
  const engine::Sprite* finalSprite = nullptr;
  // Over one picture's time, from 0 to 1: the share of the way from 1 to the end value.
  engine::Curve scaleAnimationCurve;
  float endScale = 1.5f;
  engine::Curve alphaAnimationCurve;
  float endAlpha = 0;
  float numberDuration = 0.75f;
  float finalSpriteDuration = 0.75f;

  // Once for each countdown: as the final sprite appears, or at the very end if that is to be waited for or
  // there is none.
  engine::Event<> OnCountdownFinished;

  void StartCountdown(bool waitFinalSprite);

 private:
  void Awake() override;
  void Update() override;

  void Show(const engine::Sprite* sprite, float progress);

  engine::Image* _image = nullptr;
  bool _waitFinalSprite = false;
  bool _hasReported = false;
  // Empty while idle.
  std::optional<double> _countdownStartTime;
  float _countdownTotalDuration = 0;
};

}  // namespace vantorel::widgets
