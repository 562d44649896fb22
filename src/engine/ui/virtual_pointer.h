// A finger that code moves, so that a key can work an on-screen control. Its events take the real routing,
// at once, alongside the mouse and the real fingers. Main thread only.
#pragma once

#include "engine/scene/input.h"
#include "engine/scene/scene_object.h"

namespace vantorel::engine {

class PointerRouter;

class VirtualPointer {
 public:
  VirtualPointer();
  // Cancels a press that is under way.
  ~VirtualPointer() { Cancel(); }
  VirtualPointer(const VirtualPointer&) = delete;
  VirtualPointer& operator=(const VirtualPointer&) = delete;

  // Goes down on the object's centre. Does nothing, and returns false, when a tap would not reach it.
  bool Press(const SceneObject& target);
  // Moves to that many layout units from where it went down.
  void DragTo(Vector2 offset);
  // Lifts where it is, which clicks a button.
  void Release();
  // Lifts without a click.
  void Cancel();

  // A press also ends when the game is paused.
  bool IsPressed() const;

 private:
  PointerRouter& Router() const;
  void Send(PointerInput::Phase phase) const;

  int _id;
  // The root of the scene that was pressed, which tells whether that scene still exists.
  Handle<SceneObject> _root;
  Vector2 _pressPosition{};
  Vector2 _position{};
};

}  // namespace vantorel::engine
