/*
 * Starts the application over its own folder and clock, then runs it a frame at a time, moving the
 * clock first so that each step sees time pass.
 */
#include "bench_game.h"

namespace voravelle::bench {

namespace {

Options GameOptions(const std::filesystem::path& dataDir) {
  Options options;
  options.size = {1920, 1080};
  options.seed = 1;
  options.dataDir = dataDir;
  return options;
}

}  // namespace

BenchGame::BenchGame() : _application(GameOptions(_folder.Path()), _clock) { _application.Start(); }

void BenchGame::Step() {
  _clock.Advance(engine::SteppedClock::Frame);
  _application.GetRuntime().Step();
}

}  // namespace voravelle::bench
