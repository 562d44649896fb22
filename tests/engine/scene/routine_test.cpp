/*
 * Runs coroutines on a component and steps frames by hand to see when they resume, how they fail
 * and when they are freed. Time follows the test clock, at 60 frames a second, except where a
 * worker thread has to finish in real time.
 */
#include "engine/scene/waits.h"
#include "support/engine_test.h"

namespace vantorel::engine {
namespace {

struct Host : Component {};

class RoutineTest : public test::EngineTest {
 protected:
  // A coroutine copies its parameters into its frame, so this shared pointer lives exactly as long
  // as the frame, and its use count shows whether the frame was freed.
  Routine CountFrames(std::shared_ptr<int> count) {
    while (true) {
      co_await NextFrame();
      ++*count;
    }
  }

  Host& host = Spawn<Host>();
  std::vector<int64_t> frames;
};

TEST_F(RoutineTest, EachWaitEndsInItsOwnFrame) {
  // Captures live in the lambda object, not in the coroutine frame, so the lambda must outlive
  // every resume and is kept in a local.
  const auto routine = [&]() -> Routine {
    co_await WaitForFrames(3);
    frames.push_back(Time::FrameCount());
    co_await WaitForSeconds(1);
    frames.push_back(Time::FrameCount());
    const RoutineHandle other = host.CallAfter(0.5, [] {});
    co_await other;
    frames.push_back(Time::FrameCount());
    Time::SetScale(0);
    co_await WaitForRealSeconds(1);
    co_await WaitUntil([] { return true; });
    frames.push_back(Time::FrameCount());
    co_await WaitForSeconds(0.01);
    frames.push_back(Time::FrameCount());
  };
  host.StartRoutine(routine());
  Wait(5);
  // One second takes 60 frames, and the call with the wait on its handle takes 31. The real-time
  // wait ignores the scale of 0, and a condition that already holds costs no frame. The last wait
  // cannot end at that scale, so there is no fifth entry.
  EXPECT_EQ(frames, (std::vector<int64_t>{3, 63, 94, 154}));
}

TEST_F(RoutineTest, TasksHandResultsAndExceptionsToTheirCaller) {
  const auto half = [](int value, bool wait) -> Task<int> {
    if (wait) co_await NextFrame();
    if (value % 2 != 0) throw std::runtime_error("odd");
    co_return value / 2;
  };
  int sum = 0;
  const auto routine = [&]() -> Routine {
    sum += co_await half(10, true);
    // These tasks finish without suspending. If each one resumed its caller on a deeper stack,
    // this many would overflow it.
    for (int i = 0; i < 100'000; ++i) sum += co_await half(2, false);
    sum += co_await half(1, true);
  };
  const RoutineHandle handle = host.StartRoutine(routine());
  Step(2);
  EXPECT_EQ(sum, 100'005);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Exception in a routine: odd"});
  log.Clear();
}

TEST_F(RoutineTest, AStoppedRoutineIsNeverResumedAndIsFreed) {
  const std::function<void(Host&, RoutineHandle)> ways[] = {
      [](Host&, RoutineHandle routine) { routine.Stop(); },
      [](Host& owner, RoutineHandle) { owner.Object().SetActive(false); },
      [this](Host& owner, RoutineHandle) {
        owner.Object().Destroy();
        // Destruction waits for the end of the frame, so the routine may still count once here;
        // the count is therefore read after stop() returns.
        Step();
      },
  };
  for (const auto& stop : ways) {
    Host& owner = Spawn<Host>();
    const auto count = std::make_shared<int>();
    stop(owner, owner.StartRoutine(CountFrames(count)));
    const int countWhenStopped = *count;
    Step(2);
    EXPECT_EQ(*count, countWhenStopped);
    EXPECT_EQ(count.use_count(), 1);
  }
  EXPECT_EQ(Game().RoutineCount(), 0u);
}

TEST_F(RoutineTest, WorkRunsOffTheMainThreadAndResumesOnIt) {
  std::thread::id worker, resumed;
  const auto routine = [&]() -> Routine {
    auto job = RunOnWorker([] { return std::this_thread::get_id(); });
    worker = co_await job;
    resumed = std::this_thread::get_id();
  };
  const RoutineHandle handle = host.StartRoutine(routine());
  ASSERT_TRUE(StepInRealTimeUntil([&] { return !handle.IsRunning(); }));
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(resumed, std::this_thread::get_id());
}

}  // namespace
}  // namespace vantorel::engine
