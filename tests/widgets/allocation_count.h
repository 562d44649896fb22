// Counts the calls of operator new in this test program, on all threads, for tests that something allocates
// nothing once it is warm.
#pragma once

#include <cstdint>

namespace vantorel::widgets {

int64_t AllocationCount();

}  // namespace vantorel::widgets
