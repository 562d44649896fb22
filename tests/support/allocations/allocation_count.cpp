#include "support/allocations/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> allocations = 0;

void* Counted(void* memory) {
  if (!memory) throw std::bad_alloc();
  allocations.fetch_add(1, std::memory_order_relaxed);
  return memory;
}

}  // namespace

// The standard library's forms for arrays go through these. They are kept out of line, where the compiler
// would take free() for a mismatch with new.
[[gnu::noinline]] void* operator new(size_t size) { return Counted(std::malloc(size > 0 ? size : 1)); }
// The standard library asks for temporary buffers with this one, and frees them with the plain delete, so
// it must allocate the same way; the address sanitizer would otherwise see a mismatch.
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
  void* memory = std::malloc(size > 0 ? size : 1);
  if (memory) allocations.fetch_add(1, std::memory_order_relaxed);
  return memory;
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace vantorel::test {

int64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace vantorel::test
