/*
 * Renders a run's figures as "name value" text and passes it to the file writer; a failed write
 * comes back as one message line.
 */
#include "reports/test_mode_record.h"

#include <cstdio>
#include <string>

#include "core/escape.h"
#include "core/output_file.h"

namespace zenomap {

std::string FormatTestModeRecord(const TestModeRecord& record) {
  // Successes as the summary line counts them: tests that did not fail.
  char text[256];
  // Failures must not exceed Tests: the subtraction is unsigned and would wrap to a huge count.
  std::snprintf(text, sizeof text,
                "tests %u\nsuccesses %u\nfailures %u\nplanet_generations %u\nmap_creations %u\nseconds %.6f\n",
                record.Tests, record.Tests - record.Failures, record.Failures, record.PlanetGenerations,
                record.MapCreations, record.Seconds);
  return text;
}

std::string WriteTestModeRecord(const char* path, const TestModeRecord& record) {
  const std::string reason = WriteOutputFile(path, FormatTestModeRecord(record));
  // An empty reason means the file was written, and the empty result passes that on.
  if (reason.empty()) return "";
  return "zenomap: cannot write the test summary '" + EscapeControlBytes(path) + "': " + reason;
}

}  // namespace zenomap
