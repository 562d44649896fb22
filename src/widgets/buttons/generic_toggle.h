// A toggle that shrinks while it is pressed and shows its disabled sprite while it may not be used. Changes
// arrive through the toolkit's OnValueChanged. Main thread only.
#pragma once

#include "engine/ui/toggle.h"
#include "widgets/buttons/press_scale_control.h"

namespace vantorel::widgets {

class GenericToggle final : public PressScaleControl<engine::Toggle> {};

}  // namespace vantorel::widgets
