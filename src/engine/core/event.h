// Multicast events. Handlers run on the raising thread, in the order in which they were added; any
// thread may add and remove them.
//
// A handler may add, remove or destroy anything, the event included, while it is being raised. One that
// is added meanwhile first hears the next raise; one that is removed is not called any more.
#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace vantorel::engine {

// The part of Event that does not depend on the arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;

  // Removes every handler that was added with this owner.
  template <class Owner>
  void RemoveAll(const Owner* owner) {
    RemoveOwned(Identity(owner), nullptr);
  }
  void Clear();
  size_t HandlerCount() const;
  bool HasHandlers() const { return HandlerCount() > 0; }

 protected:
  using MethodKey = std::array<char, 2 * sizeof(void*)>;

  struct Slot {
    const void* owner = nullptr;
    MethodKey method{};
    bool tracked = false;
    std::weak_ptr<const void> lifetime;
    std::atomic<bool> removed = false;

    bool IsLive() const { return !removed && !(tracked && lifetime.expired()); }
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  ~EventBase() = default;

  // The same address whichever of an object's base classes the pointer names.
  template <class Owner>
  static const void* Identity(const Owner* owner) {
    if constexpr (std::is_base_of_v<Tracked, Owner>) return static_cast<const Tracked*>(owner);
    return owner;
  }

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(Method));
    return key;
  }

  void Append(std::shared_ptr<Slot> slot);
  // With a method, removes the latest such handler; without, all of the owner's.
  void RemoveOwned(const void* owner, const MethodKey* method);
  std::shared_ptr<const Slots> Snapshot() const;

 private:
  void ReplaceWithLive(std::shared_ptr<Slot> added);

  mutable std::mutex _mutex;
  std::shared_ptr<const Slots> _slots;
};

template <class... Args>
class Event : public EventBase {
 public:
  using Handler = std::function<void(Args...)>;

  // A handler that stays as long as the event does.
  void Add(Handler handler) { Append(std::make_shared<TypedSlot>(std::move(handler))); }

  // A handler that belongs to `owner`: a member function of it, or any callable. When the owner is
  // Tracked the handler goes with it; any other owner must outlive the event or remove its handlers.
  template <class Owner, class Callable>
  void Add(Owner* owner, Callable callable) {
    std::shared_ptr<TypedSlot> slot;
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      slot = std::make_shared<TypedSlot>([owner, callable](Args... args) { (owner->*callable)(args...); });
      slot->method = KeyOf(callable);
    } else {
      slot = std::make_shared<TypedSlot>(std::move(callable));
    }
    slot->owner = Identity(owner);
    if constexpr (std::is_base_of_v<Tracked, Owner>) {
      slot->tracked = true;
      slot->lifetime = owner->Lifetime();
    }
    Append(std::move(slot));
  }

  // Undoes one Add of that member function.
  template <class Owner, class Method>
  void Remove(const Owner* owner, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>);
    const MethodKey key = KeyOf(method);
    RemoveOwned(Identity(owner), &key);
  }

  // Allocates nothing. An exception from a handler skips the remaining ones and reaches the caller.
  void Raise(Args... args) const {
    const auto slots = Snapshot();
    if (!slots) return;
    for (const auto& slot : *slots) {
      if (slot->IsLive()) static_cast<const TypedSlot&>(*slot).handler(args...);
    }
  }

 private:
  struct TypedSlot : Slot {
    explicit TypedSlot(Handler function) : handler(std::move(function)) {}
    Handler handler;
  };
};

}  // namespace vantorel::engine
