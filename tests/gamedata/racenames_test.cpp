#include <functional>
#include <string>
#include <vector>

#include "gamedata/racenames.h"
#include "global_files_fixture.h"

namespace zenomap {

namespace {

using RaceNamesTest = GlobalFilesTest;

// A race.nm whose names say which player and group they belong to.
std::string SampleRaceFile() {
  std::string bytes;
  for (int p = 1; p <= 11; ++p) bytes += Padded("Long name of race " + std::to_string(p), 30);
  for (int p = 1; p <= 11; ++p) bytes += Padded("Short " + std::to_string(p), 20);
  for (int p = 1; p <= 11; ++p) bytes += Padded("Adj" + std::to_string(p), 12);
  return bytes;
}

TEST_F(RaceNamesTest, ReadsEachGroupWithoutTrailingSpaces) {
  WriteFileBytes(RootPath("race.nm"), SampleRaceFile());
  ASSERT_TRUE(ReadRaceNames());
  EXPECT_STREQ(GetRaceLongName(1), "Long name of race 1");
  EXPECT_STREQ(GetRaceLongName(11), "Long name of race 11");
  EXPECT_STREQ(GetRaceShortName(7), "Short 7");
  EXPECT_STREQ(GetRaceAdjective(11), "Adj11");
  char buffer[13];
  EXPECT_EQ(GetRaceAdjective(3, buffer), buffer);
  EXPECT_STREQ(buffer, "Adj3");
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(RaceNamesTest, WriteRestoresTheFileByteForByte) {
  std::string bytes = SampleRaceFile();
  bytes.replace(0, 30, std::string(20, 'L') + std::string(10, ' '));  // 20 letters, 10 spaces
  bytes.replace(330, 20, std::string(19, 'S') + "x");                 // short name 1 fills its field
  WriteFileBytes(RootPath("race.nm"), bytes);
  ASSERT_TRUE(ReadRaceNames());
  EXPECT_EQ(std::string(GetRaceLongName(1)), std::string(20, 'L'));
  ASSERT_TRUE(WriteRaceNames());
  EXPECT_EQ(ReadFileBytes(GamePath("race.nm")), bytes);
}

TEST_F(RaceNamesTest, BlankFieldReadsAsNoNameAndIsWrittenSo) {
  std::string bytes = SampleRaceFile();
  bytes.replace(0, 30, std::string(30, ' '));
  bytes.replace(550 + 12 * 10, 12, std::string(12, ' '));  // adjective of player 11
  WriteFileBytes(RootPath("race.nm"), bytes);
  ASSERT_TRUE(ReadRaceNames());
  EXPECT_STREQ(GetRaceLongName(1), "NoName");
  EXPECT_STREQ(GetRaceAdjective(11), "NoName");
  ASSERT_TRUE(WriteRaceNames());
  std::string written = ReadFileBytes(GamePath("race.nm"));
  EXPECT_EQ(written.substr(0, 30), Padded("NoName", 30));
  EXPECT_EQ(written.substr(670, 12), Padded("NoName", 12));
}

TEST_F(RaceNamesTest, NamesSetAfterStartLandAtTheirOffsets) {
  StartRaceNames();
  SetRaceLongName(1, "The Quiet Lattice");
  SetRaceShortName(1, "Lattice");
  SetRaceAdjective(1, "Latticine");
  SetRaceLongName(11, "A long name that runs well past thirty characters");
  SetRaceAdjective(11, "Overlongadjective");
  ASSERT_TRUE(WriteRaceNames());
  std::string bytes = ReadFileBytes(GamePath("race.nm"));
  ASSERT_EQ(bytes.size(), 682u);
  EXPECT_EQ(bytes.substr(0, 30), "The Quiet Lattice             ");
  EXPECT_EQ(bytes.substr(300, 30), "A long name that runs well pas");
  EXPECT_EQ(bytes.substr(30, 300), std::string(270, ' ') + "A long name that runs well pas");
  EXPECT_EQ(bytes.substr(330, 20), "Lattice             ");
  EXPECT_EQ(bytes.substr(350, 200), std::string(200, ' '));
  EXPECT_EQ(bytes.substr(550, 12), "Latticine   ");
  EXPECT_EQ(bytes.substr(670, 12), "Overlongadje");
  EXPECT_STREQ(GetRaceAdjective(11), "Overlongadje");
}

TEST_F(RaceNamesTest, ShortFileIsRefusedAndKeepsThePreviousNames) {
  WriteFileBytes(RootPath("race.nm"), SampleRaceFile());
  ASSERT_TRUE(ReadRaceNames());
  WriteFileBytes(GamePath("race.nm"), std::string(681, 'Z'));
  EXPECT_FALSE(ReadRaceNames());
  EXPECT_EQ(TakeConsole(), "Error: Can't read file '" + GamePath("race.nm") + "'\n");
  EXPECT_STREQ(GetRaceShortName(2), "Short 2");
}

TEST_F(RaceNamesTest, LongerFileIsReadByItsFirst682Bytes) {
  WriteFileBytes(RootPath("race.nm"), SampleRaceFile() + std::string(18, 'Q'));
  ASSERT_TRUE(ReadRaceNames());
  EXPECT_STREQ(GetRaceAdjective(11), "Adj11");
}

TEST_F(RaceNamesTest, MissingFileIsRefusedWithoutMessage) {
  EXPECT_FALSE(ReadRaceNames());
  EXPECT_EQ(TakeConsole(), "");
  EXPECT_STREQ(GetRaceLongName(1), "");
}

TEST_F(RaceNamesTest, GameDirectoryWinsForReadingAndIsWhereTheWriteGoes) {
  WriteFileBytes(RootPath("race.nm"), SampleRaceFile());
  std::string game = SampleRaceFile();
  game.replace(0, 30, Padded("From the game", 30));
  WriteFileBytes(GamePath("race.nm"), game);
  ASSERT_TRUE(ReadRaceNames());
  EXPECT_STREQ(GetRaceLongName(1), "From the game");
  SetRaceLongName(1, "Changed");
  ASSERT_TRUE(WriteRaceNames());
  EXPECT_EQ(ReadFileBytes(GamePath("race.nm")).substr(0, 30), Padded("Changed", 30));
  EXPECT_EQ(ReadFileBytes(RootPath("race.nm")), SampleRaceFile());
}

TEST_F(RaceNamesTest, WriteBeforeReadIsRefused) {
  EXPECT_FALSE(WriteRaceNames());
  EXPECT_EQ(TakeConsole(), "Error: Cannot write race names file without first reading it.\n\n");
  EXPECT_FALSE(std::filesystem::exists(GamePath("race.nm")));
}

TEST_F(RaceNamesTest, ReleaseEmptiesTheTable) {
  WriteFileBytes(RootPath("race.nm"), SampleRaceFile());
  ASSERT_TRUE(ReadRaceNames());
  RestartStore();
  EXPECT_STREQ(GetRaceLongName(1), "");
  EXPECT_FALSE(WriteRaceNames());
}

TEST_F(RaceNamesTest, WriteToFullDeviceFailsNamingTheFile) {
  StartRaceNames();
  WriteFileBytes(GamePath("race.nm"), "old race names");
  {
    const FullDisk full("race.nm");
    EXPECT_FALSE(WriteRaceNames());
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write to file '" + GamePath("race.nm") + "'\n");
  ExpectWholeFile(game_, "race.nm", "old race names");
}

TEST_F(RaceNamesTest, BrokenPreconditionsStopTheRun) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"set before read", [] { SetRaceLongName(1, "x"); }},
      {"missing text",
       [] {
         StartRaceNames();
         SetRaceShortName(2, nullptr);
       }},
      {"player 0", [] { GetRaceAdjective(0); }},
      {"player 12",
       [] {
         StartRaceNames();
         SetRaceAdjective(12, "x");
       }},
  };
  for (const auto& [what, call] : cases) {
    EXPECT_THROW(call(), FatalStop) << what;
    EXPECT_NE(TakeConsole().find("Assertion failed!"), std::string::npos) << what;
  }
}

}  // namespace

}  // namespace zenomap
