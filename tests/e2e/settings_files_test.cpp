// Whole runs that show how zconfig.src and zenomap.src reach the generator:
// the seed option forms, a host option out of range, and the order in which
// the two files set the options they share.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/files.h"
#include "gamedata/game_data.h"
#include "process_runner.h"
#include "support/game_data.h"

namespace zenomap {

namespace {

class SettingsFilesRun : public testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) const { std::ofstream(game_.path() / name) << text; }
  ProcessResult Run(std::vector<std::string> options) const {
    options.insert(options.begin(), ZENOMAP_EXE);
    options.push_back(game_.string());
    options.push_back(ZENOMAP_DATA_DIR);
    return RunProcess(options, game_.string());
  }
  // The smallest and largest X and Y of the planets on the written map.
  std::vector<int> MapBounds() const {
    GameData data;
    gGameDirectory = gRootDirectory = game_.string();
    EXPECT_TRUE(Succeeds(ReadStarMap(data)));
    std::vector<int> bounds = {65535, 65535, 0, 0};
    for (const StarMapEntry& position : data.StarMap.Records()) {
      int x = position.X, y = position.Y;
      if (x == 0 && y == 0) continue;
      bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x), std::max(bounds[3], y)};
    }
    gGameDirectory = gRootDirectory = ".";
    return bounds;
  }
  TemporaryDirectory game_;
};

TEST_F(SettingsFilesRun, SeedJoinedOrSeparateIsTheSame) {
  Write("zenomap.src", "%ZENOMAP\n");
  const ProcessResult joined = Run({"-r", "-s42"});
  const ProcessResult separate = Run({"-r", "-s", "42"});
  ASSERT_EQ(joined.status, 0) << joined.out;
  ASSERT_EQ(separate.status, 0) << separate.out;
  EXPECT_NE(joined.out.find("\nRandom seed is 42\n"), std::string::npos);
  EXPECT_EQ(joined.out, separate.out);
}

TEST_F(SettingsFilesRun, HostShipCountOutOfRangeStops) {
  Write("zenomap.src", "%ZENOMAP\n");
  Write("zconfig.src", "NumShips = 50\n");
  const ProcessResult run = Run({"-s", "1"});
  EXPECT_EQ(run.status, 255);
  EXPECT_NE(run.out.find("Error: zconfig.src: value 50 outside allowed range [100, 999] in assignment to 'NumShips'"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("Random seed"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(game_.path() / "pdata.hst"));
}

TEST_F(SettingsFilesRun, HostRectangleReachesTheMapAndZenomapOverridesIt) {
  Write("zconfig.src", "%zorax\nWraparoundRectangle = 1200,1200,3000,3000\n");
  Write("zenomap.src", "%ZENOMAP\n");
  ProcessResult run = Run({"-s", "7"});
  ASSERT_EQ(run.status, 0) << run.out;
  // A key the host configuration set is not reported as missing.
  EXPECT_EQ(run.out.find("\nWraparoundRectangle = "), std::string::npos) << run.out;
  std::vector<int> bounds = MapBounds();
  EXPECT_GT(bounds[0], 1200);
  EXPECT_GT(bounds[1], 1200);

  Write("zenomap.src", "%ZENOMAP\nWraparoundRectangle = 1000,1000,2800,2800\n");
  run = Run({"-s", "7"});
  ASSERT_EQ(run.status, 0) << run.out;
  bounds = MapBounds();
  EXPECT_LT(bounds[0], 1200);
  EXPECT_LT(bounds[2], 2800);
  EXPECT_LT(bounds[3], 2800);
}

// The universe is built for the settings file's value while the host would
// run the game with its own: the run says so, on the console and in the log.
TEST_F(SettingsFilesRun, SharedOptionSetDifferentlyInBothFilesIsWarnedAbout) {
  Write("zconfig.src", "%zorax\nAllowWraparoundMap = No\n");
  Write("zenomap.src", "%ZENOMAP\nAllowWraparoundMap = Yes\n");
  const ProcessResult run = Run({"-s", "7"});
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string warning =
      "Warning: AllowWraparoundMap is Yes in zenomap.src but No in zconfig.src; the universe is built with Yes.\n"
      "Warning: Set the same value in both files, or leave it out of zenomap.src.\n";
  EXPECT_NE(run.out.find(warning), std::string::npos) << run.out;
  std::ifstream log(game_.path() / "zenomap.log");
  const std::string logged((std::istreambuf_iterator<char>(log)), {});
  EXPECT_NE(logged.find(warning), std::string::npos) << logged;
}

// The shipped examples agree with each other: together they run without a
// single warning.
TEST_F(SettingsFilesRun, ExampleFilesTogetherGiveNoWarning) {
  for (const char* name : {"zenomap.src", "zconfig.src"})
    std::filesystem::copy_file(std::string(ZENOMAP_SOURCE_DIR) + "/examples/" + name, game_.path() / name);
  const ProcessResult run = Run({"-s", "42"});
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.find("Warning"), std::string::npos) << run.out;
}

}  // namespace

}  // namespace zenomap
