// Bodies of the fuzz targets, shared by the libFuzzer programs and the test
// that replays the committed corpus and regression inputs.
//
// Each harness writes the input into the file(s) its reader expects in a
// private temporary game directory (also the root directory), makes a
// GameData with the default host options and calls the reader on it.
// A failed read ends the input; console output is captured and dropped. A
// record file that was read is written back in the same place. A stop that
// no input may reach (an assertion) ends the process, except in the fuzzing
// build, where it ends the input as a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zenomap {

enum class HarnessOutcome {
  Completed,      // the reader returned (with or without a reported error)
  Stopped,        // the reader failed as the run would stop, with its message
  AssertionStop,  // the fuzzing build only: the input reached an internal assertion, a fault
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
