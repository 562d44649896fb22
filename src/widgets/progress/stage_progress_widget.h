// A row of stage knobs joined by fill bars, centred on the samples' parent. The knobs before the active one
// carry a check mark; a pass stamps the active knob's check, fills the bar after it and moves the active
// stage on. Game time. Main thread only.
//
// The engine cannot copy an object, so the row is given, beside each sample, the template that builds one
// more copy of it.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/scene.h"
#include "widgets/progress/stage_progress_widget_knob.h"

namespace vantorel::widgets {

class StageProgressWidget final : public engine::UiComponent {
 public:
  // The first bar and the first knob, and what builds the others under the same parent.
  StageProgressWidgetFillBar* fillBarSample = nullptr;
  engine::Template<StageProgressWidgetFillBar> fillBarTemplate;
  StageProgressWidgetKnob* knobSample = nullptr;
  engine::Template<StageProgressWidgetKnob> knobTemplate;
  // Layout units: the gap between neighbouring knobs' edges, and how much longer than it a bar is.
  float knobDistance = 100;
  float fillBarSizeOffset = 10;
  // Seconds, and the scale that a stamped check mark comes down from.
  float knobAnimationDuration = 0.3f;
  float knobAnimationStartScale = 3;
  float fillBarAnimationDuration = 0.5f;

  // From 0 to TotalItemCount, which means that every stage is passed.
  int32_t ActiveItemIndex() const { return _activeItemIndex; }
  int32_t TotalItemCount() const { return _totalItemCount; }
  // Null when there is none.
  StageProgressWidgetKnob* ActiveItemKnob() const;
  StageProgressWidgetFillBar* ActiveItemFillBar() const;

  // Builds and lays out the row; copies that a larger row made before are hidden.
  void Initialize(int itemCount, int activeItemIndex);
  // One stage for each icon.
  void Initialize(std::span<const engine::Sprite* const> itemIcons, int activeItemIndex);
  void SetItemIcon(int itemIndex, const engine::Sprite* itemIcon);
  // `finishCallback` is called once, at the end. Refused while a pass runs.
  void PlayStagePassAnimation(std::function<void()> finishCallback);

 private:
  void Awake() override;
  void OnKnobStamped();
  void OnPassFinished();

  int32_t _activeItemIndex = 0;
  int32_t _totalItemCount = 0;
  bool _isStagePassAnimationActive = false;
  std::vector<StageProgressWidgetFillBar*> _fillBars;
  std::vector<StageProgressWidgetKnob*> _knobs;
  std::function<void()> _stagePassAnimationFinishCallback;
};

}  // namespace vantorel::widgets
