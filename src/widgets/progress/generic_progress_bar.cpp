/*
 * The image's fill amount holds the drawn progress: DrawProgress writes it and the base class
 * reads it back through CurrentProgress.
 */
#include "widgets/progress/generic_progress_bar.h"

namespace vantorel::widgets {

using namespace engine;

void GenericProgressBar::DrawProgress(float progress) {
  fillImage->SetFillAmount(progress);
  if (useDynamicColoring) {
    fillImage->SetColor(startDynamicColor + (endDynamicColor - startDynamicColor) * Clamp01(progress));
  }
}

}  // namespace vantorel::widgets
