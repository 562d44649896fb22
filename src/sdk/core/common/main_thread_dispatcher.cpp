#include "sdk/core/common/main_thread_dispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

std::atomic<MainThreadDispatcher*> instance = nullptr;

std::mutex queueMutex;
std::deque<Routine> queue;
// The scene whose dispatcher has been destroyed. While that scene exists, the app is quitting.
std::weak_ptr<const void> closedScene;

std::optional<Routine> TakeOldest() {
  const std::lock_guard lock(queueMutex);
  if (queue.empty()) return std::nullopt;
  std::optional<Routine> oldest(std::move(queue.front()));
  queue.pop_front();
  return oldest;
}

Routine RunOnce(std::function<void()> action) {
  action();
  co_return;
}

// Fails its promise unless that has been settled first.
struct Completion {
  ~Completion() {
    promise.SetException(std::make_exception_ptr(std::runtime_error("The main thread dropped the action.")));
  }

  Promise<bool> promise;
};

}  // namespace

MainThreadDispatcher* MainThreadDispatcher::Instance() { return instance; }

bool MainThreadDispatcher::IsAlive() { return instance != nullptr; }

void MainThreadDispatcher::Enqueue(Routine routine) {
  const std::lock_guard lock(queueMutex);
  if (closedScene.expired()) queue.push_back(std::move(routine));
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) { Enqueue(RunOnce(std::move(action))); }

Future<bool> MainThreadDispatcher::EnqueueAsync(std::function<void()> action) {
  const auto completion = std::make_shared<Completion>();
  Enqueue([completion, action = std::move(action)] {
    completion->promise.SetFrom([&] {
      action();
      return true;
    });
  });
  return completion->promise.GetFuture();
}

void MainThreadDispatcher::Awake() {
  if (instance) return;
  instance = this;
  const std::lock_guard lock(queueMutex);
  closedScene.reset();
}

// The lock is not held while an entry runs, so a slow one does not stall the threads that enqueue.
void MainThreadDispatcher::Update() {
  if (instance != this) return;
  while (std::optional<Routine> oldest = TakeOldest()) StartRoutine(std::move(*oldest));
}

void MainThreadDispatcher::OnDestroy() {
  if (instance != this) return;
  instance = nullptr;
  std::deque<Routine> dropped;
  const std::lock_guard lock(queueMutex);
  closedScene = GetScene().Root().Lifetime();
  dropped.swap(queue);
}

}  // namespace vantorel::sdk
