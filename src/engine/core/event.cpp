/*
 * Changes the handler list by building a new one and swapping it in under the lock, so a raise in
 * progress keeps walking its own snapshot. Removal first marks the slot, which such a raise tests
 * before each call, and then rebuilds the list without it.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace vantorel::engine {

void EventBase::Clear() {
  if (const auto slots = Snapshot()) {
    for (const auto& slot : *slots) slot->removed = true;
  }
  ReplaceWithLive(nullptr);
}

size_t EventBase::HandlerCount() const {
  const auto slots = Snapshot();
  return slots ? std::ranges::count_if(*slots, &Slot::IsLive) : 0;
}

void EventBase::Append(std::shared_ptr<Slot> slot) { ReplaceWithLive(std::move(slot)); }

void EventBase::RemoveOwned(const void* owner, const MethodKey* method) {
  const auto slots = Snapshot();
  if (!slots) return;
  // From the back, so that the latest matching handler goes first.
  for (auto it = slots->rbegin(); it != slots->rend(); ++it) {
    Slot& slot = **it;
    if (slot.owner != owner || !slot.IsLive() || (method && slot.method != *method)) continue;
    // The exchange tells whether this call did the removing. If another thread was quicker, the
    // search goes on to an older match, so two Removes undo two Adds.
    if (!slot.removed.exchange(true) && method) break;
  }
  ReplaceWithLive(nullptr);
}

std::shared_ptr<const EventBase::Slots> EventBase::Snapshot() const {
  const std::lock_guard lock(_mutex);
  return _slots;
}

void EventBase::ReplaceWithLive(std::shared_ptr<Slot> added) {
  // Declared first, so that what the dropped handlers captured is freed outside the lock.
  std::shared_ptr<const Slots> previous;
  const std::lock_guard lock(_mutex);
  auto live = std::make_shared<Slots>();
  // Also drops handlers whose tracked owner has expired.
  if (_slots) std::ranges::copy_if(*_slots, std::back_inserter(*live), &Slot::IsLive);
  if (added) live->push_back(std::move(added));
  previous = std::exchange(_slots, std::move(live));
}

}  // namespace vantorel::engine
