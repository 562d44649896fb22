// How a stand-in answers later, as a real service would. Main thread only.
#pragma once

#include <functional>

#include "engine/core/future.h"
#include "engine/scene/routine_runner.h"

namespace vantorel::desktop {

// For an answer that takes longer. The routine must wait in real time.
engine::RoutineHandle StartOnSystemLayer(engine::Routine routine);

// Also while the game is paused; never, when the program quits first.
void OnNextFrame(std::function<void()> action);
// The same after `seconds` of real time.
void AfterRealSeconds(double seconds, std::function<void()> action);

// The future gives what `work` returns or throws.
template <class Work>
auto AnswerNextFrame(Work work) -> engine::Future<decltype(work())> {
  const engine::Promise<decltype(work())> promise;
  OnNextFrame([promise, work] { promise.SetFrom(work); });
  return promise.GetFuture();
}

}  // namespace vantorel::desktop
