// zenoview run without a RootDirectory on a game whose directory and the
// current one hold no component or name files: the races' and homeworlds'
// names come from the installed data (the build's data/ for the program of
// a build), as zenomap finds them, and standard error says so. Given as an
// argument, a root directory is the last place looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/process_runner.h"
#include "e2e/small_universe.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

TEST(ZenoviewInstalledData, WithoutRootDirectoryTheNamesComeFromTheDataDirectory) {
  TempDirectory base;
  ASSERT_TRUE(base.Made());
  const std::string cwd = base.string() + "/cwd", game = base.string() + "/game";
  fs::create_directories(cwd);
  fs::create_directories(game);
  fs::copy_file(std::string(ZENOMAP_SOURCE_DIR) + "/examples/zenomap.src", game + "/zenomap.src");
  const ProcessResult made = RunProcess({ZENOMAP_EXE, "-l", "-s", "42", game, ZENOMAP_DATA_DIR}, cwd);
  ASSERT_EQ(made.status, 0) << made.out;
  ASSERT_FALSE(fs::exists(game + "/race.nm"));

  const auto fairness = [&](std::vector<std::string> directories) {
    directories.insert(directories.begin(), {ZENOVIEW_EXE, "--fairness"});
    return RunProcess(directories, cwd);
  };
  const ProcessResult installed = fairness({game});
  const ProcessResult given = fairness({game, ZENOMAP_DATA_DIR});
  const ProcessResult dot = fairness({game, "."});
  for (const ProcessResult* run : {&installed, &given, &dot}) ASSERT_EQ(run->status, 0) << run->err;

  EXPECT_EQ(installed.out, given.out);
  EXPECT_EQ(installed.out.find("Player "), std::string::npos) << installed.out;
  EXPECT_EQ(small_universe::CountLine(
                installed.err,
                "Data files missing from the game and root directories are read from the installed data directory '" +
                    std::string(ZENOMAP_DATA_DIR) + "'"),
            1u)
      << installed.err;
  EXPECT_EQ(given.err.find("installed data directory"), std::string::npos) << given.err;
  // "." as the root argument: no names anywhere, the races go by number.
  EXPECT_NE(dot.out.find("Player 1"), std::string::npos) << dot.out;
  EXPECT_EQ(dot.err.find("installed data directory"), std::string::npos) << dot.err;
}

}  // namespace

}  // namespace zenomap
