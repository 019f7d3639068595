// Stops that stay fatal (a broken assertion, out of memory, the program's
// own stop after a failed Status) seen as the user sees them: in a death
// test, whose child process ends with the stop's exit status and shows the
// console on standard error.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "core/messages.h"

namespace zenomap {

// Runs the call with the console on standard error and no log, so that what
// a stop prints in a death test's child is what the test reads.
template <typename Call>
void RunWithConsoleOnStandardError(Call&& call) {
  SetLogStream(nullptr);
  SetConsoleStream(stderr);
  call();
}

}  // namespace zenomap

// Expects the statement to end the process with status 255, as FatalError,
// AssertionFailed and the out-of-memory stop do, with standard error
// matching the matcher: a regular expression, or a string matcher such as
// testing::Eq(text) or testing::HasSubstr(part). The child is a fork of the
// test at this point: it sees the test's values and files, and what it
// changes in memory is gone afterwards.
#define EXPECT_FATAL_STOP(statement, matcher) \
  EXPECT_EXIT(::zenomap::RunWithConsoleOnStandardError([&] { statement; }), ::testing::ExitedWithCode(255), matcher)
