/*
 * Runs actions later by wrapping each in a routine that waits and then calls it, started through
 * StartOnSystemLayer on the runtime's system layer.
 */
#include "desktop/next_frame.h"

#include "engine/scene/runtime.h"
#include "engine/scene/waits.h"

namespace vantorel::desktop {

using namespace engine;

namespace {

class NextFrameHost final : public Component {};

Routine RunNextFrame(std::function<void()> action) {
  co_await NextFrame();
  action();
}

Routine RunAfterRealSeconds(double seconds, std::function<void()> action) {
  co_await WaitForRealSeconds(seconds);
  action();
}

}  // namespace

RoutineHandle StartOnSystemLayer(Routine routine) {
  Scene& layer = Runtime::Current().SystemLayer();
  // The host is made on first use and found again afterwards, so later routines share it and no
  // object is added per call.
  auto* host = layer.FindComponent<NextFrameHost>();
  if (!host) host = &layer.CreateObject("NextFrame").AddComponent<NextFrameHost>();
  return host->StartRoutine(std::move(routine));
}

void OnNextFrame(std::function<void()> action) { StartOnSystemLayer(RunNextFrame(std::move(action))); }

void AfterRealSeconds(double seconds, std::function<void()> action) {
  StartOnSystemLayer(RunAfterRealSeconds(seconds, std::move(action)));
}

}  // namespace vantorel::desktop
