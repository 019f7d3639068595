// The machine-readable record of a test-mode run, for tools that run zenomap
// and need more than its summary line. When the environment variable
// ZENOMAP_TEST_SUMMARY names a file, a completed test-mode run writes into
// it one "name value" line each: tests, successes, failures,
// planet_generations, map_creations and seconds. Console and log output stay
// as they are.
#pragma once

#include "reports/test_mode.h"

namespace zenomap {

constexpr const char* kTestSummaryVariable = "ZENOMAP_TEST_SUMMARY";

// Writes the record of the finished tests (seconds: time the tests took,
// counters: those of the universe they built) when the variable is set and
// not empty. A file that cannot be written completely is removed and named
// on standard error; the run goes on.
void WriteTestModeRecord(const TestModeResults& results, const ConstructionCounters& counters, double seconds);

}  // namespace zenomap
