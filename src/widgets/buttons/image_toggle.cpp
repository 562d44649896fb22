#include "widgets/buttons/image_toggle.h"

namespace vantorel::widgets {

using namespace engine;

void ImageToggle::Awake() {
  PressScaleControl::Awake();
  OnValueChanged.Add(this, [this](bool) {
    if (targetImage && IsActiveAndEnabled()) targetImage->SetSprite(SpriteFor(State()));
  });
}

const Sprite* ImageToggle::SpriteFor(ControlState state) const {
  if (IsShownDisabled(state) && stateSprites.disabled) return stateSprites.disabled;
  return SpriteWhen(IsOn());
}

void ImageToggle::OnPointerClick(const PointerEvent& event) {
  if (!CanInteract()) return;
  if (targetImage) targetImage->SetSprite(SpriteWhen(!IsOn()));
  Toggle::OnPointerClick(event);
  // In a group, a click on the toggle that is on leaves it on.
  if (targetImage) targetImage->SetSprite(SpriteFor(State()));
}

}  // namespace vantorel::widgets
