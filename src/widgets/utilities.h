// Small helpers that the widgets share. Main thread only.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace vantorel::widgets {

class Utilities {
 public:
  // Takes the image's alpha from where it stands when the tween begins to `alpha`, keeping its colour.
  static engine::Tween DOColorAlpha(engine::Image& image, float alpha, float duration) {
    return engine::Tween::Fade(image, alpha, duration);
  }
};

}  // namespace vantorel::widgets
