// A button that shrinks while it is pressed and shows its disabled sprite while it may not be used. Clicks
// arrive through the toolkit's OnClick. Main thread only.
#pragma once

#include "engine/ui/button.h"
#include "widgets/buttons/press_scale_control.h"

namespace vantorel::widgets {

class GenericButton : public PressScaleControl<engine::Button> {};

}  // namespace vantorel::widgets
