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
// not empty, as a new file renamed onto the name (core/output_file.h): a
// link there is replaced, a target that is not a regular file is refused,
// and no path the run did not create is ever removed. A record that cannot
// be written is named on standard error with the reason; the run goes on.
void WriteTestModeRecord(const TestModeResults& results, const ConstructionCounters& counters, double seconds);

}  // namespace zenomap
