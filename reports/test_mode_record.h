// The machine-readable record of a test-mode run, for tools that run zenomap
// and need more than its summary line. When the environment variable
// ZENOMAP_TEST_SUMMARY names a file, a completed test-mode run writes into
// it one "name value" line each: tests, successes, failures,
// planet_generations, map_creations and seconds. Console and log output stay
// as they are.
#pragma once

#include <string>

#include "reports/test_mode.h"

namespace zenomap {

constexpr const char* kTestSummaryVariable = "ZENOMAP_TEST_SUMMARY";

// The record's text, one "name value" line each.
std::string FormatTestModeRecord(const TestModeRecord& record);

// Writes the record to path as a new file renamed onto the name
// (core/output_file.h): a link there is replaced, a target that is not a
// regular file is refused, and no path the run did not create is ever
// removed. Returns "" when written, else the line that names the path and
// the reason, for standard error; the run goes on either way.
std::string WriteTestModeRecord(const char* path, const TestModeRecord& record);

}  // namespace zenomap
