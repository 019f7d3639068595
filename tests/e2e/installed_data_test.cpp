// The program of the build tree run without a RootDirectory: the files its
// game and the current directory lack come from the build's data, the log
// says so, and the game is the one an explicit RootDirectory gives. Given as
// an argument, a root directory is the last place looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "process_runner.h"
#include "support/file_bytes.h"

namespace zenomap {

namespace {

namespace fs = std::filesystem;

const std::string kDataDir = ZENOMAP_DATA_DIR;

class InstalledDataRun : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(base_.path().empty());
    fs::create_directory(Path("cwd"));
  }
  std::string Path(const std::string& name) const { return base_.string() + "/" + name; }
  // A game directory holding only the example settings.
  std::string MakeGame(const std::string& name) const {
    fs::create_directory(Path(name));
    fs::copy_file(std::string(ZENOMAP_SOURCE_DIR) + "/examples/zenomap.src", Path(name) + "/zenomap.src");
    return Path(name);
  }
  ProcessResult Run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {ZENOMAP_EXE, "-s", "42"});
    return RunProcess(arguments, Path("cwd"));
  }

  TemporaryDirectory base_;
};

TEST_F(InstalledDataRun, WithoutRootDirectoryTheBuildDataIsReadAndNamed) {
  const std::string game = MakeGame("game");
  const ProcessResult run = Run({game});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const std::string note = "read from the installed data directory '" + kDataDir + "'";
  EXPECT_NE(ReadFileBytes(game + "/zenomap.log").find(note), std::string::npos);
  EXPECT_NE(run.out.find(note), std::string::npos) << run.out;

  const std::string given = MakeGame("given");
  ASSERT_EQ(Run({given, kDataDir}).status, 0);
  for (const char* name : {"pdata.hst", "ship.hst", "bdata.hst", "gen.hst", "xyplan.dat"})
    EXPECT_EQ(ReadFileBytes(game + "/" + name), ReadFileBytes(given + "/" + name)) << name;
  EXPECT_EQ(ReadFileBytes(given + "/zenomap.log").find("installed data directory"), std::string::npos);
}

TEST_F(InstalledDataRun, AGivenRootDirectoryIsTheLastPlaceLookedAt) {
  const std::string game = MakeGame("game");
  const ProcessResult run = Run({game, "."});
  EXPECT_EQ(run.status, 255);
  EXPECT_NE(
      run.out.find("Error: beamspec.dat is in neither the game directory '" + game + "' nor the root directory '.'\n"),
      std::string::npos)
      << run.out;
}

}  // namespace

}  // namespace zenomap
