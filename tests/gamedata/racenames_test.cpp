/*
 * Checks reading, changing and writing the race names in race.nm, a file of three blocks: eleven
 * long names, eleven short names, eleven adjectives. Reading looks in the game directory before
 * the root directory, while writing goes to the game directory. The names must be read or started
 * before they can be set or written. Blank padding is taken off on reading and put back on
 * writing, and the tests compare the file byte by byte to show it.
 */
#include <functional>
#include <string>
#include <vector>

#include "gamedata/racenames.h"
#include "global_files_fixture.h"
#include "run_stops.h"

namespace zenomap {

namespace {

using RaceNamesTest = GlobalFilesTest;

// A race.nm whose names say which player and group they belong to.
std::string SampleRaceFile() {
  // The fields are 30, 20 and 12 bytes wide, so the blocks start at 0, 330 and 550 and the file
  // has 682 bytes. Player p's long name starts at 30 * (p - 1).
  std::string bytes;
  for (int p = 1; p <= 11; ++p) bytes += Padded("Long name of race " + std::to_string(p), 30);
  for (int p = 1; p <= 11; ++p) bytes += Padded("Short " + std::to_string(p), 20);
  for (int p = 1; p <= 11; ++p) bytes += Padded("Adj" + std::to_string(p), 12);
  return bytes;
}

TEST_F(RaceNamesTest, ReadsEachGroupWithoutTrailingSpaces) {
  WriteFileBytes(RootPath("race.nm"), SampleRaceFile());
  ASSERT_TRUE(Succeeds(ReadRaceNames(*data)));
  EXPECT_STREQ(data->RaceNames.Of(1).Long, "Long name of race 1");
  EXPECT_STREQ(data->RaceNames.Of(11).Long, "Long name of race 11");
  EXPECT_STREQ(data->RaceNames.Of(7).Short, "Short 7");
  EXPECT_STREQ(data->RaceNames.Of(11).Adjective, "Adj11");
  EXPECT_STREQ(data->RaceNames.Of(3).Adjective, "Adj3");
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(RaceNamesTest, WriteRestoresTheFileByteForByte) {
  std::string bytes = SampleRaceFile();
  bytes.replace(0, 30, std::string(20, 'L') + std::string(10, ' '));  // 20 letters, 10 spaces
  // A short name using all 20 bytes has no space after it, so the reader has to find its end by
  // the field width.
  bytes.replace(330, 20, std::string(19, 'S') + "x");                 // short name 1 fills its field
  WriteFileBytes(RootPath("race.nm"), bytes);
  ASSERT_TRUE(Succeeds(ReadRaceNames(*data)));
  EXPECT_EQ(std::string(data->RaceNames.Of(1).Long), std::string(20, 'L'));
  ASSERT_TRUE(Succeeds(WriteRaceNames(data->RaceNames)));
  // The file was read from the root directory and is written to the game directory, so this is a
  // new file and not the old one left in place.
  EXPECT_EQ(ReadFileBytes(GamePath("race.nm")), bytes);
}

TEST_F(RaceNamesTest, BlankFieldReadsAsNoNameAndIsWrittenSo) {
  std::string bytes = SampleRaceFile();
  bytes.replace(0, 30, std::string(30, ' '));
  bytes.replace(550 + 12 * 10, 12, std::string(12, ' '));  // adjective of player 11
  WriteFileBytes(RootPath("race.nm"), bytes);
  ASSERT_TRUE(Succeeds(ReadRaceNames(*data)));
  EXPECT_STREQ(data->RaceNames.Of(1).Long, "NoName");
  EXPECT_STREQ(data->RaceNames.Of(11).Adjective, "NoName");
  ASSERT_TRUE(Succeeds(WriteRaceNames(data->RaceNames)));
  std::string written = ReadFileBytes(GamePath("race.nm"));
  // The replacement text becomes the name itself: a blank field comes back from a write as
  // "NoName" and not as spaces.
  EXPECT_EQ(written.substr(0, 30), Padded("NoName", 30));
  EXPECT_EQ(written.substr(670, 12), Padded("NoName", 12));
}

TEST_F(RaceNamesTest, NamesSetAfterStartLandAtTheirOffsets) {
  // Makes the table ready without a file; setting a name without this or a read stops the run.
  StartRaceNames(data->RaceNames);
  SetRaceLongName(data->RaceNames, 1, "The Quiet Lattice");
  SetRaceShortName(data->RaceNames, 1, "Lattice");
  SetRaceAdjective(data->RaceNames, 1, "Latticine");
  // Too long for the 30-byte field. The name is cut and not refused, and player 11 is the last of
  // its block, so an overrun would show in the first short name.
  SetRaceLongName(data->RaceNames, 11, "A long name that runs well past thirty characters");
  SetRaceAdjective(data->RaceNames, 11, "Overlongadjective");
  ASSERT_TRUE(Succeeds(WriteRaceNames(data->RaceNames)));
  std::string bytes = ReadFileBytes(GamePath("race.nm"));
  ASSERT_EQ(bytes.size(), 682u);
  EXPECT_EQ(bytes.substr(0, 30), "The Quiet Lattice             ");
  EXPECT_EQ(bytes.substr(300, 30), "A long name that runs well pas");
  // Players 2 to 10 were not set, which leaves 9 * 30 = 270 spaces before player 11's name. They
  // are written blank and not as "NoName".
  EXPECT_EQ(bytes.substr(30, 300), std::string(270, ' ') + "A long name that runs well pas");
  EXPECT_EQ(bytes.substr(330, 20), "Lattice             ");
  EXPECT_EQ(bytes.substr(350, 200), std::string(200, ' '));
  EXPECT_EQ(bytes.substr(550, 12), "Latticine   ");
  EXPECT_EQ(bytes.substr(670, 12), "Overlongadje");
  // The cut to 12 characters happens when the name is set, so the name in memory matches the one
  // in the file.
  EXPECT_STREQ(data->RaceNames.Of(11).Adjective, "Overlongadje");
}

TEST_F(RaceNamesTest, ShortFileIsRefusedAndKeepsThePreviousNames) {
  WriteFileBytes(RootPath("race.nm"), SampleRaceFile());
  ASSERT_TRUE(Succeeds(ReadRaceNames(*data)));
  // One byte less than the 682 needed. It lies in the game directory, so it is found before the
  // good file in the root.
  WriteFileBytes(GamePath("race.nm"), std::string(681, 'Z'));
  EXPECT_FALSE(Succeeds(ReadRaceNames(*data)));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file '" + GamePath("race.nm") + "'\n");
  // None of the Z bytes may have reached the names: a read that fails leaves the whole earlier set
  // in place.
  EXPECT_STREQ(data->RaceNames.Of(2).Short, "Short 2");
}

TEST_F(RaceNamesTest, LongerFileIsReadByItsFirst682Bytes) {
  WriteFileBytes(RootPath("race.nm"), SampleRaceFile() + std::string(18, 'Q'));
  ASSERT_TRUE(Succeeds(ReadRaceNames(*data)));
  EXPECT_STREQ(data->RaceNames.Of(11).Adjective, "Adj11");
}

TEST_F(RaceNamesTest, MissingFileIsRefusedWithoutMessage) {
  EXPECT_FALSE(Succeeds(ReadRaceNames(*data)));
  EXPECT_EQ(TakeConsole(), "");
  // With nothing read the name is empty, which differs from the "NoName" given for a blank field
  // in a file.
  EXPECT_STREQ(data->RaceNames.Of(1).Long, "");
}

TEST_F(RaceNamesTest, GameDirectoryWinsForReadingAndIsWhereTheWriteGoes) {
  WriteFileBytes(RootPath("race.nm"), SampleRaceFile());
  std::string game = SampleRaceFile();
  game.replace(0, 30, Padded("From the game", 30));
  WriteFileBytes(GamePath("race.nm"), game);
  ASSERT_TRUE(Succeeds(ReadRaceNames(*data)));
  EXPECT_STREQ(data->RaceNames.Of(1).Long, "From the game");
  SetRaceLongName(data->RaceNames, 1, "Changed");
  ASSERT_TRUE(Succeeds(WriteRaceNames(data->RaceNames)));
  EXPECT_EQ(ReadFileBytes(GamePath("race.nm")).substr(0, 30), Padded("Changed", 30));
  // Saving does not touch the root file, even though it has the same name; from then on the game's
  // own file is the one that is read.
  EXPECT_EQ(ReadFileBytes(RootPath("race.nm")), SampleRaceFile());
}

TEST_F(RaceNamesTest, WriteBeforeReadIsRefused) {
  EXPECT_FALSE(Succeeds(WriteRaceNames(data->RaceNames)));
  EXPECT_EQ(TakeConsole(), "Error: Cannot write race names file without first reading it.\n\n");
  // The refusal comes before the file is created.
  EXPECT_FALSE(std::filesystem::exists(GamePath("race.nm")));
}

TEST_F(RaceNamesTest, FreshGameDataHasNoNames) {
  WriteFileBytes(RootPath("race.nm"), SampleRaceFile());
  ASSERT_TRUE(Succeeds(ReadRaceNames(*data)));
  RestartStore();
  EXPECT_STREQ(data->RaceNames.Of(1).Long, "");
  // Names read before the restart do not count, so writing is refused as it is before a first
  // read.
  EXPECT_FALSE(Succeeds(WriteRaceNames(data->RaceNames)));
}

TEST_F(RaceNamesTest, WriteToFullDeviceFailsNamingTheFile) {
  // Without this the write would be refused for lack of names and would not get as far as the
  // disk.
  StartRaceNames(data->RaceNames);
  WriteFileBytes(GamePath("race.nm"), "old race names");
  {
    const FullDisk full("race.nm");
    EXPECT_FALSE(Succeeds(WriteRaceNames(data->RaceNames)));
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write to file '" + GamePath("race.nm") + "'\n");
  // A failed write must leave the earlier file whole, so this is checked once the full disk has
  // ended with the block above.
  ExpectWholeFile(game_, "race.nm", "old race names");
}

TEST_F(RaceNamesTest, BrokenPreconditionsStopTheRun) {
  // Each case breaks a single rule. The ones that set a name call StartRaceNames themselves, so
  // that the stop comes from the bad argument and not from a table that was not started.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"set before read", [&] { SetRaceLongName(data->RaceNames, 1, "x"); }},
      {"missing text",
       [&] {
         StartRaceNames(data->RaceNames);
         SetRaceShortName(data->RaceNames, 2, nullptr);
       }},
      {"player 0", [&] { (void)data->RaceNames.Of(0); }},
      {"player 12", [&] { (void)data->RaceNames.Of(12); }},
      {"player 12",
       [&] {
         StartRaceNames(data->RaceNames);
         SetRaceAdjective(data->RaceNames, 12, "x");
       }},
  };
  // The checks sit in racenames.cpp itself, also for Of with player 0 or 12, so the assertion
  // names that file and not this one.
  for (const auto& [what, call] : cases) EXPECT_STOP(call(), AssertionIn("racenames.cpp")) << what;
}

}  // namespace

}  // namespace zenomap
