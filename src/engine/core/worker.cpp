/*
 * Runs queued jobs on one thread that the first Post starts. A single condition variable wakes
 * both Serve, for new jobs or stopping, and the callers of WaitUntilIdle, which is why it notifies
 * all.
 */
#include "engine/core/worker.h"

#include "engine/core/log.h"

namespace vantorel::engine {

Worker::~Worker() {
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  if (_thread.joinable()) _thread.join();
}

void Worker::Post(std::function<void()> job) {
  const std::lock_guard lock(_mutex);
  _jobs.push_back(std::move(job));
  if (!_stopping && !_thread.joinable()) _thread = std::thread(&Worker::Serve, this);
  _changed.notify_all();
}

void Worker::WaitUntilIdle() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

void Worker::Serve() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    // Only stopping leads here with an empty queue; while jobs remain the loop goes on, so the
    // destructor's join waits for them.
    if (_jobs.empty()) return;
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    // Set before unlocking, or WaitUntilIdle could take the empty queue for idleness while the job
    // runs.
    _busy = true;
    lock.unlock();
    Guarded("a background job", job);
    // Destroys what the job captured while the lock is free and the worker still counts as busy,
    // so those destructors may post, and they have finished before idleness is reported.
    job = nullptr;
    lock.lock();
    _busy = false;
    _changed.notify_all();
  }
}

}  // namespace vantorel::engine
