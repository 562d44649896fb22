// GoingToTheBackground/N: the whole game in its menu goes to the background with N notifications queued for
// the afternoon, each kept for rescheduling: the queue is scheduled in the phone's stand-in, saved, and the
// stand-in writes what it holds. The frame in which that is written is included.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "sdk/core/notifications/notification_manager.h"
#include "sdk/core/zividiruv_ave.h"

namespace voravelle {
namespace {

using namespace engine;
using namespace vantorel::sdk;

void GoingToTheBackground(benchmark::State& state) {
  bench::BenchGame game;
  // Noon, outside the quiet hours, so that nothing is postponed or cut.
  game.Clock().SetUtcOffset({});
  game.Clock().SetUtcNow(DateTime(2025, 6, 2, 12, 0));
  // Through the loading screen to the menu.
  for (int i = 0; i < 6 * 60; ++i) game.Step();
  NotificationManager& notifications = *ZividiruvAVE::GetNotificationManager();
  for (auto _ : state) {
    state.PauseTiming();
    notifications.CancelAllNotification();
    for (int i = 0; i < state.range(0); ++i) {
      notifications.SendNotification("Come back", "Your snake misses you", 3600.0 + i, "",
                                     {.reschedule = true});
    }
    state.ResumeTiming();
    game.GetRuntime().SetInBackground(true);
    game.Step();
    state.PauseTiming();
    game.GetRuntime().SetInBackground(false);
    game.Step();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GoingToTheBackground)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace voravelle
