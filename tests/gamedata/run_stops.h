// Expectations of the stops that end a run: AssertionFailed for a broken
// precondition, FatalError for a file that must be there. The statement runs
// in a death test's child process, whose stops end it as they end a run and
// whose console is standard error; the child must end with status 255 after
// printing text that matches the pattern.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/messages.h"

namespace zenomap {

// What the child does before the statement.
inline void StopAsARunDoes() {
  SetFatalStopsThrow(false);
  SetConsoleStream(stderr);
}

// The message of AssertionFailed naming the file (its base name), up to the
// empty line that follows it.
inline std::string AssertionIn(const std::string& file) {
  return "Error: Assertion failed! File: " + file + "  Line: [0-9]+\n";
}

// The statement is an expression (a call, an assignment, a lambda called at
// once); a message can be streamed after the macro as after EXPECT_EXIT.
#define EXPECT_STOP(statement, pattern) \
  EXPECT_EXIT((StopAsARunDoes(), statement), testing::ExitedWithCode(255), pattern)

}  // namespace zenomap
