/*
 * Writes the counters of a finished test run as plain text lines to a file chosen through the
 * environment; without that variable the function returns before touching anything.
 */
#include "reports/test_mode_record.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/files.h"

namespace zenomap {

void WriteTestModeRecord(const TestModeResults& results, const ConstructionCounters& counters, double seconds) {
  const char* path = std::getenv(kTestSummaryVariable);
  if (path == nullptr || *path == '\0') return;
  FILE* stream = std::fopen(path, "w");
  if (stream == nullptr) {
    std::fprintf(stderr, "zenomap: cannot write the test summary '%s': %s\n", path, std::strerror(errno));
    return;
  }
  // Successes as the summary line counts them: tests that did not fail.
  std::fprintf(stream, "tests %u\nsuccesses %u\nfailures %u\nplanet_generations %u\nmap_creations %u\nseconds %.6f\n",
               results.Tests, results.Tests - results.Failures, results.Failures, counters.PlanetGenerations,
               counters.MapCreations, seconds);
  // Buffered text may reach the disk only at the close, so its result decides whether the file
  // stays or is removed as incomplete.
  if (!CloseWrittenFile(stream)) {
    std::remove(path);
    std::fprintf(stderr, "zenomap: cannot write the test summary '%s'\n", path);
  }
}

}  // namespace zenomap
