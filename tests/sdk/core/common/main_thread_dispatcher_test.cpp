/*
 * Checks that work queued from any thread runs on the main thread when a frame steps, in the order
 * it was queued. Results and exceptions come back through the returned handle, and quitting fails
 * what is still waiting.
 */
#include "sdk/core/common/main_thread_dispatcher.h"

#include <thread>

#include "engine/scene/waits.h"
#include "support/engine_test.h"

namespace vantorel::sdk {
namespace {

using MainThreadDispatcherTest = test::EngineTest;

engine::Routine AppendOverTwoFrames(std::string* order) {
  *order += "r";
  co_await engine::NextFrame();
  *order += "R";
}

TEST_F(MainThreadDispatcherTest, OneFrameRunsAllInOrderDespiteAFailureAndWithWhatTheyAdd) {
  std::string order;
  // Queued before a dispatcher exists: it has to wait for one, and its exception must not stop the
  // work behind it.
  const auto failed = MainThreadDispatcher::EnqueueAsync([] { throw std::invalid_argument("no"); });
  auto& first = Spawn<MainThreadDispatcher>();
  Spawn<MainThreadDispatcher>();
  EXPECT_EQ(MainThreadDispatcher::Instance(), &first);
  MainThreadDispatcher::Enqueue([&] {
    order += "a";
    MainThreadDispatcher::Enqueue([&] { order += "b"; });
  });
  MainThreadDispatcher::Enqueue(AppendOverTwoFrames(&order));

  Step();
  // "b" is queued while "a" runs, behind the routine, yet still runs in the same frame. "R" needs
  // the next one.
  EXPECT_EQ(order, "arb");
  EXPECT_THROW(failed.Take(), std::invalid_argument);
  Step();
  EXPECT_EQ(order, "arbR");
}

TEST_F(MainThreadDispatcherTest, AnotherThreadCanWaitForTheMainThread) {
  Spawn<MainThreadDispatcher>();
  std::thread::id ranOn;
  const auto done = engine::RunOnWorker(
      [&] { return MainThreadDispatcher::EnqueueAsync([&] { ranOn = std::this_thread::get_id(); }).Take(); });
  // The worker blocks until a frame runs its action, so this thread must keep stepping; taking the
  // result first would deadlock.
  ASSERT_TRUE(StepInRealTimeUntil([&] { return done.IsReady(); }));
  EXPECT_TRUE(done.Take());
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(MainThreadDispatcherTest, QuittingFailsWhatWaitsAndLeavesNothingForTheNextLaunch) {
  Spawn<MainThreadDispatcher>();
  int runs = 0;
  const auto before = MainThreadDispatcher::EnqueueAsync([&] { ++runs; });
  runtime->Quit();
  const auto after = MainThreadDispatcher::EnqueueAsync([&] { ++runs; });
  // Both handles finish at once, so a caller blocked on one isn't left hanging.
  ASSERT_TRUE(before.IsReady() && after.IsReady());
  EXPECT_THROW(before.Take(), std::runtime_error);
  EXPECT_FALSE(MainThreadDispatcher::IsAlive());

  Relaunch();
  Spawn<MainThreadDispatcher>();
  Step();
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace vantorel::sdk
