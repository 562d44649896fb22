#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/input_handlers.h"
#include "game/namespaces.h"

namespace voravelle {

// A stick that stays where it is let go, so the snake keeps its heading. Its pivot is its lower-left corner.
class VirtualJoystickWidget final : public engine::UiComponent,
                                    public engine::PointerHandler,
                                    public engine::DragHandler {
 public:
  engine::Image* knobImage = nullptr;
  // Layout units.
  float moveRadius = 100;

  engine::Event<engine::Vector2> OnDirectionChanged;

  // A unit vector, or zero.
  engine::Vector2 Direction() const { return _direction; }
  void Reset();

 private:
  void Awake() override;
  void OnPointerDown(const engine::PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const engine::PointerEvent& event) override;

  engine::Vector2 _direction{};
  // From the pivot to the centre.
  engine::Vector2 _anchorDifference{};
};

}  // namespace voravelle
