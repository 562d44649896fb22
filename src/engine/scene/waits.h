// What a routine can `co_await`, besides another task. Time is counted from where the wait is made.
#pragma once

#include <type_traits>

#include "engine/core/future.h"
#include "engine/core/time.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/task.h"

namespace vantorel::engine {

// Game time, which stands still at time scale 0. Lasts at least until the next frame.
class WaitForSeconds final : public Wait {
 public:
  explicit WaitForSeconds(double seconds) : _until(Time::GameTime() + seconds) {}
  bool IsOver() override { return Time::GameTime() >= _until; }

 private:
  double _until;
};

// Real time, whatever the time scale. Lasts at least until the next frame.
class WaitForRealSeconds final : public Wait {
 public:
  explicit WaitForRealSeconds(double seconds) : _until(Time::RealtimeSinceStartup() + seconds) {}
  bool IsOver() override { return Time::RealtimeSinceStartup() >= _until; }

 private:
  double _until;
};

class WaitForFrames final : public Wait {
 public:
  explicit WaitForFrames(int count) : _left(count) {}
  bool await_ready() const { return _left <= 0; }
  bool IsOver() override { return --_left <= 0; }

 private:
  int _left;
};

inline WaitForFrames NextFrame() { return WaitForFrames(1); }

// Does not wait at all when the condition holds already.
template <class Condition>
class WaitUntil final : public Wait {
  static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: see task.h.");

 public:
  explicit WaitUntil(Condition condition) : _condition(condition) {}
  bool await_ready() { return _condition(); }
  bool IsOver() override { return _condition(); }

 private:
  Condition _condition;
};

// Waits until a started routine has ended or been stopped.
inline auto operator co_await(const RoutineHandle& routine) {
  return WaitUntil([&routine] { return !routine.IsRunning(); });
}

template <class T>
class WaitForFuture final : public Wait {
 public:
  explicit WaitForFuture(const Future<T>& future) : _future(future) {}
  bool await_ready() const { return _future.IsReady(); }
  bool IsOver() override { return _future.IsReady(); }
  T await_resume() const { return _future.Take(); }

 private:
  const Future<T>& _future;
};

// Gives the future's value, or throws its exception, on the main loop. The future must have a name, which
// keeps the lambda that made it out of the `co_await` expression (see task.h):
//   auto reading = RunOnWorker([path] { return Read(path); });
//   const std::string text = co_await reading;
template <class T>
WaitForFuture<T> operator co_await(const Future<T>& future) {
  return WaitForFuture<T>(future);
}
template <class T>
void operator co_await(Future<T>&&) = delete;

}  // namespace vantorel::engine
