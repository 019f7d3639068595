#include "reports/test_mode_record.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/escape.h"
#include "core/output_file.h"

namespace zenomap {

void WriteTestModeRecord(const TestModeResults& results, const ConstructionCounters& counters, double seconds) {
  const char* path = std::getenv(kTestSummaryVariable);
  if (path == nullptr || *path == '\0') return;
  // Successes as the summary line counts them: tests that did not fail.
  char record[256];
  std::snprintf(record, sizeof record,
                "tests %u\nsuccesses %u\nfailures %u\nplanet_generations %u\nmap_creations %u\nseconds %.6f\n",
                results.Tests, results.Tests - results.Failures, results.Failures, counters.PlanetGenerations,
                counters.MapCreations, seconds);
  if (const std::string reason = WriteOutputFile(path, record); !reason.empty())
    std::fprintf(stderr, "zenomap: cannot write the test summary '%s': %s\n", EscapeControlBytes(path).c_str(),
                 reason.c_str());
}

}  // namespace zenomap
