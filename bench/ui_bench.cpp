/*
 * Times a list scrolling under a resting pointer, frame by frame. One closure moves the content,
 * advances the clock, steps the runtime and draws, and it serves both the warm-up and the timed
 * loop. The warm-up makes the whole sweep twice, so every scroll position has been drawn before
 * timing starts.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/host/sdl_rasteriser.h"
#include "engine/render/draw_list.h"
#include "engine/render/stage.h"
#include "engine/scene/runtime.h"
#include "engine/ui/dialog.h"

namespace vantorel::bench {
namespace {

using namespace engine;

// A whole frame, from input to triangles, of a list of a hundred buttons that moves under the mouse.
void ScrollingList(benchmark::State& state) {
  InstallSdlRasteriser();
  SteppedClock clock;
  Runtime runtime(clock);
  SceneObject& canvas = ui::MakeCanvas(runtime.Game().Root(), "Canvas");
  ScrollView& view = ui::MakeScrollList(canvas, "List", ui::Fill(100), Axis::Vertical, 10);
  for (int i = 0; i < 100; ++i) {
    dialog::MakeButton(*view.content, "Row", ui::Sized({800, 90}), "Button number " + std::to_string(i));
  }
  runtime.Send(PointerInput{.position = view.GetRect().ScreenCenter()});

  constexpr int SweepFrames = 200;
  DrawList list;
  int frame = 0;
  const auto runFrame = [&] {
    // Scrolls by 40 a frame from 0 to 7960, then jumps back to 0 on the 200th.
    view.SetContentPosition({0, 40 * (frame++ % SweepFrames)});
    clock.Advance(SteppedClock::Frame);
    runtime.Step();
    DrawFrame(runtime, list);
  };
  while (frame < 2 * SweepFrames) runFrame();

  // Taken from the last warm-up frame, before the allocation count begins, so that adding this
  // counter is not counted.
  state.counters["batches"] = static_cast<double>(list.Batches().size());
  const AllocationCounter allocations(state);
  for (auto _ : state) runFrame();
}
BENCHMARK(ScrollingList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantorel::bench
