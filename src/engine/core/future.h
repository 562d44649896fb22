// A result that one thread provides and another collects. A routine collects it with `co_await future`
// (see scene/waits.h), which never blocks a frame.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <variant>

namespace vantorel::engine {

template <class T>
class Promise;

namespace detail {
// Counts the results set in the process, so that futures can tell which of them was first.
inline std::atomic<uint64_t> settledCount = 0;
}  // namespace detail

template <class T = void>
class Future {
 public:
  bool IsReady() const { return _state->ready; }
  // Of two ready futures, the one with the lower number got its result first; 0 while not ready.
  uint64_t SettledOrder() const { return _state->ready ? _state->order : 0; }

  // The value, or the exception thrown; blocks until there is one. The value is moved out, so call it once.
  T Take() const {
    _state->ready.wait(false);
    if (_state->error) std::rethrow_exception(_state->error);
    if constexpr (!std::is_void_v<T>) return std::move(*_state->value);
  }

 private:
  friend class Promise<T>;

  struct State {
    std::atomic<bool> claimed = false;
    std::atomic<bool> ready = false;
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    std::exception_ptr error;
    uint64_t order = 0;
  };

  std::shared_ptr<State> _state = std::make_shared<State>();
};

// Copies share one result. The first to set it wins; later attempts do nothing.
template <class T = void>
class Promise {
 public:
  Future<T> GetFuture() const { return _future; }

  template <class... Args>
  void SetValue(Args&&... args) const {
    Settle([&](auto& state) { state.value.emplace(std::forward<Args>(args)...); });
  }

  void SetException(std::exception_ptr error) const {
    Settle([&](auto& state) { state.error = std::move(error); });
  }

  // Sets what `work` returns or throws.
  template <class Work>
  void SetFrom(Work&& work) const {
    std::exception_ptr error;
    try {
      if constexpr (std::is_void_v<T>) {
        work();
        SetValue();
      } else {
        SetValue(work());
      }
    } catch (...) {
      error = std::current_exception();
    }
    if (error) SetException(std::move(error));
  }

 private:
  template <class Store>
  void Settle(Store store) const {
    auto& state = *_future._state;
    if (state.claimed.exchange(true)) return;
    store(state);
    state.order = ++detail::settledCount;
    state.ready = true;
    state.ready.notify_all();
  }

  Future<T> _future;
};

// The place of the future that got its result first, whatever its place in the list; none while none has
// one. Polled once a frame, this still tells which of several that finished within the frame came first.
template <class T>
std::optional<size_t> FirstSettled(std::span<const Future<T>> futures) {
  std::optional<size_t> first;
  for (size_t i = 0; i < futures.size(); ++i) {
    const uint64_t order = futures[i].SettledOrder();
    if (order != 0 && (!first || order < futures[*first].SettledOrder())) first = i;
  }
  return first;
}

}  // namespace vantorel::engine
