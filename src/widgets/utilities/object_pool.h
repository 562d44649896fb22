// Re-uses objects so that work done every frame allocates nothing once warm. Main thread only; pools are
// unsynchronised.
//
// The pool owns every object that it makes, and frees each of them once, when it goes. Get hands out a
// pointer that is valid for as long as the pool; Release takes it back. Releasing the object that was
// released last once more is an error, which is logged; the object is still pushed, and so handed out twice,
// but it is never freed twice.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"

namespace vantorel::widgets {

template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  // Either action may be empty.
  explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
      : _actionOnGet(std::move(actionOnGet)), _actionOnRelease(std::move(actionOnRelease)) {}
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // Every object that it ever made.
  int32_t CountAll() const { return static_cast<int32_t>(_made.size()); }
  int32_t CountActive() const { return CountAll() - CountInactive(); }
  int32_t CountInactive() const { return static_cast<int32_t>(_stack.size()); }

  T* Get() {
    T* element = nullptr;
    if (_stack.empty()) {
      element = _made.emplace_back(std::make_unique<T>()).get();
    } else {
      element = _stack.back();
      _stack.pop_back();
    }
    if (_actionOnGet) _actionOnGet(*element);
    return element;
  }

  void Release(T* element) {
    if (!_stack.empty() && _stack.back() == element) {
      engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
    }
    if (_actionOnRelease) _actionOnRelease(*element);
    _stack.push_back(element);
  }

 private:
  // The free objects; the last is handed out next.
  std::vector<T*> _stack;
  Action _actionOnGet;
  Action _actionOnRelease;
  std::vector<std::unique_ptr<T>> _made;
};

}  // namespace vantorel::widgets
