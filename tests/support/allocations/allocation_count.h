// Counts the calls of operator new in the program that links this, on all threads: for tests and benchmarks
// that something allocates nothing once it is warm.
#pragma once

#include <cstdint>

namespace vantorel::test {

int64_t AllocationCount();

}  // namespace vantorel::test
