// What a component implements to get input. A pointer event goes to the nearest enabled handler of its kind
// on or above the graphic that it hits, and the rest of a press stays with the handlers that it began on.
#pragma once

#include <string_view>

#include "engine/scene/input.h"

namespace vantorel::engine {

struct PointerEvent {
  int pointerId = 0;
  // Screen points.
  Vector2 position{};
  Vector2 pressPosition{};
};

class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every OnPointerDown: at the release, when a scroll view above takes the press over, or when
  // input is cancelled.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, for a release on the handler that was pressed.
  virtual void OnPointerClick(const PointerEvent&) {}
  // The mouse has come over the handler or left it.
  virtual void OnHoverChanged(bool /*hovered*/) {}

 protected:
  ~PointerHandler() = default;
};

// A handler that also took the press, like a joystick, is dragged from the first pixel on. Any other waits
// for a clear movement, so that a shaky tap on a button in a list is still a tap.
class DragHandler {
 public:
  // A pointer has gone down here, and may or may not come to drag.
  virtual void OnDragPossible(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(Vector2 notches) = 0;

 protected:
  ~WheelHandler() = default;
};

// Gets all keys while it has the focus (see PointerRouter::SetFocus).
class KeyHandler {
 public:
  virtual void OnKeyDown(const KeyInput& key) = 0;
  virtual void OnTextInput(std::string_view text) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~KeyHandler() = default;
};

}  // namespace vantorel::engine
