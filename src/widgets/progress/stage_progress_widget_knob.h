// One stage of a StageProgressWidget: a background that shows whether it is the active stage, an icon, and a
// check mark for a passed stage, which the pass stamps down from a larger scale. Game time. Main thread only.
#pragma once

#include <functional>

#include "engine/ui/image.h"

namespace vantorel::widgets {

class StageProgressWidgetKnob final : public engine::UiComponent {
 public:
  engine::Image* backgroundImage = nullptr;
  engine::Image* iconImage = nullptr;
  engine::Image* checkImage = nullptr;
  const engine::Sprite* standardBackgroundSprite = nullptr;
  const engine::Sprite* activeBackgroundSprite = nullptr;

  void Initialize(bool isActive, bool isChecked, float stagePassAnimationDuration,
                  float stagePassAnimationStartScale);
  // No sprite hides the icon.
  void SetIcon(const engine::Sprite* iconSprite);
  void SetAsActiveItem();
  // Stamps the check mark; `finishCallback` is called once, when it has landed.
  void PlayStagePassAnimation(std::function<void()> finishCallback);

 private:
  void Update() override;
  void ShowCheck(float scale, float alpha);

  float _stagePassAnimationDuration = 0;
  float _stagePassAnimationStartScale = 1;
  bool _isStagePassAnimationActive = false;
  double _stagePassAnimationStartTime = 0;
  std::function<void()> _stagePassAnimationFinishCallback;
};

// The bar between two knobs, which the pass fills. Game time. Main thread only.
class StageProgressWidgetFillBar final : public engine::UiComponent {
 public:
  // Its fill amount shows the bar's progress.
  engine::Image* fillImage = nullptr;

  void Initialize(bool isFilled, float stagePassAnimationDuration);
  // Fills from empty; `finishCallback` is called once, when full.
  void PlayStagePassAnimation(std::function<void()> finishCallback);

 private:
  void Update() override;

  float _stagePassAnimationDuration = 0;
  bool _isStagePassAnimationActive = false;
  double _stagePassAnimationStartTime = 0;
  std::function<void()> _stagePassAnimationFinishCallback;
};

}  // namespace vantorel::widgets
