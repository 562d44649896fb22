#pragma once

#include "engine/core/math.h"

namespace vantorel::engine {

// What the program draws on. Screen points are pixels from the lower-left corner. Main thread only.
class Screen {
 public:
  struct Metrics {
    Vector2Int size{1280, 720};
    float dpi = 160;
    // Pixels that a notch or a system bar takes at the left and bottom, and at the right and top.
    Vector2 lowerInsets{};
    Vector2 upperInsets{};
  };

  static void SetMetrics(const Metrics& metrics) { _metrics = metrics; }

  static int Width() { return _metrics.size.x; }
  static int Height() { return _metrics.size.y; }
  static Vector2 Size() { return _metrics.size; }
  static float Dpi() { return _metrics.dpi; }
  static Rect SafeArea() { return {_metrics.lowerInsets, Size() - _metrics.upperInsets}; }

 private:
  static Metrics _metrics;
};

inline Screen::Metrics Screen::_metrics;

}  // namespace vantorel::engine
