// MatchFrame/N: one frame of a running standard match, without drawing, over its first two minutes. There
// are N computer snakes, with eggs and area in proportion. SnakeMove: the frames of one snake on its own.
// MatchAtLimits/N: the same on the game's arena, with the largest start that the remote values allow, late
// in a long session.
#include "allocation_counter.h"
#include "engine/core/random.h"
#include "engine/io/preferences.h"
#include "engine/scene/runtime.h"
#include "game/match/arena_builder.h"
#include "game/progress/price_lists.h"
#include "game/progress/remote_configs.h"
#include "support/temp_folder.h"

namespace voravelle {
namespace {

using namespace engine;

constexpr int MatchFrames = 2 * 60 * 60;
// The arena gathers mass as a session goes on: every computer snake that dies comes back at its full start
// length, and the parts that it leaves lie until they are eaten.
constexpr int LongSessionFrames = 30 * 60 * 60;

class Match {
 public:
  // With `scaled`, the arena's area and eggs grow with the snakes; otherwise the arena is the game's own.
  explicit Match(int enemyCount, bool scaled = true, int sizeMultiplier = 1)
      : _sizeMultiplier(sizeMultiplier) {
    const float scale = scaled ? static_cast<float>(enemyCount) / 20 : 1;
    GameAssets assets = LoadGameAssets();
    if (scale > 1) assets.levelData.at(assets.voroVariables.BackgroundID).levelSize *= std::sqrt(scale);
    RemoteConfigs::StandardModeEnemyCount = enemyCount;
    Random::Seed(1);
    _controller = &BuildArena(_runtime.Game(), assets);
    int& eggCount = _controller->levelManager->eggInitialCount;
    eggCount = RoundToInt(eggCount * scale);
    _runtime.Step();
    _controller->InitializeAfterLoading(false);
    Step();
  }
  ~Match() { RemoteConfigs::Keys.ResetToDefaults(); }

  // The player circles, and starts again when the match is lost.
  void Step() {
    if (!_controller->IsActive()) _controller->StartGameplay(_sizeMultiplier);
    _controller->MainPlayerSnake()->SetTargetDirection(DirectionAt(_heading += 0.01f));
    _clock.Advance(SteppedClock::Frame);
    _runtime.Step();
  }

 private:
  vantorel::test::TempFolder _folder;
  Preferences _preferences{_folder.Path()};
  SteppedClock _clock;
  Runtime _runtime{_clock};
  GameplayController* _controller = nullptr;
  float _heading = 0;
  int _sizeMultiplier = 1;
};

void MatchFrame(benchmark::State& state) {
  Match match(static_cast<int>(state.range(0)));
  const vantorel::bench::AllocationCounter allocations(state);
  for (auto _ : state) match.Step();
}
BENCHMARK(MatchFrame)->Arg(20)->Arg(200)->Iterations(MatchFrames)->Unit(benchmark::kMicrosecond);

void SnakeMove(benchmark::State& state) {
  Match match(0);
  const vantorel::bench::AllocationCounter allocations(state);
  for (auto _ : state) match.Step();
}
BENCHMARK(SnakeMove)->Unit(benchmark::kMicrosecond);

// The largest match that the remote configuration lets through, on the game's own arena: the computer
// snakes' start lengths at their bound, and the player's start at its longest, multiplied as far as a size
// offer goes. N is the count of computer snakes, each as long as the bounds then allow. Thirty minutes of
// the match are played first, unmeasured, and the two minutes after them measured.
void MatchAtLimits(benchmark::State& state) {
  const int enemyCount = static_cast<int>(state.range(0));
  const int enemyLength =
      std::min(RemoteConfigs::MaxStartLengthScore, RemoteConfigs::MaxEnemyStartLengthTotal / enemyCount);
  RemoteConfigs::StandardModeEnemyStartLengthScore = enemyLength;
  RemoteConfigs::StandardModeEnemyStartLengthScoreMax = enemyLength;
  RemoteConfigs::StandardModeMainPlayerStartLengthScore = RemoteConfigs::MaxMainPlayerStartLengthScore;
  Match match(enemyCount, false, MaxSizeMultiplier);
  for (int frame = 0; frame < LongSessionFrames; ++frame) match.Step();
  const vantorel::bench::AllocationCounter allocations(state);
  for (auto _ : state) match.Step();
}
BENCHMARK(MatchAtLimits)
    ->Arg(RemoteConfigs::MaxEnemyCount)
    ->Arg(RemoteConfigs::MaxEnemyStartLengthTotal / RemoteConfigs::MaxStartLengthScore)
    ->Iterations(MatchFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace voravelle
