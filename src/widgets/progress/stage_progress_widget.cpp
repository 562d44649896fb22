/*
 * Lays out the row and runs a pass as a chain of callbacks: the active knob's stamp, then the bar
 * after it, then OnPassFinished. The lists only grow, so they can be longer than the current row,
 * and `_totalItemCount` tells how much of them is in use. Awake must run before Initialize,
 * because it puts the samples in as the first entries.
 */
#include "widgets/progress/stage_progress_widget.h"

#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace vantorel::widgets {

using namespace engine;

namespace {

constexpr std::string_view NoItems =
    "Item count must be at least 1! Canceling Stage Progress Widget initialization.";

}  // namespace

void StageProgressWidget::Awake() {
  _fillBars = {fillBarSample};
  _knobs = {knobSample};
}

StageProgressWidgetKnob* StageProgressWidget::ActiveItemKnob() const {
  return _activeItemIndex < static_cast<int32_t>(_knobs.size()) ? _knobs[_activeItemIndex] : nullptr;
}

StageProgressWidgetFillBar* StageProgressWidget::ActiveItemFillBar() const {
  // There is one bar fewer than knobs, so the last of 4 stages, index 3, has none.
  return _activeItemIndex < _totalItemCount - 1 ? _fillBars[_activeItemIndex] : nullptr;
}

void StageProgressWidget::Initialize(int itemCount, int activeItemIndex) {
  if (itemCount <= 0) return Log::Error("{}", NoItems);
  // The upper bound is the count itself: at that index every knob is checked and none is active.
  _activeItemIndex = std::clamp(activeItemIndex, 0, itemCount);
  _totalItemCount = itemCount;

  while (static_cast<int>(_fillBars.size()) < itemCount - 1) {
    StageProgressWidgetFillBar& bar = fillBarTemplate.Instantiate(*fillBarSample->Object().Parent());
    // New bars go first and new knobs last, which keeps each new bar ahead of the knobs among the
    // siblings.
    bar.Object().SetSiblingIndex(0);
    _fillBars.push_back(&bar);
  }
  while (static_cast<int>(_knobs.size()) < itemCount) {
    StageProgressWidgetKnob& knob = knobTemplate.Instantiate(*knobSample->Object().Parent());
    knob.Object().SetSiblingIndex(std::numeric_limits<int>::max());
    _knobs.push_back(&knob);
  }

  // From one knob's centre to the next. With knobs 80 wide and a distance of 100 it is 180: four
  // knobs stand at -270, -90, 90 and 270, and the three bars midway at -180, 0 and 180.
  const float pitch = knobSample->GetRect().Size().x + knobDistance;
  for (size_t i = 0; i < _fillBars.size(); ++i) {
    StageProgressWidgetFillBar& bar = *_fillBars[i];
    const bool shown = static_cast<int>(i) < itemCount - 1;
    bar.Object().SetActive(shown);
    if (shown) {
      RectTransform& rect = bar.GetRect();
      rect.SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(itemCount - 2) / 2) * pitch, 0});
      rect.SetSize({knobDistance + fillBarSizeOffset, rect.Size().y});
    }
    bar.Initialize(static_cast<int>(i) < _activeItemIndex, fillBarAnimationDuration);
  }
  for (size_t i = 0; i < _knobs.size(); ++i) {
    StageProgressWidgetKnob& knob = *_knobs[i];
    const bool shown = static_cast<int>(i) < itemCount;
    knob.Object().SetActive(shown);
    if (!shown) continue;
    knob.SetIcon(nullptr);
    knob.GetRect().SetAnchoredPosition(
        {(static_cast<float>(i) - static_cast<float>(itemCount - 1) / 2) * pitch, 0});
    const auto index = static_cast<int32_t>(i);
    knob.Initialize(index == _activeItemIndex, index < _activeItemIndex, knobAnimationDuration,
                    knobAnimationStartScale);
  }
}

void StageProgressWidget::Initialize(std::span<const Sprite* const> itemIcons, int activeItemIndex) {
  if (itemIcons.empty()) return Log::Error("{}", NoItems);
  // Must come before the icons are set, as it creates the missing knobs and clears every shown
  // icon.
  Initialize(static_cast<int>(itemIcons.size()), activeItemIndex);
  for (size_t i = 0; i < itemIcons.size(); ++i) SetItemIcon(static_cast<int>(i), itemIcons[i]);
}

void StageProgressWidget::SetItemIcon(int itemIndex, const Sprite* itemIcon) {
  // An index outside the list, negative ones included, throws std::out_of_range.
  _knobs.at(static_cast<size_t>(itemIndex))->SetIcon(itemIcon);
}

void StageProgressWidget::PlayStagePassAnimation(std::function<void()> finishCallback) {
  if (_isStagePassAnimationActive) {
    return Log::Error(
        "Stage pass animation is working already. Can't start new one without finishing previous.");
  }
  // Knobs hidden since a larger row are still in the list, so a knob being found does not prove
  // that a stage is left; the index is compared with the total too.
  StageProgressWidgetKnob* knob = ActiveItemKnob();
  // Every stage is passed already: there is nothing to stamp, and the pass ends at once.
  if (!knob || _activeItemIndex >= _totalItemCount) {
    if (finishCallback) finishCallback();
    return;
  }
  _stagePassAnimationFinishCallback = std::move(finishCallback);
  _isStagePassAnimationActive = true;
  knob->PlayStagePassAnimation([this] { OnKnobStamped(); });
}

void StageProgressWidget::OnKnobStamped() {
  if (StageProgressWidgetFillBar* bar = ActiveItemFillBar()) {
    return bar->PlayStagePassAnimation([this] { OnPassFinished(); });
  }
  OnPassFinished();
}

void StageProgressWidget::OnPassFinished() {
  if (_activeItemIndex < _totalItemCount - 1) {
    ++_activeItemIndex;
    _knobs[_activeItemIndex]->SetAsActiveItem();
  }
  // The flag is cleared and the callback taken out before the call, so the callback may start the
  // next pass.
  _isStagePassAnimationActive = false;
  if (auto finished = std::exchange(_stagePassAnimationFinishCallback, nullptr)) finished();
}

}  // namespace vantorel::widgets
