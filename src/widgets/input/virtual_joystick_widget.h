// An on-screen thumb stick: touches and drags on its rectangle become a value of length at most 1. With
// dynamic positioning its base jumps under the finger, and may fade out after the release. Game time. Main
// thread only.
//
// The game has a joystick of its own (voravelle::VirtualJoystickWidget); the two are separate.
#pragma once

#include <limits>

#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_handlers.h"

namespace vantorel::widgets {

class VirtualJoystickWidget final : public engine::UiComponent,
                                    public engine::PointerHandler,
                                    public engine::DragHandler {
 public:
  // The visible base; its rectangle holds the knob.
  engine::CanvasGroup* contentCanvasGroup = nullptr;
  engine::Image* knobImage = nullptr;
  bool resetOnInputUp = true;
  // Layout units.
  float knobMoveRadius = 105;
  bool useDynamicPositioning = false;
  // Only with dynamic positioning: fade the base out, `autoHideFadeDelay` seconds after the release, over
  // `autoHideFadeDuration`; and keep it visible until the first touch unless `autoHideWaitInitialInput` is
  // off.
  bool autoHideAtDynamicPositioning = true;
  float autoHideFadeDelay = 0.25f;
  float autoHideFadeDuration = 0.75f;
  bool autoHideWaitInitialInput = true;

  engine::Event<engine::Vector2> OnValueChanged;

  // The direction and strength.
  engine::Vector2 Value() const { return _value; }
  // The knob to the centre, and the value to zero, which is raised.
  void Reset();

  // Screen positions that cannot be mapped into the rectangles are ignored.
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void UpdateKnob(engine::Vector2 screenPosition);

  engine::Vector2 _value{};
  engine::RectTransform* _rectTransform = nullptr;
  engine::RectTransform* _contentContainer = nullptr;
  engine::Vector2 _anchorDifference{};
  bool _isPointerDown = false;
  double _lastPointerUpTime = std::numeric_limits<float>::lowest();
  bool _isInitialInputDone = false;
};

}  // namespace vantorel::widgets
