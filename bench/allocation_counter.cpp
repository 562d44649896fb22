/*
 * Takes the process-wide count when made and again when destroyed; the library divides the
 * difference by the iterations, so everything in between is counted.
 */
#include "allocation_counter.h"

#include "support/allocations/allocation_count.h"

namespace vantorel::bench {

AllocationCounter::AllocationCounter(benchmark::State& state)
    : _state(state), _countAtStart(test::AllocationCount()) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(test::AllocationCount() - _countAtStart);
  _state.counters["allocs"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace vantorel::bench
