// A timing bar: a pin sweeps back and forth across a gradient image that shows the correct area, and a tap
// anywhere on the screen reports how close to that area's centre the pin was, from 0 to 1. Game time. Main
// thread only.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "widgets/image/gradient_color_image.h"

namespace vantorel::widgets {

class AccuracyMechanicWidget final : public engine::UiComponent {
 public:
  GradientColorImage* gradientColorImage = nullptr;
  // Moved along the bar, with the bar's centre as its anchor.
  engine::Image* pinImage = nullptr;
  engine::Color falseAreaColor{0.96f, 0.65f, 0.13f, 1};
  engine::Color correctAreaColor{0.56f, 0.83f, 0.16f, 1};
  // Shares of the bar: the area's centre and width, and how much of its half-width counts as a perfect 1.
  float correctAreaPosition = 0.5f;
  float correctAreaWidth = 0.25f;
  float correctAreaSolidifyFactor = 0;
  // Seconds for a sweep there and back.
  float pinLoopDuration = 2;
  // A new random area when enabled and after every tap.
  bool autoRandomPosition = false;

  // Each tap, with its accuracy.
  engine::Event<float> OnUserClicked;

  // From 0 to 1, from where the area touches the left end to where it touches the right one.
  void SetCorrectAreaPosition(float position);
  void SetRandomCorrectAreaPosition();
  void UpdateGradientColorImage();

  // The pin's place along the bar in this frame, from 0 to 1.
  float PinPosition() const { return _lastMovementFactor; }
  // What a tap with the pin there reports.
  float AccuracyAt(float pinPosition) const;

 private:
  void OnEnable() override;
  void Update() override;

  double _pinMovementTime = 0;
  float _lastMovementFactor = 0;
};

}  // namespace vantorel::widgets
