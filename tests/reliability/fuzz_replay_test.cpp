// Replays every committed fuzz input (the seed corpus and the inputs that
// once crashed or hung) through the harnesses the fuzz targets use. Run
// under the sanitizers, a fault that came back shows up here.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/messages.h"
#include "fuzz/harness_session.h"
#include "fuzz/harnesses.h"

namespace zenomap {

// Test names and messages show a harness by its name.
void PrintTo(const Harness& harness, std::ostream* stream) { *stream << harness.name; }

namespace {

namespace fs = std::filesystem;

const fs::path kFuzzDir = fs::path(ZENOMAP_SOURCE_DIR) / "fuzz";

std::vector<uint8_t> ReadInput(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The files of a folder in name order (none when it is missing).
std::vector<fs::path> InputsIn(const fs::path& folder) {
  std::vector<fs::path> inputs;
  if (!fs::is_directory(folder)) return inputs;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

// Runs the input and ends the process with status 0 when it came back.
[[noreturn]] void ReplayInput(const Harness& harness, const std::vector<uint8_t>& bytes) {
  harness.run(bytes.data(), bytes.size());
  std::exit(0);
}

// Each input in a child process: one that reaches an assertion (or any
// other stop) ends it as it ends the program, and fails with the input's
// console on standard error.
void ReplayFolder(const Harness& harness, const fs::path& folder) {
  for (const fs::path& input : InputsIn(folder)) {
    const std::vector<uint8_t> bytes = ReadInput(input);
    EXPECT_EXIT(ReplayInput(harness, bytes), testing::ExitedWithCode(0), "") << input;
  }
}

class FuzzReplayTest : public testing::TestWithParam<Harness> {};

TEST_P(FuzzReplayTest, CorpusAndRegressionsRunWithoutFault) {
  const Harness& harness = GetParam();
  // Every target has seeds; a missing folder would make the replay pass vacuously.
  ASSERT_FALSE(InputsIn(kFuzzDir / "corpus" / harness.name).empty()) << harness.name;
  ReplayFolder(harness, kFuzzDir / "corpus" / harness.name);
  ReplayFolder(harness, kFuzzDir / "regressions" / harness.name);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, testing::ValuesIn(GetHarnesses()),
                         [](const testing::TestParamInfo<Harness>& info) { return std::string(info.param.name); });

// The frame itself: a failed read ends the input, also when its message
// merely quotes an assertion's text from the input; a real assertion ends
// the process, with the input's console on standard error.
TEST(FuzzHarnessTest, AFailedReadEndsTheInputAndAnAssertionTheProcess) {
  const auto nothing = [] {};
  EXPECT_EXIT(RunHarness(nothing,
                         [](GameData&) -> Status {
                           PrintInfo("read so far");
                           AssertionFailed("reader.cpp", 12);
                         }),
              testing::ExitedWithCode(255),
              testing::Eq("read so far\nError: Assertion failed! File: reader.cpp  Line: 12\n\n"));
  EXPECT_EQ(RunHarness(nothing,
                       [](GameData&) {
                         Status said;
                         said.Fail("%s", "Assertion failed! File: reader.cpp  Line: 12\n");
                         return said;
                       }),
            HarnessOutcome::Stopped);
  EXPECT_EQ(LastHarnessConsole(), "Error: Assertion failed! File: reader.cpp  Line: 12\n\n");
  EXPECT_EQ(RunHarness(nothing,
                       [](GameData&) {
                         PrintError("%s", "not fatal");
                         return Status{};
                       }),
            HarnessOutcome::Completed);
  EXPECT_EQ(LastHarnessConsole(), "Error: not fatal\n");
}

TEST(FuzzHarnessTest, ARefusedMaskEndsTheInputOnly) {
  const Harness* mask = FindHarness("mapmask");
  ASSERT_NE(mask, nullptr);
  const std::string notPgm = "P7\n1 1\n255\n";
  EXPECT_EQ(mask->run(reinterpret_cast<const uint8_t*>(notPgm.data()), notPgm.size()), HarnessOutcome::Stopped);
  EXPECT_NE(LastHarnessConsole().find("It is not PGM file : mask.pgm"), std::string::npos) << LastHarnessConsole();
  const std::string good = "P2\n1 1\n255\n7\n";
  EXPECT_EQ(mask->run(reinterpret_cast<const uint8_t*>(good.data()), good.size()), HarnessOutcome::Completed)
      << LastHarnessConsole();
  EXPECT_EQ(FindHarness("no such target"), nullptr);
}

}  // namespace

}  // namespace zenomap
