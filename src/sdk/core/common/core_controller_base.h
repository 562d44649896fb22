#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

// Where a vendor's start-up stands.
enum class InitializeStatus { None, InitializeWorking, Initialized, NotInitialized };
VANTOREL_ENUM_NAMES(InitializeStatus, None, InitializeWorking, Initialized, NotInitialized)

// The base of the controllers that start one vendor's SDK for all the adapters that share it.
class CoreControllerBase {
 protected:
  CoreControllerBase() = default;
  ~CoreControllerBase() = default;
};

// A controller's state, which lasts as long as the SDK root that first asked for it, as a process's statics
// would: a relaunch in the same process starts afresh. `State` has a `root` handle. Main thread only.
template <class State>
class LaunchState {
 public:
  // Null when no launch that is still running has asked.
  static State* Current() { return _state && _state->root ? _state.get() : nullptr; }
  // The state of the launch that `root` belongs to.
  static State& Of(engine::Component& root) {
    if (!Current()) {
      _state = std::make_unique<State>();
      _state->root = root;
    }
    return *_state;
  }

 private:
  static inline std::unique_ptr<State> _state;
};

}  // namespace vantorel::sdk
