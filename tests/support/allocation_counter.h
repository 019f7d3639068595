// Counts every allocation of the test program it is part of, through
// replacement global operators new and delete. Include it in exactly one
// source file of a program: the replacements are program-wide and are
// defined once (they may not be inline).
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace zenomap {

// The number of calls of operator new so far.
inline std::atomic<long> AllocationCount{0};

}  // namespace zenomap

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++zenomap::AllocationCount;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
