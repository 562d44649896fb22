/*
 * Takes a component through waking, enabling and disabling, and ties its routines to it.
 * WakeIfActive has to come first, since SyncRunning does nothing before it. Both set their flag
 * before they call the step, so a step that changes the component again meets the new state, and
 * one that throws is not repeated.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/waits.h"

namespace vantorel::engine {
namespace {

// Takes its parameters by value, because the coroutine's frame must own them across the wait.
Routine DelayedCall(double seconds, std::function<void()> action) {
  co_await WaitForSeconds(seconds);
  action();
}

}  // namespace

Scene& Component::GetScene() const { return _object->GetScene(); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  SyncRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_object->IsActiveInHierarchy()) {
    // A destroyed component gets an empty handle without an error.
    if (!_destroyed) Log::Error("Cannot start a routine on the inactive object \"{}\".", _object->Name());
    return {};
  }
  _hasRoutines = true;
  return GetScene()._routines.Start(this, std::move(routine));
}

RoutineHandle Component::CallAfter(double seconds, std::function<void()> action) {
  return StartRoutine(DelayedCall(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
  // The flag spares the runner a search when no routine was started since the last stop.
  if (std::exchange(_hasRoutines, false)) GetScene()._routines.StopAll(this);
}

void Component::Call(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (...) {
    LogCurrentException(_object->Name());
  }
}

void Component::WakeIfActive() {
  if (_awake || !_object->IsActiveInHierarchy()) return;
  _awake = true;
  GetScene().Register(*this);
  Call(&Component::Awake);
}

void Component::SyncRunning() {
  if (!_awake) return;
  const bool shouldRun = _enabled && _object->IsActiveInHierarchy();
  if (shouldRun == _running) return;
  _running = shouldRun;
  Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace vantorel::engine
