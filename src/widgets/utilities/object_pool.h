// Re-uses objects so that work done every frame allocates nothing once warm. Main thread only; pools are
// unsynchronised.
//
// The pool owns every object that it makes, and frees each of them once, when it goes. Get hands out a
// pointer that is valid for as long as the pool; Release takes it back. Releasing the object that was
// released last once more is logged and still pushed, as callers have always seen it; it is then handed out
// twice, but never freed twice.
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
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // Every object that it ever made.
  int32_t countAll() const { return static_cast<int32_t>(_made.size()); }
  int32_t countActive() const { return countAll() - countInactive(); }
  int32_t countInactive() const { return static_cast<int32_t>(m_Stack.size()); }

  T* Get() {
    T* element = nullptr;
    if (m_Stack.empty()) {
      element = _made.emplace_back(std::make_unique<T>()).get();
    } else {
      element = m_Stack.back();
      m_Stack.pop_back();
    }
    if (m_ActionOnGet) m_ActionOnGet(*element);
    return element;
  }

  void Release(T* element) {
    if (!m_Stack.empty() && m_Stack.back() == element) {
      engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
    }
    if (m_ActionOnRelease) m_ActionOnRelease(*element);
    m_Stack.push_back(element);
  }

 private:
  // The free objects; the last is handed out next.
  std::vector<T*> m_Stack;
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
  std::vector<std::unique_ptr<T>> _made;
};

}  // namespace vantorel::widgets
