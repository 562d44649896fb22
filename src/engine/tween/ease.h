#pragma once

namespace vantorel::engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InCubic,
  // Pulls back before it sets off.
  InBack,
  // Overshoots before it settles.
  OutBack,
};

// The share of the way that is covered after the share `t` of the time. Exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

}  // namespace vantorel::engine
