/*
 * Exercises single steps of a run: seeding the generator, choosing the host generation, creating
 * the next-turn marker, and opening and ending the log. The tests set the fixture's options or the
 * global gGameDirectory first, then run the step inside Capture and compare the exact text it
 * printed. What the step leaves behind, such as random draws, an environment variable or files on
 * disk, is checked separately. In the log tests OpenLogFile comes first, then a message, then
 * EndRun, and the log is read back only after EndRun.
 */
#include "app/run_steps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/game_setup.h"
#include "app_fixture.h"
#include "core/fault_plan.h"
#include "random/ranmar.h"
#include "support/temporary_directory.h"

namespace zenomap {

namespace {

using RunStepsTest = AppTest;

TEST_F(RunStepsTest, GivenSeedIsPrintedAndUsed) {
  options.SeedGiven = true;
  options.Seed = 42;
  Random random;
  EXPECT_EQ(Capture([this, &random] { SeedGenerator(random, options); }), "Random seed is 42\n");
  // A second generator seeded directly with 42 must give the same draws, which shows that the
  // printed seed is the one in use.
  Random expected;
  expected.Seed(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(random.Below(1000), expected.Below(1000)) << i;
}

TEST_F(RunStepsTest, SeedOutOfRangeStopsTheRun) {
  // The first two seeds lie just outside the two ends of the range 0 to kMaxSeed; the last is the
  // smallest an int32_t can hold.
  for (int32_t seed : {-1, kMaxSeed + 1, INT32_MIN}) {
    options.SeedGiven = true;
    options.Seed = seed;
    Random random;
    EXPECT_FATAL_STOP(
        {
          JoinStandardOutputToError();
          SeedGenerator(random, options);
        },
        testing::Eq("RMARIN: The first random number seed must have a value between 0 and 31328\n"
                    "        The second random number seed must have a value between 0 and 30081\n"
                    "Error: Random seed " +
                    std::to_string(seed) + " is out of range.\n"))
        << seed;
  }
}

TEST_F(RunStepsTest, TimeSeedIsUsedWithoutMinusS) {
  Random random;
  const std::string out = Capture([this, &random] { SeedGenerator(random, options); });
  // rfind with position 0 matches only at the start, so this is a prefix test. The prefix is 15
  // characters long, so substr(15) begins at the number; the assertion keeps std::stol from being
  // given other text.
  ASSERT_EQ(out.rfind("Random seed is ", 0), 0u) << out;
  const long seed = std::stol(out.substr(15));
  EXPECT_GE(seed, 0);
  EXPECT_LE(seed, kMaxSeed);
}

TEST_F(RunStepsTest, HostGenerationSetsTheEnvironment) {
  struct GenerationCase {
    bool zorax4;
    const char* before;  // ZORAX_VERSION before the step, or null
    const char* line;
    const char* after;
  };
  const GenerationCase cases[] = {
      {true, nullptr, "Create universe for ZORAX4 game...\n", "4"},
      {true, "3", "Create universe for ZORAX4 game...\n", "4"},
      {false, "3", "Create universe for ZORAX3 game...\n", "3"},
      {false, nullptr, "Create universe for ZORAX3 game...\n", "3"},
  };
  for (const GenerationCase& c : cases) {
    options.Zorax4 = c.zorax4;
    // The environment outlives each round of the loop, so every case sets or clears the variable
    // itself. The last case starts without it and still expects "3": the step sets the variable
    // for either generation.
    if (c.before)
      setenv("ZORAX_VERSION", c.before, 1);
    else
      unsetenv("ZORAX_VERSION");
    EXPECT_EQ(Capture([this] { SelectHostGeneration(options); }), c.line);
    const char* after = std::getenv("ZORAX_VERSION");
    if (c.after) {
      ASSERT_NE(after, nullptr) << c.line;
      EXPECT_STREQ(after, c.after) << c.line;
    } else {
      EXPECT_EQ(after, nullptr) << c.line;
    }
  }
}

TEST_F(RunStepsTest, NextTurnMarkerIsAnEmptyFile) {
  TempDirectory scratch;
  ASSERT_TRUE(scratch.Made());
  const std::filesystem::path& directory = scratch.path();
  gGameDirectory = scratch.string();
  EXPECT_EQ(Capture([] { CreateNextTurnMarker(); }), "");
  EXPECT_EQ(std::filesystem::file_size(directory / "nextturn.hst"), 0u);

  // This directory is never created, so the open fails with the platform's reason for a missing
  // path.
  gGameDirectory = (directory / "missing").string();
  EXPECT_FATAL_STOP(CreateNextTurnMarker(), testing::Eq("Error: unable to open '" + gGameDirectory +
                                                        "/nextturn.hst' for writing: No such file or directory\n"));
}

TEST_F(RunStepsTest, LogThatCannotBeWrittenIsWarnedAboutAtTheEnd) {
  TempDirectory scratch;
  ASSERT_TRUE(scratch.Made());
  gGameDirectory = scratch.string();
  // The plan makes writes to zenomap.log fail as on a full disk. The console still gets the
  // message, and the loss is reported when EndRun closes the log.
  ASSERT_TRUE(SetFaultPlan("full:zenomap.log"));
  const std::string out = Capture([this] {
    FILE* log = OpenLogFile(options);
    PrintInfo("a message the log cannot hold");
    EndRun(log);
  });
  // The plan applies to the whole process, so it is taken back before the checks and the next
  // test.
  SetFaultPlan(nullptr);
  EXPECT_EQ(out, "a message the log cannot hold\nWarning: Can't write file '" + gGameDirectory +
                     "/zenomap.log'; the log of this run is incomplete.\n");
  // EndRun must also detach the log stream, or later messages would go to a stream that is closed.
  EXPECT_EQ(GetLogStream(), nullptr);
}

TEST_F(RunStepsTest, LogReplacesALinkInsteadOfWritingThroughIt) {
  TempDirectory scratch;
  ASSERT_TRUE(scratch.Made());
  const std::filesystem::path& directory = scratch.path();
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the link to it is made.
  std::ofstream(directory / "elsewhere") << "not the log's";
  std::filesystem::create_symlink(directory / "elsewhere", directory / "zenomap.log");
  gGameDirectory = scratch.string();
  EXPECT_EQ(Capture([this] {
              FILE* log = OpenLogFile(options);
              PrintInfo("logged");
              EndRun(log);
            }),
            "logged\n");
  EXPECT_FALSE(std::filesystem::is_symlink(directory / "zenomap.log"));
  std::ifstream log(directory / "zenomap.log"), elsewhere(directory / "elsewhere");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), {}), "logged\n");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(elsewhere), {}), "not the log's");
}

TEST_F(RunStepsTest, WrittenLogEndsTheRunQuietly) {
  TempDirectory scratch;
  ASSERT_TRUE(scratch.Made());
  const std::filesystem::path& directory = scratch.path();
  gGameDirectory = scratch.string();
  EXPECT_EQ(Capture([this] {
              FILE* log = OpenLogFile(options);
              PrintWarning("kept");
              EndRun(log);
            }),
            "Warning: kept\n");
  // The warning reaches console and log with the same prefix, and EndRun adds nothing to either
  // when the log was written whole.
  std::ifstream log(directory / "zenomap.log");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), {}), "Warning: kept\n");
}

}  // namespace

}  // namespace zenomap
