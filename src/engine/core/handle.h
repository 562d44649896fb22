// Checked references. Whoever keeps a reference to something that can be destroyed before it keeps a
// Handle, which reads as null from then on. Handles do not keep their target alive, and so belong to
// the thread that may destroy it.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace vantorel::engine {

// The base of everything that a Handle can point to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  // Expires with this object.
  std::weak_ptr<const void> Lifetime() const { return _lifetime; }

 protected:
  Tracked() = default;
  ~Tracked() = default;

  // Turns all handles null ahead of the destructor.
  void EndLifetime() { _lifetime.reset(); }

 private:
  std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _target(target) {
    if (target) _lifetime = target->Lifetime();
  }
  Handle(T& target) : Handle(&target) {}

  T* Get() const { return _lifetime.expired() ? nullptr : _target; }
  explicit operator bool() const { return Get() != nullptr; }

  // These two throw when the target is gone.
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* target = Get()) return *target;
    throw std::logic_error("Used an object that does not exist or has been destroyed.");
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  std::weak_ptr<const void> _lifetime;
};

}  // namespace vantorel::engine
