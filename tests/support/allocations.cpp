/*
 * Counts a thread's allocations by replacing the global operator new, or through the sanitizer's
 * hook where that owns it.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t CountAllocations(const std::function<void()>& action) {
  const size_t before = allocations;
  action();
  return allocations - before;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer owns operator new, but tells of every allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++allocations; }

#else

void* operator new(size_t size) {
  ++allocations;
  // malloc may answer null for zero bytes, which would pass for a failure, so one is asked for.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

#endif
