// Replays every committed fuzz input (the seed corpus and the inputs that
// once crashed or hung) through the harnesses the fuzz targets use. Run
// under the sanitizers, a fault that came back shows up here.
#include <gtest/gtest.h>

#include <algorithm>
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

void ReplayFolder(const Harness& harness, const fs::path& folder) {
  for (const fs::path& input : InputsIn(folder)) {
    const std::vector<uint8_t> bytes = ReadInput(input);
    const HarnessOutcome outcome = harness.run(bytes.data(), bytes.size());
    EXPECT_NE(outcome, HarnessOutcome::AssertionStop) << input << "\n" << LastHarnessConsole();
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

// The frame itself: a reader's fatal stop ends the input without ending the
// process, and only a real assertion counts as one, not a message that
// merely quotes such a text from the input.
TEST(FuzzHarnessTest, AssertionsAreToldApartFromFatalStops) {
  const auto nothing = [] {};
  EXPECT_EQ(RunHarness(nothing, [](GameData&) -> Status { AssertionFailed("reader.cpp", 12); }),
            HarnessOutcome::AssertionStop);
  EXPECT_EQ(RunHarness(nothing,
                       [](GameData&) -> Status { FatalError("%s", "Assertion failed! File: reader.cpp  Line: 12\n"); }),
            HarnessOutcome::Stopped);
  EXPECT_EQ(RunHarness(nothing,
                       [](GameData&) {
                         Status said;
                         said.Fail("%s", "Assertion failed! File: reader.cpp  Line: 12\n");
                         return said;
                       }),
            HarnessOutcome::Stopped);
  EXPECT_EQ(RunHarness(nothing,
                       [](GameData&) {
                         PrintError("%s", "not fatal");
                         return Status{};
                       }),
            HarnessOutcome::Completed);
  EXPECT_EQ(LastHarnessConsole(), "Error: not fatal\n");
}

TEST(FuzzHarnessTest, FatalStopsEndTheInputOnly) {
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
