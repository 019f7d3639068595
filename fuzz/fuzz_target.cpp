// One libFuzzer program per harness; ZENOMAP_HARNESS names it.
#include <cstdio>
#include <cstdlib>

#include "fuzz/harnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const Harness* harness = FindHarness(ZENOMAP_HARNESS);
  if (harness == nullptr) std::abort();
  if (harness->run(data, size) == HarnessOutcome::AssertionStop) {
    // A fault: file content must be refused with a message, not an assertion.
    std::fprintf(stderr, "%s", LastHarnessConsole().c_str());
    std::abort();
  }
  return 0;
}
