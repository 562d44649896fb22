/*
 * Turns raw input into handler calls. A pointer that goes down on a graphic gets an entry in
 * _presses with the handlers found there; its moves and release look that entry up by pointer id,
 * and go unused if there is none. Hovering is worked out in Update from the last mouse position,
 * while keys and text go to the focus. Handlers may call back into the router, so its state is
 * changed before they are told, and a press is passed to them from a copy.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/graphic.h"

namespace vantorel::engine {
namespace {

// In layout units.
constexpr float DragThreshold = 14;

// Guarded one by one: a handler that throws must not leave a press half ended, nor hand it to the game.
template <class Handler, class... Parameters, class... Args>
void Tell(const Handle<Component>& target, void (Handler::*method)(Parameters...), const Args&... args) {
  if (auto* handler = dynamic_cast<Handler*>(target.Get())) {
    Guarded("an input handler", [&] { (handler->*method)(args...); });
  }
}

bool IsRunning(const Handle<Component>& component) { return component && component->IsActiveAndEnabled(); }

}  // namespace

bool PointerRouter::HandleInput(const InputEvent& event) {
  return std::visit([this](const auto& input) { return Route(input); }, event);
}

void PointerRouter::CancelInput() {
  while (!_presses.empty()) Cancel(_presses.back().event.pointerId);
  _mousePosition.reset();
  Tell(std::exchange(_hovered, nullptr), &PointerHandler::OnHoverChanged, false);
}

// Each frame, since the UI moves under a mouse that stands still.
void PointerRouter::Update() {
  Component* hovered = _mousePosition ? PointerHandlerAt(*_mousePosition) : nullptr;
  // While the mouse holds a press, only the handler that it pressed can be hovered; once a drag
  // has taken the press over, none is.
  if (const Press* press = FindPress(MouseId); press && press->pressed != hovered) hovered = nullptr;
  if (_hovered == hovered) return;
  Tell(std::exchange(_hovered, hovered), &PointerHandler::OnHoverChanged, false);
  Tell(_hovered, &PointerHandler::OnHoverChanged, true);
}

void PointerRouter::Cancel(int pointerId) { EndPress(pointerId, false); }

bool PointerRouter::IsPressing(int pointerId) const {
  return std::ranges::any_of(_presses,
                             [&](const Press& press) { return press.event.pointerId == pointerId; });
}

bool PointerRouter::WasPrimaryPressed() const { return _primaryPressFrame == Time::FrameCount(); }

void PointerRouter::SetFocus(Component* handler) {
  // By the time the old handler hears of the loss, Focus() already returns the new one.
  if (_focus != handler) Tell(std::exchange(_focus, handler), &KeyHandler::OnFocusLost);
}

Graphic* PointerRouter::TopGraphicAt(Vector2 screenPoint) const {
  Scene& systemLayer = Runtime::Current().SystemLayer();
  Graphic* above =
      &systemLayer == &_scene ? nullptr : systemLayer.Service<CanvasStack>().HitTest(screenPoint);
  return above ? above : _scene.Service<CanvasStack>().HitTest(screenPoint);
}

bool PointerRouter::Route(const PointerInput& input) {
  if (input.id == MouseId) _mousePosition = input.position;
  if (input.phase == PointerInput::Phase::Down) return BeginPress(input);
  // A release is treated as a move first, so its position is stored, and may even start a drag,
  // before the press ends.
  if (!MovePress(input)) return false;
  if (input.phase == PointerInput::Phase::Up) EndPress(input.id, true);
  return true;
}

bool PointerRouter::Route(const WheelInput& input) {
  const Graphic* hit = _scene.Service<CanvasStack>().HitTest(input.position);
  if (hit) Tell(FindHandler<WheelHandler>(hit->Object()), &WheelHandler::OnWheel, input.delta);
  // A graphic uses the wheel up even when no handler is found on or above it.
  return hit != nullptr;
}

// A release is passed on, for a key that went down before the focus was taken.
bool PointerRouter::Route(const KeyInput& input) {
  if (!_focus || !input.down) return false;
  Tell(_focus, &KeyHandler::OnKeyDown, input);
  return true;
}

bool PointerRouter::Route(const TextInput& input) {
  if (!_focus) return false;
  Tell(_focus, &KeyHandler::OnTextInput, input.text);
  return true;
}

bool PointerRouter::BeginPress(const PointerInput& input) {
  // The host can lose a release.
  Cancel(input.id);
  const auto isReal = [](const Press& press) { return press.event.pointerId < FirstVirtualId; };
  // Virtual pointers do not count, and neither does a second finger while another is held on a
  // graphic.
  if (input.id < FirstVirtualId && std::ranges::none_of(_presses, isReal)) {
    _primaryPressFrame = Time::FrameCount();
  }

  const Graphic* hit = _scene.Service<CanvasStack>().HitTest(input.position);
  Component* pressed = hit ? FindHandler<PointerHandler>(hit->Object()) : nullptr;
  // Comes before the check for a hit, so that a press on an empty spot also takes the focus away.
  if (_focus != pressed) SetFocus(nullptr);
  if (!hit) return false;

  const Press press{.event = {input.id, input.position, input.position},
                    .pressed = pressed,
                    .dragged = FindHandler<DragHandler>(hit->Object())};
  _presses.push_back(press);
  Tell(press.dragged, &DragHandler::OnDragPossible, press.event);
  Tell(press.pressed, &PointerHandler::OnPointerDown, press.event);
  return true;
}

bool PointerRouter::MovePress(const PointerInput& input) {
  Press* kept = FindPress(input.id);
  if (!kept) return false;
  if (std::exchange(kept->event.position, input.position) == input.position) return true;
  if (!IsRunning(kept->dragged)) return true;

  // A handler may start or end presses, which moves the kept one.
  const Press press = *kept;
  if (!press.isDragging) {
    const bool takesOver = press.dragged != press.pressed;
    const float distance = Distance(input.position, press.event.pressPosition);
    // The threshold is scaled to screen points: at a scale factor of 0.5 it is 7.
    if (takesOver && distance < DragThreshold * Canvas::ScaleFactor()) return true;
    // Set through the kept entry before any handler runs, as the entry may be gone or moved
    // afterwards.
    kept->isDragging = true;
    // With `pressed` emptied, the release sends neither a second OnPointerUp nor a click.
    if (takesOver) Tell(std::exchange(kept->pressed, nullptr), &PointerHandler::OnPointerUp, press.event);
    Tell(press.dragged, &DragHandler::OnBeginDrag, press.event);
  }
  Tell(press.dragged, &DragHandler::OnDrag, press.event);
  return true;
}

void PointerRouter::EndPress(int pointerId, bool mayClick) {
  const Press* kept = FindPress(pointerId);
  if (!kept) return;
  // Copied and erased first, so a handler that cancels this pointer finds no press and cannot end
  // it twice.
  const Press press = *kept;
  _presses.erase(_presses.begin() + (kept - _presses.data()));

  Tell(press.pressed, &PointerHandler::OnPointerUp, press.event);
  // Looked up after OnPointerUp, so a handler that was disabled during that call gets no click.
  if (mayClick && press.pressed == PointerHandlerAt(press.event.position)) {
    Tell(press.pressed, &PointerHandler::OnPointerClick, press.event);
  }
  if (press.isDragging) Tell(press.dragged, &DragHandler::OnEndDrag, press.event);
}

// The result points into _presses, so it is good only until a press is added or erased.
PointerRouter::Press* PointerRouter::FindPress(int pointerId) {
  const auto found =
      std::ranges::find(_presses, pointerId, [](const Press& press) { return press.event.pointerId; });
  return found == _presses.end() ? nullptr : &*found;
}

Component* PointerRouter::PointerHandlerAt(Vector2 screenPoint) const {
  const Graphic* hit = TopGraphicAt(screenPoint);
  // A system layer graphic on top of the game yields null, not the handler beneath it.
  return hit && &hit->GetScene() == &_scene ? FindHandler<PointerHandler>(hit->Object()) : nullptr;
}

}  // namespace vantorel::engine
