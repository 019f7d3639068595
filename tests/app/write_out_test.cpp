// The write-out: the game header's players and passwords, and the game
// files with their fatal messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/game_setup.h"
#include "app/write_out.h"
#include "core/files.h"
#include "core/messages.h"
#include "gamedata/datastore.h"
#include "gamedata/gameheader.h"
#include "gamedata/hostconfig.h"
#include "gamedata/minefields.h"
#include "gamedata/planets.h"
#include "gamedata/ships.h"
#include "gamedata/starbases.h"
#include "gamedata/starmap.h"
#include "settings/generator_settings.h"
#include "settings/zconfig.h"
#include "support/data_store.h"
#include "support/file_bytes.h"
#include "support/full_disk.h"
#include "universe/construction.h"

namespace zenomap {

namespace {

class WriteOutTest : public DataStoreTest {
 protected:
  void SetUp() override {
    DataStoreTest::SetUp();
    SetAllDefaults(GetHostConfig());
  }
  // Every table a construction leaves behind, with one planet in use.
  static void CreateTables() {
    SetStarMapX(1, 2000);
    SetStarMapY(1, 2000);
    InitPlanets();
    ClearShips();
    ClearStarbases();
    ClearMinefields();
    InitGameHeader();
  }

  GeneratorSettings settings;
};

TEST_F(WriteOutTest, PlayersGetTheirFlagsAndPasswordsWithoutPrintingThem) {
  SetInitialPassword("HEADERPASS");
  CreateTables();
  settings.RaceIsPlaying[4] = false;
  settings.Password2 = "Secret";
  settings.Password4 = "Other";
  InitializePlayers(settings);
  EXPECT_EQ(Console(), "Initializing Players...\n");
  EXPECT_EQ(GetPlayerActive(1), 1u);
  EXPECT_EQ(GetPlayerActive(4), 0u);
  EXPECT_STREQ(GetPlayerPassword(1), "HEADERPASS");  // "none": the header's own
  EXPECT_STREQ(GetPlayerPassword(2), "Secret");
  EXPECT_EQ(GetPlayerPassword(4), nullptr);  // not active
  SetPlayerActive(4, 1);
  EXPECT_STREQ(GetPlayerPassword(4), "Other");
}

TEST_F(WriteOutTest, WritesEveryGameFile) {
  CreateTables();
  ASSERT_FALSE(Stops([] { WriteOut(kMinShipRecords); })) << Console();
  ASSERT_FALSE(Stops(CreateNextTurnMarker)) << Console();
  EXPECT_EQ(Console(), "Writing out...\n");
  const std::pair<const char*, uintmax_t> files[] = {
      {"pdata.hst", 42502},     {"ship.hst", 53502}, {"bdata.hst", 78004}, {"mines.hst", 6000},
      {"extmines.hst", 114000}, {"gen.hst", 288},    {"nextturn.hst", 0},
  };
  for (const auto& [name, size] : files) {
    std::filesystem::path path = directory_ + "/" + name;
    ASSERT_TRUE(std::filesystem::exists(path)) << name;
    EXPECT_EQ(std::filesystem::file_size(path), size) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(directory_ + "/auxdata.hst"));
}

TEST_F(WriteOutTest, AFailedWriteStopsTheRunWithItsMessage) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"pdata.hst", "Error: Cannot write planet file.\n"}, {"ship.hst", "Error: Cannot write ship file.\n"},
      {"bdata.hst", "Error: Cannot write base file.\n"},   {"mines.hst", "Error: Cannot write mines file.\n"},
      {"gen.hst", "Error: Cannot write GEN.HST file.\n"},
  };
  CreateTables();
  for (const Case& c : cases) {
    const std::string old = std::string("old ") + c.file;
    WriteFileBytes(directory_ + "/" + c.file, old);
    ClearConsole();
    {
      const FullDisk full(c.file);
      EXPECT_TRUE(Stops([] { WriteOut(kMinShipRecords); })) << c.file;
    }
    std::string text = Console();
    EXPECT_EQ(text.substr(text.size() - std::string(c.message).size()), c.message) << text;
    ExpectWholeFile(directory_, c.file, old);
  }
}

}  // namespace

}  // namespace zenomap
