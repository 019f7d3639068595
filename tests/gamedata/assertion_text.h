// The message a broken precondition stops the run with, for the death tests
// of EXPECT_FATAL_STOP (tests/support/fatal_stop.h).
#pragma once

#include <string>

#include "support/fatal_stop.h"

namespace zenomap {

// AssertionFailed's message naming the file (its base name), as a regular
// expression, up to the empty line that follows it.
inline std::string AssertionIn(const std::string& file) {
  return "Error: Assertion failed! File: " + file + "  Line: [0-9]+\n";
}

}  // namespace zenomap
