// What the library's buttons and toggles share: a control shrinks while it is pressed and eases back, and
// swaps its target image's sprite for the disabled one, in place of the toolkit's tint and scale looks. The
// ease runs on game time, so it stands still while the game is paused. Main thread only.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

#include "engine/core/time.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace vantorel::widgets {

template <std::derived_from<engine::Control> Base>
class PressScaleControl : public Base {
 public:
  static constexpr float PressScaleFactor = 0.92f;

  // Ease per second: at 60 frames a second, each frame closes a third of the gap.
  static constexpr float EaseRate = 20;

 protected:
  // Disabled is shown only for the control's own flag: a group that is not interactable while it fades in
  // does not swap its buttons' sprites.
  bool IsShownDisabled(engine::ControlState state) const {
    return state == engine::ControlState::Disabled && !this->Interactable();
  }

  // The sprite for a state. The disabled sprite, when there is one, else the image's own.
  virtual const engine::Sprite* SpriteFor(engine::ControlState state) const {
    if (IsShownDisabled(state) && this->stateSprites.disabled) return this->stateSprites.disabled;
    return _originalImageSprite;
  }

  void Awake() override {
    Base::Awake();
    _originalScale = this->GetTransform().LocalScale();
    _hasScale = true;
    if (this->Interactable()) CaptureSprite();
  }

  void OnStateChanged(engine::ControlState state, bool instant) override {
    CaptureSprite();
    _targetScaleFactor = state == engine::ControlState::Pressed ? PressScaleFactor : 1;
    if (instant) ApplyScale(_targetScaleFactor);
    if (this->targetImage) this->targetImage->SetSprite(SpriteFor(state));
  }

  // The per-frame step; an override calls this first.
  void Update() override {
    const float step = std::min(1.0f, engine::Time::DeltaTime() * EaseRate);
    const float gap = _targetScaleFactor - _currentScaleFactor;
    if (gap == 0) return;
    // A third of a gap that small no longer moves a float, and the control would never come to rest.
    ApplyScale(std::abs(gap) < 1e-5f ? _targetScaleFactor : _currentScaleFactor + gap * step);
  }

  float CurrentScaleFactor() const { return _currentScaleFactor; }
  const engine::Sprite* OriginalImageSprite() const { return _originalImageSprite; }

 private:
  void CaptureSprite() {
    if (!_hasSprite && this->targetImage) {
      _originalImageSprite = this->targetImage->GetSprite();
      _hasSprite = true;
    }
  }

  void ApplyScale(float factor) {
    _currentScaleFactor = factor;
    // The toolkit's first state change may come before the scale at rest is known.
    if (_hasScale) this->GetTransform().SetLocalScale(_originalScale * factor);
  }

  const engine::Sprite* _originalImageSprite = nullptr;
  bool _hasSprite = false;
  engine::Vector2 _originalScale{1, 1};
  bool _hasScale = false;
  float _targetScaleFactor = 1;
  float _currentScaleFactor = 1;
};

}  // namespace vantorel::widgets
