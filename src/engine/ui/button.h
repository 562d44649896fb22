/*
 * Raises OnClick when the pointer clicks, provided that the control can interact at that moment.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace vantorel::engine {

class Button : public Control {
 public:
  Event<> OnClick;

 protected:
  void OnPointerClick(const PointerEvent&) override {
    if (CanInteract()) OnClick.Raise();
  }
};

}  // namespace vantorel::engine
