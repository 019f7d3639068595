#include <string>
#include <utility>
#include <vector>

#include "gamedata/globaldata.h"
#include "gamedata/planetnames.h"
#include "gamedata/racenames.h"
#include "gamedata/specs.h"
#include "gamedata/starmap.h"
#include "global_files_fixture.h"

namespace {

class GlobalDataTest : public GlobalFilesTest {
 protected:
  // Every global file in the root directory, in read order.
  const std::vector<std::pair<const char*, std::size_t>> files_ = {
      {"beamspec.dat", 360}, {"torpspec.dat", 380}, {"race.nm", 682},   {"hullspec.dat", 6300},
      {"engspec.dat", 594},  {"truehull.dat", 440}, {"xyplan.dat", 3000}, {"planet.nm", 10000},
  };
  void WriteAllToRoot() {
    for (const auto& [name, size] : files_) WriteFileBytes(RootPath(name), std::string(size, 'r'));
  }
};

TEST_F(GlobalDataTest, LoadsEveryFileFromTheRootDirectory) {
  WriteAllToRoot();
  ASSERT_TRUE(LoadGlobalData());
  EXPECT_EQ(GetBeamKill(10), 0x7272);
  EXPECT_EQ(GetTorpDamage(10), 0x7272);
  EXPECT_EQ(std::string(GetRaceAdjective(11)), std::string(12, 'r'));
  EXPECT_EQ(GetHullCostMc(105), 0x7272);
  EXPECT_EQ(GetEngineFuelUse(9, 9), 0x72727272u);
  EXPECT_EQ(GetTrueHull(11, 20), 0x7272);
  EXPECT_EQ(GetStarMapY(500), 0x7272);
  EXPECT_EQ(std::string(GetStoredPlanetName(500)), std::string(20, 'r'));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(GlobalDataTest, GameDirectoryFilesWinOverTheRootDirectory) {
  WriteAllToRoot();
  WriteFileBytes(GamePath("hullspec.dat"), std::string(6300, 'g'));
  WriteFileBytes(GamePath("xyplan.dat"), std::string(3000, 'g'));
  ASSERT_TRUE(LoadGlobalData());
  EXPECT_EQ(GetHullCrew(1), 0x6767);
  EXPECT_EQ(GetStarMapX(1), 0x6767);
  EXPECT_EQ(GetBeamKill(1), 0x7272);
}

TEST_F(GlobalDataTest, AnyMissingFileFailsTheLoad) {
  for (const auto& [missing, size] : files_) {
    SCOPED_TRACE(missing);
    WriteAllToRoot();
    std::filesystem::remove(RootPath(missing));
    EXPECT_FALSE(LoadGlobalData());
    EXPECT_EQ(TakeConsole(), "Error: " + std::string(missing) + " is in neither the game directory '" +
                                 GameDirectory + "' nor the root directory '" + RootDirectory +
                                 "'\nError: Unable to read global game data\n");
  }
}

TEST_F(GlobalDataTest, ShortHullFileIsNamedBeforeTheLoadFails) {
  WriteAllToRoot();
  WriteFileBytes(RootPath("hullspec.dat"), std::string(104 * 60, 'r'));
  EXPECT_FALSE(LoadGlobalData());
  EXPECT_EQ(TakeConsole(),
            "Error: Can't read HULLSPEC.DAT file\nError: Unable to read global game data\n");
}

TEST_F(GlobalDataTest, StopsAtTheFirstFailureInReadOrder) {
  WriteAllToRoot();
  std::filesystem::remove(RootPath("race.nm"));
  WriteFileBytes(RootPath("hullspec.dat"), std::string(10, 'r'));  // would be reported if read
  EXPECT_FALSE(LoadGlobalData());
  EXPECT_EQ(TakeConsole(), "Error: race.nm is in neither the game directory '" + GameDirectory +
                               "' nor the root directory '" + RootDirectory +
                               "'\nError: Unable to read global game data\n");
  EXPECT_EQ(GetBeamKill(1), 0x7272);  // read before the failure
}

TEST_F(GlobalDataTest, EveryLoadReadsTheFilesAgain) {
  WriteAllToRoot();
  ASSERT_TRUE(LoadGlobalData());
  WriteFileBytes(GamePath("xyplan.dat"), std::string(3000, '\x01'));
  ASSERT_TRUE(LoadGlobalData());
  EXPECT_EQ(GetStarMapX(7), 0x0101);
}

}  // namespace
