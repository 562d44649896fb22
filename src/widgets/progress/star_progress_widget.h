// A row of stars that pop in one after another and then fill one after another, up to a count. Tweens on
// game time, with the tweening's default ease. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace vantorel::widgets {

class StarProgressWidget final : public engine::UiComponent {
 public:
  struct StarItem {
    // Scaled and turned by the pop.
    engine::RectTransform* parentTransform = nullptr;
    engine::Image* fillImage = nullptr;
    // Added to the star's object by Initialize; its alpha fades the star.
    engine::CanvasGroup* canvasGroup = nullptr;

    void Initialize();
    // Empty, and transparent when `hide` is set.
    void Reset(bool hide);
    // Each waits `delay` seconds and then plays for `duration`, played by `owner`. The callback may be
    // empty.
    void PlayStartAnimiation(const Component& owner, float delay, float duration,
                             std::function<void()> completeCallback);
    void PlayFillAnimation(const Component& owner, float delay, float duration,
                           std::function<void()> completeCallback);
  };

  // Left to right.
  std::vector<StarItem> starItems;
  bool useStartAnimation = false;
  // Seconds: one star's pop, and the stagger between stars.
  float startAnimItemDuration = 0.2f;
  bool useFillAnimation = false;
  // Seconds: one star's fill, and the stagger between fills.
  float fillAnimItemDuration = 0.75f;

  // Once for each Play, at its end.
  engine::Event<> OnPlayFinished;

  // Fills that many stars, clamped to the number of them.
  void Play(int filledStarCount);
  // Empties every star, and hides it when the stars pop in. Running tweens go on.
  void Reset();

 private:
  void Awake() override;
  void FillInstantly(int count);
  void PlayFillPhase();

  int32_t _filledStarCount = 0;
};

}  // namespace vantorel::widgets
