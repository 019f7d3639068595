// Bodies of the fuzz targets, shared by the libFuzzer programs and the test
// that replays the committed corpus and regression inputs.
//
// Each harness writes the input into the file(s) its reader expects in a
// private temporary game directory (also the root directory), starts the data
// store with the default host options, calls the reader and ends the store.
// A fatal stop ends the input, not the process; console output is captured
// and dropped. A record file that was read is written back in the same place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zenomap {

enum class HarnessOutcome {
  Completed,      // the reader returned (with or without a reported error)
  Stopped,        // the reader stopped the run with a message
  AssertionStop,  // the input reached an internal assertion: a fault
};

using HarnessFunction = HarnessOutcome (*)(const uint8_t* data, std::size_t size);

struct Harness {
  const char* name;  // the fuzz target, and the folder of its inputs
  HarnessFunction run;
};

// Every harness, in a fixed order.
const std::vector<Harness>& GetHarnesses();
// Null when no harness has that name.
const Harness* FindHarness(const std::string& name);

// The console output of the last input (for a fault report).
const std::string& LastHarnessConsole();

}  // namespace zenomap
