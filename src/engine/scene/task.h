// Coroutines of the main loop. A function that returns Routine, or Task<T> when it has a result, may
// `co_await` the waits of waits.h and other tasks. It does nothing until it is awaited or handed to
// Component::StartRoutine.
//
// Three rules keep them safe:
// - Take parameters by value. What a reference or a view points to is gone after the first wait.
// - A lambda that captures must not itself be a coroutine, for the same reason.
// - Inside a `co_await` expression, create no lambda or aggregate that has a destructor: GCC 12 destroys
//   it twice. Give it a name in the statement before.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace vantorel::engine {

class Wait;

// Where a started routine, with all the tasks that it awaits, stands still.
struct Suspension {
  std::coroutine_handle<> coroutine;
  Wait* wait = nullptr;
};

namespace detail {

struct TaskPromiseBase {
  struct ResumeCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
      return finished.promise().caller;
    }
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ResumeCaller final_suspend() const noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  Suspension* suspension = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct TaskResult : TaskPromiseBase {
  void return_value(T result) { value = std::move(result); }
  std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskPromiseBase {
  void return_void() const {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::TaskResult<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  ~Task() {
    if (_coroutine) _coroutine.destroy();
  }

  bool await_ready() const { return false; }

  // A task that ends without waiting returns here, and not through a chain of resumptions, which would
  // fill the stack when a loop awaits many of them.
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> caller) {
    _coroutine.promise().suspension = caller.promise().suspension;
    _coroutine.resume();
    _coroutine.promise().caller = caller;
    return !_coroutine.done();
  }

  T await_resume() {
    if (_coroutine.promise().error) std::rethrow_exception(_coroutine.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*_coroutine.promise().value);
  }

 private:
  friend class RunningRoutine;
  explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

using Routine = Task<void>;

// The base of what a routine waits for. IsOver is asked once a frame, from the next frame on.
class Wait {
 public:
  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    *waiter.promise().suspension = {waiter, this};
  }
  void await_resume() const {}

  virtual bool IsOver() = 0;

 protected:
  ~Wait() = default;
};

}  // namespace vantorel::engine
