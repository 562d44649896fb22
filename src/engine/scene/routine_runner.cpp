/*
 * Drives started coroutines from the main loop, at most one step each per frame, until they end,
 * throw or are stopped. Start steps a routine at once and returns a handle that holds it weakly;
 * Resume steps the others in list order. Stopping merely sets a flag, and the coroutine's locals
 * live on until Sweep drops the routine from the list.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/core/log.h"

namespace vantorel::engine {

class RunningRoutine {
 public:
  RunningRoutine(const void* owner, Routine routine) : _owner(owner), _routine(std::move(routine)) {
    // Awaited tasks copy this pointer, and a Wait writes the innermost waiter through it, so this
    // object must keep its address.
    _routine._coroutine.promise().suspension = &_suspension;
    _suspension.coroutine = _routine._coroutine;
  }

  bool IsRunning() const { return !_stopped; }
  bool BelongsTo(const void* owner) const { return _owner == owner; }
  void Stop() { _stopped = true; }

  void Step(int64_t frame) {
    // A routine started in an Update of frame 5 is stamped 5 by Start, so Resume passes it over
    // until frame 6.
    if (_stopped || _steppedIn == frame) return;
    _steppedIn = frame;
    try {
      if (_suspension.wait && !_suspension.wait->IsOver()) return;
      _suspension.coroutine.resume();
      if (!_routine._coroutine.done()) return;
      // Rethrows what the coroutine left in its promise, so that the catch below logs it.
      _routine.await_resume();
    } catch (...) {
      LogCurrentException("a routine");
    }
    Stop();
  }

 private:
  const void* _owner;
  Routine _routine;
  Suspension _suspension;
  int64_t _steppedIn = -1;
  bool _stopped = false;
};

bool RoutineHandle::IsRunning() const {
  const auto routine = _routine.lock();
  return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto routine = _routine.lock()) routine->Stop();
}

RoutineHandle RoutineRunner::Start(const void* owner, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  _routines.push_back(running);
  running->Step(_frame);
  RoutineHandle handle;
  handle._routine = running;
  return handle;
}

void RoutineRunner::StopAll(const void* owner) {
  for (const auto& routine : _routines) {
    if (routine->BelongsTo(owner)) routine->Stop();
  }
}

void RoutineRunner::Resume() {
  // By index, because a routine may start others.
  for (size_t i = 0; i < _routines.size(); ++i) _routines[i]->Step(_frame);
}

void RoutineRunner::Sweep() {
  // The destructors of a routine's locals may start or stop others, so they run once the list is whole.
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  for (auto& routine : _routines) {
    if (!routine->IsRunning()) ended.push_back(std::move(routine));
  }
  std::erase(_routines, nullptr);
}

size_t RoutineRunner::Count() const { return std::ranges::count_if(_routines, &RunningRoutine::IsRunning); }

}  // namespace vantorel::engine
