// The SDK's bridge from other threads to the main thread: a queue that the dispatcher empties every frame,
// oldest first, with whatever the running entries add. Any thread may enqueue, also before the dispatcher
// exists. What is waiting when it is destroyed, or comes later in that run, is dropped.
#pragma once

#include <functional>

#include "engine/core/future.h"
#include "engine/scene/component.h"

namespace vantorel::sdk {

class MainThreadDispatcher : public engine::Component {
 public:
  // The first that woke; null when there is none. Main thread only.
  static MainThreadDispatcher* Instance();
  static bool IsAlive();

  // Starts the routine on the dispatcher.
  static void Enqueue(engine::Routine routine);
  // An exception that escapes the action is logged.
  static void Enqueue(std::function<void()> action);
  // The future gives true or the action's exception. It fails as well when the action is dropped, so that
  // nobody waits for ever.
  static engine::Future<bool> EnqueueAsync(std::function<void()> action);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace vantorel::sdk
