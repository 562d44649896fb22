/*
 * Checks what a removal takes away, what a raise does when its handlers change the list under it,
 * and that adds from several threads all count.
 */
#include "engine/core/event.h"

#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace vantorel::engine {
namespace {

struct Listener : Tracked {
  void Hear(int value) { sum += value; }
  void HearTwice(int value) { sum += 2 * value; }
  int sum = 0;
};

TEST(Event, RemoveUndoesOneAddOfThatMethodAndOwner) {
  Event<int> event;
  Listener first, second;
  event.Add(&first, &Listener::Hear);
  event.Add(&first, &Listener::Hear);
  event.Add(&first, &Listener::HearTwice);
  event.Add(&second, &Listener::Hear);
  event.Remove(&first, &Listener::Hear);
  event.Raise(1);
  event.RemoveAll(&first);
  event.Raise(10);
  // One Hear and HearTwice were left for the first raise, 1 + 2 = 3; the second raise reached only
  // `second`, 1 + 10 = 11.
  EXPECT_EQ(first.sum, 3);
  EXPECT_EQ(second.sum, 11);
}

TEST(Event, HandlersMayChangeTheListAndDestroyTheEventWhileItIsRaised) {
  auto event = std::make_unique<Event<>>();
  auto doomed = std::make_unique<Listener>();
  Listener removed;
  std::string heard;
  event->Add([&] {
    heard += "first ";
    // A handler added during a raise is not called by that raise.
    event->Add([&] { heard += "added "; });
    event->RemoveAll(&removed);
    doomed.reset();
    // The handler destroys the event that is calling it; the raise must still reach the last
    // handler.
    event.reset();
  });
  event->Add(&removed, [&] { heard += "removed "; });
  event->Add(doomed.get(), [&] { heard += "destroyed "; });
  event->Add([&] { heard += "last"; });
  event->Raise();
  EXPECT_EQ(heard, "first last");
}

TEST(Event, NoSubscriptionIsLostBetweenThreads) {
  Event<> event;
  std::vector<std::jthread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      for (int n = 0; n < 100; ++n) {
        event.Add([] {});
        event.Add(&n, [] {});
        event.Raise();
        event.RemoveAll(&n);
      }
    });
  }
  // Joins the threads, so the count is final: 4 * 100 handlers without an owner, as each thread
  // removed those owned by its `&n`.
  threads.clear();
  EXPECT_EQ(event.HandlerCount(), 400u);
}

}  // namespace
}  // namespace vantorel::engine
