/*
 * Times how long two widgets take to rebuild their meshes after a change. In each benchmark a
 * closure changes one property and then reads the vertices, so the new mesh is asked for within
 * the timed step. The closure runs 200 times before the allocation count starts.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/host/sdl_rasteriser.h"
#include "engine/scene/runtime.h"
#include "engine/ui/builders.h"
#include "widgets/image/sliced_filled_image.h"
#include "widgets/mesh/ui_outline.h"

namespace vantorel::bench {
namespace {

using namespace engine;

// A progress bar's mesh, built again for a new fill amount each time.
void SlicedFilledImageRebuild(benchmark::State& state) {
  SteppedClock clock;
  Runtime runtime(clock);
  SceneObject& canvas = ui::MakeCanvas(runtime.Game().Root(), "Canvas");
  auto& bar = ui::Make<widgets::SlicedFilledImage>(canvas, "Bar", ui::Sized({400, 48}));
  const Sprite sprite("bar", {.size = {96, 48}, .border = {24, 24, 24, 24}}, {});
  bar.SetSprite(&sprite);
  int step = 0;
  const auto rebuild = [&] {
    // Fill amounts run from 0 to 0.99 in steps of 0.01 and then start over, so no call repeats the
    // amount before it.
    bar.SetFillAmount(static_cast<float>(step++ % 100) / 100);
    benchmark::DoNotOptimize(bar.GetMesh().Vertices().data());
  };
  // Goes through all 100 fill amounts twice.
  for (int i = 0; i < 200; ++i) rebuild();

  const AllocationCounter allocations(state);
  for (auto _ : state) rebuild();
}
BENCHMARK(SlicedFilledImageRebuild);

// A label of 24 letters with an outline, built again for a new effect distance each time.
void OutlinedTextRebuild(benchmark::State& state) {
  InstallSdlRasteriser();
  SteppedClock clock;
  Runtime runtime(clock);
  SceneObject& canvas = ui::MakeCanvas(runtime.Game().Root(), "Canvas");
  Text& label = ui::MakeText(canvas, "Label", ui::Sized({900, 80}), "Outlined letters, 24 of", {.size = 48});
  widgets::UIOutline* outline = nullptr;
  // The pointer is set inside the callback, which must have run by the time Assemble returns,
  // since the closure below uses it.
  runtime.Game().Assemble([&] { outline = &label.Object().AddComponent<widgets::UIOutline>(); });
  int step = 0;
  const auto rebuild = [&] {
    // The horizontal distance cycles through 1, 2, 3 and 4, so each call differs from the last and
    // there is a change to rebuild for.
    outline->SetEffectDistance({static_cast<float>(step++ % 4 + 1), -2});
    benchmark::DoNotOptimize(label.GetMesh().Vertices().data());
  };
  for (int i = 0; i < 200; ++i) rebuild();

  const AllocationCounter allocations(state);
  for (auto _ : state) rebuild();
}
BENCHMARK(OutlinedTextRebuild);

}  // namespace
}  // namespace vantorel::bench
