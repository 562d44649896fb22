/*
 * Times the way from a scene of turning sprites and moving text labels to a list of batched
 * triangles. The scene is laid out from a fixed seed, so each run draws the same one. It is drawn
 * once before the timing, and the same list is then filled again in each timed iteration. The
 * batch and triangle counters describe the last frame drawn.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "allocation_counter.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/host/sdl_rasteriser.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/stage.h"
#include "engine/scene/runtime.h"
#include "engine/ui/builders.h"

namespace vantorel::bench {
namespace {

using namespace engine;

constexpr int SpriteCount = 1000;
constexpr int LabelCount = 30;
constexpr const char* Art[] = {"snake/body_dots", "snake/body_band", "snake/body_gem", "egg/berry",
                               "egg/golden"};

// From the scene to batched triangles, with everything in view. Every sprite turns and every label moves in
// every frame, and that is timed too.
void DrawMovingScene(benchmark::State& state) {
  InstallSdlRasteriser();
  Screen::SetMetrics({.size = {1920, 1080}});
  Random::Seed(1);
  const SteppedClock clock;
  Runtime runtime(clock);
  Scene& scene = runtime.Game();
  scene.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 10;

  std::vector<Transform*> sprites;
  for (int i = 0; i < SpriteCount; ++i) {
    auto& renderer =
        scene.CreateObject("Sprite").AddComponent<SpriteRenderer>(Sprites::Get(Art[i % std::size(Art)]));
    // Random orders mix the five images through the drawing sequence, instead of leaving them in
    // the order of creation.
    renderer.sortingOrder = Random::Range(0, 32000);
    renderer.GetTransform().SetLocalPosition(Random::InsideUnitCircle() * 9.0f);
    renderer.GetTransform().SetLocalRotation(Random::Range(0.0f, 360.0f));
    sprites.push_back(&renderer.GetTransform());
  }
  SceneObject& canvas = ui::MakeCanvas(scene.Root(), "Labels");
  std::vector<Transform*> labels;
  for (int i = 0; i < LabelCount; ++i) {
    const ui::Place place = ui::At(align::Center, Random::InsideUnitCircle() * 450.0f, {300, 50});
    // Counting from 100 gives every label three digits, \"Player 100\" to \"Player 129\", so all
    // have the same number of characters.
    const Text& label =
        ui::MakeText(canvas, "Label", place, fmt::format("Player {}", 100 + i), {.outline = 0.09f});
    labels.push_back(&label.GetTransform());
  }

  DrawList list;
  // Leaves the work that only a first draw needs out of both the timing and the allocation count.
  DrawFrame(runtime, list);
  {
    const AllocationCounter allocations(state);
    float step = 1;
    for (auto _ : state) {
      // The step alternates between -1 and 1, so the scene is back where it began after every
      // second frame and never drifts, however many iterations run.
      step = -step;
      for (Transform* sprite : sprites) sprite->SetLocalRotation(sprite->LocalRotation() + step);
      for (Transform* label : labels) label->SetLocalPosition(label->LocalPosition() + step);
      DrawFrame(runtime, list);
    }
  }
  state.counters["batches"] = static_cast<double>(list.Batches().size());
  // Three points make one triangle.
  state.counters["triangles"] = static_cast<double>(list.Points().size()) / 3;
}
BENCHMARK(DrawMovingScene)->Name("DrawList")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
