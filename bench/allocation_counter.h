// Counts every allocation of the benchmark program through operator new, so
// that a benchmark can show that its timed loop allocates nothing.
#pragma once

#include <cstdint>

namespace zenomap {

// The number of operator new calls since the program started.
int64_t AllocationCount();

}  // namespace zenomap
