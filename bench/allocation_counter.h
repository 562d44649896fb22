#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace vantorel::bench {

// Reports the calls of operator new, on all threads and per iteration, as the counter `allocs`. Make it
// right before the timed loop, after any warming up; it reports when it goes.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

 private:
  benchmark::State& _state;
  int64_t _countAtStart;
};

}  // namespace vantorel::bench
