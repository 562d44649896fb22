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

}  // namespace

void OnNextFrame(std::function<void()> action) {
  Scene& layer = Runtime::Current().SystemLayer();
  auto* host = layer.FindComponent<NextFrameHost>();
  if (!host) host = &layer.CreateObject("NextFrame").AddComponent<NextFrameHost>();
  host->StartRoutine(RunNextFrame(std::move(action)));
}

}  // namespace vantorel::desktop
