// CollisionStep/N: moving the colliders and one frame step, with N times the circles and the area of a
// standard match: 21 chains of a head and 20 followers, among 300 eggs.
#include <random>

#include "allocation_counter.h"
#include "engine/scene/runtime.h"
#include "game/collision/collision_system.h"

namespace voravelle {
namespace {

using namespace engine;

constexpr int FrameCount = 600;
constexpr int ChainLength = 21;
// One frame's travel at 5.7 units a second and 60 frames a second: 0.095 units.
constexpr float StepLength = 5.7f / 60;
constexpr float Spacing = 0.55f;

struct Workload {
  // The side grows with the root of the scale, so the density stays about the same: scale 1 gives
  // 100, scale 10 gives 316.
  explicit Workload(int scale) : side(std::floor(100 * std::sqrt(static_cast<float>(scale)))) {
    for (int chain = 0; chain < 21 * scale; ++chain) AddChain();
    for (int egg = 0; egg < 300 * scale; ++egg) eggs.push_back({Draw(1, side - 1), Draw(1, side - 1)});
  }

  float Draw(float low, float high) {
    // The generator yields 32-bit values, so dividing by 2^32 maps them onto 0 up to 1 before they
    // are stretched to the range.
    return low + (high - low) * static_cast<float>(random() / 4294967296.0);
  }

  // The head wanders and turns away from the walls; the followers trail along its path.
  void AddChain() {
    // Path steps laid before frame 0, enough for the last follower to have a place on the path: 21
    // * 0.55 / 0.095 is 121.6, so 122, while link 20 trails by only 115.8 steps.
    constexpr int Lead = static_cast<int>(ChainLength * Spacing / StepLength) + 1;
    std::vector<Vector2> path{{Draw(5, side - 5), Draw(5, side - 5)}};
    float angle = Draw(0, 2 * Pi);
    float turn = 0;
    for (int i = 0; i < Lead + FrameCount; ++i) {
      const Vector2 head = path.back();
      const Vector2 inward = side / 2 - head;
      if (i % 30 == 0) turn = Draw(-0.04f, 0.04f);
      const bool nearWall = std::min({head.x, head.y, side - head.x, side - head.y}) < 4;
      // The remainder wraps the difference into -Pi to Pi, so the head turns the shorter way round
      // to the centre.
      const float toCentre = std::remainder(std::atan2(inward.y, inward.x) - angle, 2 * Pi);
      angle += nearWall ? std::clamp(toCentre, -0.08f, 0.08f) : turn;
      path.push_back(head + StepLength * DirectionAt(angle));
    }
    // Each chain appends its 21 circles to every frame in turn, so a circle has the same index in
    // all frames. CollisionStep relies on this when it matches colliders to positions.
    for (int frame = 0; frame < FrameCount; ++frame) {
      for (int link = 0; link < ChainLength; ++link) {
        const float steps =
            static_cast<float>(Lead + frame) - static_cast<float>(link) * Spacing / StepLength;
        // Link 1 trails by 0.55 / 0.095 = 5.79 steps, so in frame 0 it stands at step 116.21:
        // between nodes 116 and 117, 0.21 of the way. The head in the last frame needs node Lead +
        // 600, which is the path's last.
        const int node = static_cast<int>(steps);
        frames[frame].push_back(Lerp(path[node], path[node + 1], steps - static_cast<float>(node)));
      }
    }
  }

  float side;
  std::mt19937 random{1};
  // For each frame, the places of all chains' circles, each chain's head first.
  std::vector<std::vector<Vector2>> frames{FrameCount};
  std::vector<Vector2> eggs;
};

struct ContactCounter : ICollisionListener {
  void OnCollision(CustomCollider&, CustomCollider&) override { ++count; }
  int64_t count = 0;
};

void CollisionStep(benchmark::State& state) {
  const Workload workload(static_cast<int>(state.range(0)));
  SteppedClock clock;
  Runtime runtime(clock);
  auto& system = runtime.Game().CreateObject("CollisionSystem").AddComponent<CollisionSystem>();
  const Vector2 half(workload.side / 2);
  // One division for every 5 units, so cells keep their size as the area grows: side 100 gives 20,
  // side 316 gives 63.
  const auto divisions = static_cast<int>(workload.side / 5);
  system.Initialize({half, half}, divisions, divisions);

  ContactCounter contacts;
  std::vector<std::shared_ptr<CircleCollider>> moving;
  for (const Vector2 position : workload.frames[0]) {
    const auto index = static_cast<int>(moving.size());
    moving.push_back(CircleCollider::Create(position, 0.5f, index % ChainLength != 0, &contacts));
    // Each chain has a layer of its own, counted from 1: circles 0 to 20 get layer 1, circle 21
    // starts layer 2.
    moving.back()->SetLayer(1 + index / ChainLength);
  }
  for (const Vector2 position : workload.eggs) CircleCollider::Create(position, 0.3f, true, &contacts);

  size_t frame = 0;
  {
    const vantorel::bench::AllocationCounter allocations(state);
    for (auto _ : state) {
      // After 600 frames the recording starts over, and all circles jump back to their first
      // places in that one step.
      const std::vector<Vector2>& positions = workload.frames[frame++ % FrameCount];
      for (size_t i = 0; i < moving.size(); ++i) moving[i]->SetPosition(positions[i]);
      system.FrameStep();
    }
  }
  state.counters["reports"] = {static_cast<double>(contacts.count), benchmark::Counter::kAvgIterations};
}
BENCHMARK(CollisionStep)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace voravelle
