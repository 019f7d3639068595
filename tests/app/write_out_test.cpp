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
#include "gamedata/game_data.h"
#include "settings/generator_settings.h"
#include "settings/zconfig.h"
#include "support/fatal_stop.h"
#include "support/file_bytes.h"
#include "support/full_disk.h"
#include "support/game_data.h"

namespace zenomap {

namespace {

// Fixture with the game data at its defaults and a GeneratorSettings that a test may change before
// InitializePlayers. WriteOut needs the tables of CreateTables first.
class WriteOutTest : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    SetAllDefaults(*data);
  }
  // Every table a construction leaves behind, with one planet in use and
  // the header holding the password.
  void CreateTables(const char* password = "NOPASSWORD") {
    data->StarMap.At(1) = {2000, 2000, 0};
    InitPlanets(*data);
    data->Ships.Clear();
    data->Starbases.Clear();
    data->Minefields.Clear();
    InitGameHeader(data->Header, password);
  }
  // The password player p's header entry holds, null when p is not active.
  std::string PasswordOf(uint16_t player) {
    // One byte more than the longest password, for the terminating null. Returning a std::string
    // copies the text before this buffer goes out of scope.
    char buffer[kPasswordLength + 1];
    const char* password = PlayerPasswordOf(data->Header, player, buffer);
    return password == nullptr ? "(not active)" : password;
  }

  GeneratorSettings settings;
};

TEST_F(WriteOutTest, PlayersGetTheirFlagsAndPasswordsWithoutPrintingThem) {
  CreateTables("HEADERPASS");
  // RaceIsPlaying is indexed by player number but PlayerActive from 0, so player 4 is
  // RaceIsPlaying[4] here and PlayerActive[3] below.
  settings.RaceIsPlaying[4] = false;
  settings.Password2 = "Secret";
  settings.Password4 = "Other";
  InitializePlayers(*data, settings);
  // The whole console text is compared, so a password printed anywhere in the step would fail this
  // line.
  EXPECT_EQ(Console(), "Initializing Players...\n");
  const GameHeaderRecord& header = data->Header.Record();
  EXPECT_EQ(header.PlayerActive[0], 1u);
  EXPECT_EQ(header.PlayerActive[3], 0u);
  EXPECT_EQ(PasswordOf(1), "HEADERPASS");  // "none": the header's own
  EXPECT_EQ(PasswordOf(2), "Secret");
  EXPECT_EQ(PasswordOf(4), "(not active)");
  // Turning the flag on by hand shows that the password of player 4 was stored although the player
  // was inactive; PasswordOf hid it because of the flag alone.
  data->Header.Record().PlayerActive[3] = 1;
  EXPECT_EQ(PasswordOf(4), "Other");
}

TEST_F(WriteOutTest, WritesEveryGameFile) {
  CreateTables();
  WriteOut(*data);
  CreateNextTurnMarker();
  EXPECT_EQ(Console(), "Writing out...\n");
  // Exact sizes catch a table that is written short or twice. The empty nextturn.hst comes from
  // CreateNextTurnMarker, the other files from WriteOut.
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
    // Recognizable old content lets the check after the stop tell that the failed write neither
    // cut nor replaced the file.
    WriteFileBytes(directory_ + "/" + c.file, old);
    {
      // The fault covers one file and ends with this block, before the old file is checked and the
      // next case begins. EndsWith leaves room for text printed ahead of the error, such as the
      // progress line.
      const FullDisk full(c.file);
      EXPECT_FATAL_STOP(WriteOut(*data), testing::EndsWith(c.message)) << c.file;
    }
    ExpectWholeFile(directory_, c.file, old);
  }
}

}  // namespace

}  // namespace zenomap
