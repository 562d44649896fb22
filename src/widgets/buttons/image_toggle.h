// A toggle that shrinks while it is pressed and shows one sprite while unchecked (its image's own) and
// another while checked (`stateSprites.selected`). Main thread only.
#pragma once

#include "engine/ui/toggle.h"
#include "widgets/buttons/press_scale_control.h"

namespace vantorel::widgets {

class ImageToggle final : public PressScaleControl<engine::Toggle> {
 protected:
  void Awake() override;
  const engine::Sprite* SpriteFor(engine::ControlState state) const override;
  // The image turns at once, before the value changes.
  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  const engine::Sprite* SpriteWhen(bool isOn) const {
    return isOn ? stateSprites.selected : OriginalImageSprite();
  }
};

}  // namespace vantorel::widgets
