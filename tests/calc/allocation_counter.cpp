// SPDX-License-Identifier: GPL-3.0-or-later
// Replaces the global operator new and delete; a file of its own, so that
// no call site sees the replacement's body.
#include "allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// The one counter operator new needs; nothing else in the program writes it.
std::atomic<long> allocationCount{0};

}  // namespace

void* operator new(std::size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) {
    return memory;
  }
  throw std::bad_alloc();
}
// The nothrow form too (GoogleTest uses it): left to the run time, its memory
// would come back through the free() below, which the sanitizers refuse.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace pesolab {

long AllocationCount() {
  return allocationCount.load(std::memory_order_relaxed);
}

}  // namespace pesolab
