/*
 * Sets the shared engine state, launches a runtime and drives it frame by frame. Every way of
 * waiting ends in Step(), which advances the clock before the runtime runs, so a frame sees its
 * own time.
 */
#include "support/engine_test.h"

#include <chrono>
#include <thread>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/io/network.h"
#include "engine/io/resources.h"

namespace vantorel::test {

using namespace engine;

namespace {

int FramesIn(double seconds) { return RoundToInt(seconds * 60); }

}  // namespace

EngineTest::EngineTest() {
  Screen::SetMetrics({});
  Random::Seed(1);
  Network::SetReachability(NetworkReachability::LocalAreaNetwork);
  Relaunch();
}

void EngineTest::TearDown() {
  if (runtime) runtime->Quit();
  Resources::SetFolder({});
  // Read after quitting, so exceptions logged during the shutdown count too.
  for (const std::string& error : log.Errors()) {
    if (error.starts_with("Exception ")) ADD_FAILURE() << error;
  }
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock.Advance(SteppedClock::Frame);
    runtime->Step();
  }
}

void EngineTest::Wait(double seconds) { Step(FramesIn(seconds)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
  // The condition is tested before each frame and after the last: 0.5 seconds allows 30 frames and
  // 31 tests, and 0 seconds still tests once.
  for (int left = FramesIn(maxSeconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

bool EngineTest::StepInRealTimeUntil(const std::function<bool()>& condition, double maxSeconds) {
  return StepUntil(
      [&] {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        return false;
      },
      maxSeconds);
}

void EngineTest::Relaunch() {
  Quit();
  // The runtime starts last and Quit() takes these down in reverse, so the folder and preferences
  // outlast it.
  heldFolder.emplace(dataFolder.Path());
  preferences.emplace(dataFolder.Path());
  runtime = std::make_unique<Runtime>(clock);
}

void EngineTest::Quit() {
  if (runtime) runtime->Quit();
  runtime.reset();
  preferences.reset();
  heldFolder.reset();
}

}  // namespace vantorel::test
