/*
 * Feeds pointer events into the PointerRouter of the scene that holds the pressed object. Press
 * checks the target, then keeps that scene's root and the press point; later events reach the same
 * router through the root, and are dropped once it is gone.
 */
#include "engine/ui/virtual_pointer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_queries.h"

namespace vantorel::engine {
namespace {

int nextId = PointerRouter::FirstVirtualId;

}  // namespace

VirtualPointer::VirtualPointer() : _id(nextId++) {}

bool VirtualPointer::Press(const SceneObject& target) {
  const TapCheck check = CheckTap(target);
  if (!check) return false;
  // Must come before _root changes, because a press in another scene can only be cancelled through
  // that scene's router.
  Cancel();
  _root = target.GetScene().Root();
  _position = _pressPosition = check.point;
  Send(PointerInput::Phase::Down);
  return true;
}

void VirtualPointer::DragTo(Vector2 offset) {
  // Offsets count from the press point and do not add up: at a scale factor of 2, {10, 0} puts the
  // pointer 20 to the right of it, however often it is sent.
  _position = _pressPosition + offset * Canvas::ScaleFactor();
  Send(PointerInput::Phase::Move);
}

void VirtualPointer::Release() { Send(PointerInput::Phase::Up); }

void VirtualPointer::Cancel() {
  if (_root) Router().Cancel(_id);
}

bool VirtualPointer::IsPressed() const { return _root && Router().IsPressing(_id); }

PointerRouter& VirtualPointer::Router() const { return _root->GetScene().Service<PointerRouter>(); }

void VirtualPointer::Send(PointerInput::Phase phase) const {
  if (_root) Router().HandleInput(PointerInput{phase, _id, _position});
}

}  // namespace vantorel::engine
