// A pop-in: its object grows from 1 % to full size while the sun rays behind keep turning, the even ones
// counter-clockwise and the odd ones clockwise. Times are seconds of game time. Main thread only.
#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace vantorel::widgets {

class JapaneseSunPop final : public engine::UiComponent {
 public:
  engine::CanvasGroup* parentCanvasGroup = nullptr;
  std::vector<engine::Image*> sunImages;
  bool playPopOnEnable = false;
  // With a length, it is hidden from the start until it pops.
  float popDuration = 0.3f;
  // Degrees a second.
  float turnSpeed = 10;

  void PlayPop();
  bool IsPopAnimationActive() const { return _isPopAnimationActive; }

 private:
  static constexpr float HiddenScale = 0.01f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  bool _isPopAnimationActive = false;
  double _popAnimationStartTime = 0;
};

}  // namespace vantorel::widgets
