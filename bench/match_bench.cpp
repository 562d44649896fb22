// MatchFrame/N: one frame of a running standard match, without drawing, over its first two minutes. There
// are N computer snakes, with eggs and area in proportion. SnakeMove: the frames of one snake on its own.
#include "allocation_counter.h"
#include "engine/core/random.h"
#include "engine/io/preferences.h"
#include "engine/scene/runtime.h"
#include "game/match/arena_builder.h"
#include "game/progress/remote_configs.h"
#include "support/temp_folder.h"

namespace voravelle {
namespace {

using namespace engine;

constexpr int MatchFrames = 2 * 60 * 60;

class Match {
 public:
  explicit Match(int enemyCount) {
    const float scale = static_cast<float>(enemyCount) / 20;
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
    if (!_controller->IsActive()) _controller->StartGameplay(1);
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

}  // namespace
}  // namespace voravelle
