// What the test mode reads of the run's command-line options; app/ makes it
// from its RunOptions.
#pragma once

#include <array>
#include <cstdint>

#include "universe/construction_options.h"

namespace zenomap {

constexpr int kMaxTestHomeworlds = 10;  // -o may be given this often

struct TestModeOptions {
  int32_t TestCount = 50;                                    // -y
  int32_t TestSummarySize = 20;                              // -x
  std::array<int32_t, kMaxTestHomeworlds> TestHomeworlds{};  // -o, the first TestHomeworldCount
  int32_t TestHomeworldCount = 0;
  bool ShowStatistics = false;        // -t
  bool ShowSearchStatistics = false;  // -g
  bool QuietProgress = false;         // -p
  // The construction of every test; its TestMode is on.
  ConstructionOptions Construction = {.TestMode = true};
};

}  // namespace zenomap
