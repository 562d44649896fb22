// GameFrame: one whole frame of the shipped game during a standard match, at 1920 x 1080: the match, its
// HUD, the name labels and the SDK, up to the batched triangles that the window would submit. The player
// circles, and a lost match is started again at once.
#include "allocation_counter.h"
#include "app/application.h"
#include "engine/render/draw_list.h"
#include "engine/render/stage.h"
#include "game/match/gameplay_controller.h"
#include "game/progress/remote_configs.h"
#include "game/shell/game_manager.h"
#include "scratch_folder.h"

namespace voravelle {
namespace {

using namespace engine;

constexpr int WarmUpFrames = 8 * 60;
constexpr int MatchFrames = 60 * 60;

void GameFrame(benchmark::State& state) {
  const vantorel::bench::ScratchFolder folder("voravelle_game_bench");
  SteppedClock clock;
  Application application({.size = {1920, 1080}, .seed = 1, .dataDir = folder.Path()}, clock);
  application.Start();
  Runtime& runtime = application.GetRuntime();
  DrawList list;
  float heading = 0;
  int framesInMatch = 0;
  const auto frame = [&] {
    GameManager& game = *GameManager::Instance();
    framesInMatch += game.CurrentGameState() == GameState::Gameplay;
    if (game.CurrentGameState() == GameState::Menu) game.StartGameplay(1);
    if (Snake* player = game.gameplayController->MainPlayerSnake()) {
      player->SetTargetDirection(DirectionAt(heading += 0.01f));
    }
    clock.Advance(SteppedClock::Frame);
    runtime.Step();
    DrawFrame(runtime, list);
  };
  // Loading, and a match that has settled in. No ad at the end of a match stops the next one.
  for (int i = 0; i < WarmUpFrames; ++i) {
    RemoteConfigs::ShowInterOnFinished = false;
    frame();
  }
  framesInMatch = 0;
  {
    const vantorel::bench::AllocationCounter allocations(state);
    for (auto _ : state) frame();
  }
  // The share of the frames timed that a match was under way in.
  state.counters["inMatch"] = static_cast<double>(framesInMatch) / static_cast<double>(state.iterations());
  state.counters["batches"] = static_cast<double>(list.Batches().size());
  state.counters["triangles"] = static_cast<double>(list.Points().size()) / 3;
}
BENCHMARK(GameFrame)->Iterations(MatchFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace voravelle
