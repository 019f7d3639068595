#include <string>
#include <vector>

#include "gamedata/gameheader.h"
#include "gamedata/global_files_fixture.h"
#include "gamedata/hostconfig.h"
#include "gamedata/minefields.h"
#include "gamedata/planets.h"
#include "gamedata/ships.h"
#include "gamedata/starbases.h"
#include "gamedata/starmap.h"
#include "hostfiles/auxdata.h"
#include "hostfiles/gamefiles.h"

namespace zenomap {

namespace {

// Before the first turn auxdata.hst is not written.
const std::vector<std::string> kGameFiles = {"pdata.hst",    "ship.hst", "bdata.hst", "mines.hst",
                                             "extmines.hst", "gen.hst",  "cloakc.hst"};

class GameFilesTest : public GlobalFilesTest {
 protected:
  void TearDown() override {
    SetHostConfigReader(nullptr);
    GlobalFilesTest::TearDown();
  }

  // A small game before its first turn: two planets, one with a base, one
  // ship, one minefield, player 3 active.
  void BuildGame() {
    GetHostConfig().NumShips = 500;
    GetHostConfig().NumMinefields = 500;
    SetStarMapX(7, 1500);
    SetStarMapY(7, 1600);
    SetStarMapX(8, 2500);
    SetStarMapY(8, 2400);
    InitPlanets();
    SetPlanetOwner(7, 3);
    SetPlanetMines(8, 42);
    ClearShips();
    ASSERT_EQ(CreateShip(3), 1);
    ClearStarbases();
    CreateStarbase(7);
    ClearMinefields();
    ASSERT_EQ(CreateMinefield(1500, 1600, 3, 400, false), 1);
    InitAuxData();
    InitGameHeader();
    SetPlayerActive(3, 1);
  }

  // Writes the game, then reads it back into fresh tables.
  void WriteAndReadBack() {
    BuildGame();
    ASSERT_TRUE(WriteGameData());
    RestartStore();
    GetHostConfig().NumShips = 500;
    ASSERT_TRUE(ReadGameData());
  }
};

TEST_F(GameFilesTest, GameWrittenReadAndWrittenAgainGivesTheSameFiles) {
  WriteAndReadBack();
  EXPECT_EQ(GetPlanetOwner(7), 3u);
  EXPECT_EQ(GetPlanetMines(8), 42);
  EXPECT_TRUE(ShipExists(1));
  EXPECT_TRUE(MinefieldExists(1));
  EXPECT_EQ(GetPlayerActive(3), 1u);
  std::string first = base_ + "/first";
  std::filesystem::rename(game_, first);
  std::filesystem::create_directory(game_);
  ASSERT_TRUE(WriteGameData());
  for (const std::string& name : kGameFiles) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(std::filesystem::exists(first + "/" + name));
    EXPECT_EQ(ReadFileBytes(GamePath(name.c_str())), ReadFileBytes(first + "/" + name));
  }
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(GameFilesTest, CountAndTrailerWordsOfTheReadAreWrittenBack) {
  BuildGame();
  ASSERT_TRUE(WriteGameData());
  auto patch = [&](const char* name, std::size_t offset, const std::string& bytes) {
    std::string content = ReadFileBytes(GamePath(name));
    content.replace(offset, bytes.size(), bytes);
    WriteFileBytes(GamePath(name), content);
  };
  patch("pdata.hst", 0, Le16(321));
  patch("ship.hst", 0, Le16(654));
  patch("bdata.hst", 0, Le16(987));
  patch("bdata.hst", 78002, Le16(0xBEEF));
  RestartStore();
  ASSERT_TRUE(ReadGameData());
  ASSERT_TRUE(WriteGameData());
  EXPECT_EQ(ReadFileBytes(GamePath("pdata.hst")).substr(0, 2), Le16(321));
  EXPECT_EQ(ReadFileBytes(GamePath("ship.hst")).substr(0, 2), Le16(654));
  std::string bases = ReadFileBytes(GamePath("bdata.hst"));
  EXPECT_EQ(bases.substr(0, 2), Le16(987));
  EXPECT_EQ(bases.substr(78002), Le16(0xBEEF));
}

TEST_F(GameFilesTest, MissingFileFailsTheRead) {
  for (const char* missing : {"pdata.hst", "ship.hst", "bdata.hst", "gen.hst"}) {
    SCOPED_TRACE(missing);
    BuildGame();
    ASSERT_TRUE(WriteGameData());
    std::filesystem::remove(GamePath(missing));
    RestartStore();
    TakeConsole();
    EXPECT_FALSE(ReadGameData());
    std::string console = TakeConsole();
    EXPECT_EQ(console.substr(console.size() > 38 ? console.size() - 38 : 0), "Error: Unable to read game data files\n");
    RestartStore();
  }
}

bool failingReaderCalled = false;
bool FailingHostConfigReader() {
  failingReaderCalled = true;
  return false;
}

TEST_F(GameFilesTest, HostConfigurationStepComesFirstAndCanFailTheRead) {
  BuildGame();
  ASSERT_TRUE(WriteGameData());
  RestartStore();
  SetHostConfigReader(FailingHostConfigReader);
  EXPECT_FALSE(ReadGameData());
  EXPECT_TRUE(failingReaderCalled);
  EXPECT_EQ(TakeConsole(), "Error: Unable to read game data files\n");
  EXPECT_FALSE(PlanetExists(7));  // nothing read after the failed step
}

TEST_F(GameFilesTest, FailedWriteStopsTheWriteAndIsReported) {
  BuildGame();
  WriteFileBytes(GamePath("bdata.hst"), "old starbases");
  {
    const FullDisk full("bdata.hst");
    EXPECT_FALSE(WriteGameData());
  }
  ExpectWholeFile(game_, "bdata.hst", "old starbases");
  std::string console = TakeConsole();
  EXPECT_EQ(console.rfind("Error: Can't write to file '", 0), 0u) << console;
  EXPECT_NE(console.find("bdata.hst'\nError: Unable to successfully write game data files\n"), std::string::npos)
      << console;
  EXPECT_TRUE(std::filesystem::exists(GamePath("ship.hst")));
  EXPECT_FALSE(std::filesystem::exists(GamePath("mines.hst")));
}

}  // namespace

}  // namespace zenomap
