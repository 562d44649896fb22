#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/scene/runtime.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace vantorel::test {

// The base of every fixture that needs a running engine: no window, a stepped clock, a fixed seed, a fresh
// data folder and a captured log. An exception that the engine caught and logged fails the test, unless
// the test has cleared the log since.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  // Quits while the members of a derived fixture still exist.
  void TearDown() override;

  engine::Scene& Game() const { return runtime->Game(); }

  // A component on a new top-level object of the game.
  template <class T, class... Args>
  T& Spawn(Args&&... args) {
    return Game().CreateObject("Spawned").AddComponent<T>(std::forward<Args>(args)...);
  }

  // Frames of a sixtieth of a second.
  void Step(int frames = 1);
  void Wait(double seconds);
  // Steps until `condition` holds; false when it has not within that much stepped time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 60);
  // The same for work on other threads and on the network: frames run at about the wall clock's pace.
  [[nodiscard]] bool StepInRealTimeUntil(const std::function<bool()>& condition, double maxSeconds = 30);

  // Quits and starts an empty runtime on the same clock and data folder, like the app's next launch.
  void Relaunch();
  // The first half of that, after which the data folder's files may be tampered with.
  void Quit();

  LogCapture log;
  TempFolder dataFolder;
  engine::SteppedClock clock;
  std::optional<engine::DataFolder> heldFolder;
  std::optional<engine::Preferences> preferences;
  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace vantorel::test
