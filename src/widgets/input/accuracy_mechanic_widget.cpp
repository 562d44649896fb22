/*
 * Turns game time into a pin position and scores each primary press by its distance from the
 * correct area. Update works the position out afresh from `_pinMovementTime` each frame, moves the
 * pin and only then looks for a press. The image and AccuracyAt use the same area fields, but a
 * direct write to them shows in the image only after UpdateGradientColorImage.
 */
#include "widgets/input/accuracy_mechanic_widget.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/pointer_router.h"

namespace vantorel::widgets {

using namespace engine;

void AccuracyMechanicWidget::SetCorrectAreaPosition(float position) {
  const float width = Clamp01(correctAreaWidth);
  // Keeps the whole area on the bar: at a width of 0.25, positions 0 and 1 put the centre at 0.125
  // and 0.875.
  correctAreaPosition = width / 2 + Clamp01(position) * (1 - width);
  UpdateGradientColorImage();
}

void AccuracyMechanicWidget::SetRandomCorrectAreaPosition() { SetCorrectAreaPosition(Random::Value()); }

void AccuracyMechanicWidget::UpdateGradientColorImage() {
  if (!gradientColorImage) return;
  gradientColorImage->backColor = falseAreaColor;
  gradientColorImage->foreColor = correctAreaColor;
  gradientColorImage->foreColorPosition = correctAreaPosition;
  gradientColorImage->foreColorWidth = correctAreaWidth;
  gradientColorImage->foreColorSolidifyFactor = correctAreaSolidifyFactor;
  gradientColorImage->UpdateGradientMaterial();
}

float AccuracyMechanicWidget::AccuracyAt(float pinPosition) const {
  const float solid = Clamp01(correctAreaSolidifyFactor);
  const float distance = std::abs(pinPosition - correctAreaPosition) / (correctAreaWidth / 2);
  const float closeness = 1 - std::min(distance, 1.0f);
  // Taking this case first means a solid share of 1 never reaches the division by zero. At a solid
  // share of 0.5, a closeness of 0.25 scores 0.5.
  if (solid + closeness > 1) return 1;
  return closeness > 0 ? closeness / (1 - solid) : 0;
}

void AccuracyMechanicWidget::OnEnable() {
  UpdateGradientColorImage();
  // The pin starts in the middle, on its way to the far end.
  _pinMovementTime = Time::GameTime() - pinLoopDuration * 0.25;
  if (autoRandomPosition) SetRandomCorrectAreaPosition();
}

void AccuracyMechanicWidget::Update() {
  float share = Clamp01(
      static_cast<float>(std::fmod(Time::GameTime() - _pinMovementTime, pinLoopDuration) / pinLoopDuration));
  // The second half of the loop runs backwards: 0.75 folds to 0.25, which puts the pin at 0.5.
  if (share >= 0.5f) share = 1 - share;
  _lastMovementFactor = 2 * share;
  RectTransform& pin = pinImage->GetRect();
  const float barWidth = gradientColorImage ? gradientColorImage->GetRect().Size().x : GetRect().Size().x;
  pin.SetAnchoredPosition({(2 * share - 0.5f) * barWidth, pin.AnchoredPosition().y});

  if (!GetScene().Service<PointerRouter>().WasPrimaryPressed()) return;
  // Scored before a new area is drawn, so the tap counts against the area it was aimed at.
  OnUserClicked.Raise(AccuracyAt(_lastMovementFactor));
  if (autoRandomPosition) SetRandomCorrectAreaPosition();
}

}  // namespace vantorel::widgets
