#pragma once

#include "engine/core/event.h"

namespace vantorel::sdk {

// Raises `to` whenever `from` is raised. `to` must live as long as `from` can be raised.
template <class... Args>
void Relay(engine::Event<Args...>& from, const engine::Event<Args...>& to) {
  from.Add([&to](Args... args) { to.Raise(args...); });
}

}  // namespace vantorel::sdk
