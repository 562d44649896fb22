// GameFrame: one whole frame of a standard match as the game runs it, with its HUD, name labels and the SDK,
// from the scene to batched triangles. The player circles, and starts a new match whenever one ends.
#include <algorithm>

#include "allocation_counter.h"
#include "bench_game.h"
#include "engine/core/screen.h"
#include "engine/host/sdl_rasteriser.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/stage.h"
#include "game/arena/snake/snake.h"
#include "game/progress/remote_configs.h"
#include "game/shell/game_manager.h"

namespace voravelle {
namespace {

using namespace engine;

class RunningGame {
 public:
  RunningGame() {
    // An interstitial after a lost match would stay over all later ones, since nobody closes it here.
    RemoteConfigs::ShowInterOnFinished = false;
    // Through the loading screen to the menu.
    for (int i = 0; i < 6 * 60; ++i) Step();
  }

  void Step() {
    GameManager* manager = GameManager::Instance();
    if (manager && manager->CurrentGameState() == GameState::Menu) manager->StartGameplay(1);
    if (manager && manager->CurrentGameState() == GameState::Gameplay) {
      if (Snake* player = manager->gameplayController->MainPlayerSnake()) {
        player->SetTargetDirection(DirectionAt(_heading += 0.01f));
      }
    }
    _game.Step();
  }

  Runtime& GetRuntime() { return _game.GetRuntime(); }

 private:
  bench::BenchGame _game;
  float _heading = 0;
};

void GameFrame(benchmark::State& state) {
  InstallSdlRasteriser();
  Screen::SetMetrics({.size = {1920, 1080}});
  RunningGame game;
  DrawList list;
  for (int i = 0; i < 60; ++i) {
    game.Step();
    DrawFrame(game.GetRuntime(), list);
  }
  size_t mostBatches = 0;
  {
    const vantorel::bench::AllocationCounter allocations(state);
    for (auto _ : state) {
      game.Step();
      DrawFrame(game.GetRuntime(), list);
      mostBatches = std::max(mostBatches, list.Batches().size());
    }
  }
  // Of the frame that took the most.
  state.counters["batches"] = static_cast<double>(mostBatches);
  state.counters["pages"] = static_cast<double>(Atlas::Instance().Pages().size());
}
BENCHMARK(GameFrame)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace voravelle
