// A bar drawn by a sliced filled image, optionally coloured from `startDynamicColor` when empty to
// `endDynamicColor` when full. See TimedFillWidget for the rest. Main thread only.
#pragma once

#include "widgets/image/sliced_filled_image.h"
#include "widgets/progress/timed_fill_widget.h"

namespace vantorel::widgets {

class GenericProgressBar final : public TimedFillWidget {
 public:
  SlicedFilledImage* fillImage = nullptr;
  bool useDynamicColoring = false;
  engine::Color startDynamicColor = engine::Color::Clear();
  engine::Color endDynamicColor = engine::Color::Clear();

  float FillAmount() const { return fillImage->FillAmount(); }

 private:
  float CurrentProgress() override { return FillAmount(); }
  void DrawProgress(float progress) override;
};

}  // namespace vantorel::widgets
