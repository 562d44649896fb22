// A background thread that runs jobs one at a time, in the order in which they were posted. Every
// operation is safe from any thread but the worker's own, which may only post.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/future.h"

namespace vantorel::engine {

class Worker {
 public:
  Worker() = default;
  // Finishes the jobs that are queued, so a job must not wait for the network or for the main loop.
  ~Worker();

  // An exception that escapes the job is logged.
  void Post(std::function<void()> job);

  // The future gives what `work` returns or throws.
  template <class Work>
  auto Run(Work work) -> Future<decltype(work())> {
    Promise<decltype(work())> promise;
    Post([promise, shared = std::make_shared<Work>(std::move(work))] { promise.SetFrom(*shared); });
    return promise.GetFuture();
  }

  // Blocks until no job is queued or running.
  void WaitUntilIdle();

 private:
  void Serve();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::function<void()>> _jobs;
  bool _busy = false;
  bool _stopping = false;
  // Started by the first job.
  std::thread _thread;
};

}  // namespace vantorel::engine
