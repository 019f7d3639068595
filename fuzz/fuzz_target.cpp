// One libFuzzer program per harness; ZENOMAP_HARNESS names it.
#include <cstdio>
#include <cstdlib>

#include "fuzz/harnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const zenomap::Harness* harness = zenomap::FindHarness(ZENOMAP_HARNESS);
  if (harness == nullptr) std::abort();
  if (harness->run(data, size) == zenomap::HarnessOutcome::AssertionStop) {
    // A fault: file content must be refused with a message, not an assertion.
    std::fprintf(stderr, "%s", zenomap::LastHarnessConsole().c_str());
    std::abort();
  }
  return 0;
}
