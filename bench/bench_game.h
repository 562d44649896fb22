#pragma once

#include "app/application.h"
#include "engine/core/clock.h"
#include "support/temp_folder.h"

namespace voravelle::bench {

// The whole game at 1920 x 1080 with no window, on a stepped clock and a fresh data folder, seed 1. It has
// been started and has run no frame yet.
class BenchGame {
 public:
  BenchGame();

  // One frame of a sixtieth of a second.
  void Step();
  engine::SteppedClock& Clock() { return _clock; }
  engine::Runtime& GetRuntime() { return _application.GetRuntime(); }

 private:
  vantorel::test::TempFolder _folder;
  engine::SteppedClock _clock;
  Application _application;
};

}  // namespace voravelle::bench
