// A first run where the game directory has no settings file: after the
// reader's error comes where the example settings are and the command that
// copies them; that command, run as shown, makes the next run work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process_runner.h"
#include "small_universe.h"
#include "support/file_bytes.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

const std::string kExamples = std::string(ZENOMAP_SOURCE_DIR) + "/examples";

struct HintCase {
  const char* what;
  std::vector<std::string> options;  // after zenomap -l
  std::string game;                  // the GameDirectory argument; "" for none
  std::string error;                 // the reader's error line
  std::string hint;                  // the line after it
};

TEST(FirstRunHint, MissingSettingsAreFollowedByTheCopyCommand) {
  const HintCase cases[] = {
      {"empty current directory",
       {},
       "",
       "Error: unable to open './ZENOMAP.SRC' for reading",
       "The example settings are in " + kExamples + ": cp " + kExamples + "/zenomap.src ./"},
      {"game directory with a space",
       {},
       "game x",
       "Error: unable to open 'game x/ZENOMAP.SRC' for reading",
       "The example settings are in " + kExamples + ": cp " + kExamples + "/zenomap.src 'game x/'"},
      {"settings named by -f",
       {"-f", "g1.src"},
       "game x",
       "Error: unable to open 'game x/G1.SRC' for reading",
       "The example settings are in " + kExamples + ": cp " + kExamples + "/zenomap.src 'game x/g1.src'"},
  };
  for (const HintCase& c : cases) {
    TempDirectory base;
    ASSERT_TRUE(base.Made());
    fs::create_directory(base.path() / "game x");
    std::vector<std::string> arguments = {ZENOMAP_EXE, "-l", "-s", "42"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    if (!c.game.empty()) arguments.push_back(c.game);
    const ProcessResult run = RunProcess(arguments, base.string());
    EXPECT_EQ(run.status, 255) << c.what;
    const std::vector<std::string> lines = small_universe::Lines(run.out);
    ASSERT_GE(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines[lines.size() - 2], c.error) << c.what;
    EXPECT_EQ(lines.back(), c.hint) << c.what;

    // The command as printed makes the directory one that runs.
    const std::string command = c.hint.substr(c.hint.find(": cp ") + 2);
    ASSERT_EQ(RunProcess({"/bin/sh", "-c", command}, base.string()).status, 0) << command;
    if (c.game.empty()) arguments.push_back(".");
    arguments.push_back(ZENOMAP_DATA_DIR);
    const ProcessResult second = RunProcess(arguments, base.string());
    EXPECT_EQ(second.status, 0) << c.what << "\n" << second.out;
  }
}

// A settings file that is there but refused gets no hint: the examples are
// not the way out of a typo.
TEST(FirstRunHint, PresentSettingsGetNoHint) {
  TempDirectory base;
  ASSERT_TRUE(base.Made());
  std::ofstream(base.path() / "zenomap.src") << "%ZENOMAP\nHomeworldsRadius = lots\n";
  const ProcessResult run = RunProcess({ZENOMAP_EXE, "-l", ".", ZENOMAP_DATA_DIR}, base.string());
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(small_universe::Lines(run.out).back(), "Error: Config file cannot be processed.") << run.out;
  EXPECT_EQ(run.out.find("example settings"), std::string::npos) << run.out;
}

}  // namespace

}  // namespace zenomap
