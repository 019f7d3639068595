/*
 * Checks how auxdata.hst and cloakc.hst are read into the auxiliary state of a game and written
 * back. Small builders put together the expected bytes: version 4 as blocks with an id and a
 * length, version 3 as a fixed sequence without headers. The fixture owns the game state that
 * reads fill and writes save. Many tests delete the file between the two, so whatever is there
 * afterwards came from the write. A state not loaded by a successful read must leave no
 * auxdata.hst behind.
 */
#include "hostfiles/auxdata.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include <memory>

#include "gamedata/assertion_text.h"
#include "gamedata/table_file_fixture.h"
#include "hostfiles/gamefiles.h"
#include "hostfiles/hostio.h"

namespace zenomap {

namespace {

// Sixteen recognisable characters, so a lost or shifted block shows up when whole files are
// compared.
const std::string kCarried = "carried-block-16";

// The 38-byte start of auxdata.hst: version, turn record, carried block.
std::string FileStart(int major, int minor, const std::string& turn = std::string(20, '\0')) {
  // The braces make a string of two characters; parentheses would mean a count and a fill
  // character. The lengths are 2 + 20 + 16 = 38.
  return std::string{static_cast<char>(major), static_cast<char>(minor)} + turn + kCarried;
}

// Id and length take two bytes each, so the data must stay below 65536 bytes; the largest block
// here is the queue with 13000.
std::string Block(uint16_t id, const std::string& data) {
  return Le16(id) + Le16(static_cast<uint32_t>(data.size())) + data;
}

// One entry is 26 bytes: base, six order words, match word and owner at two bytes each, four bytes
// of points and four of filler. The order words count up from the base, so base 17 has 23 in its
// last one.
std::string QueueEntry(uint16_t base, uint16_t match, uint16_t owner, uint32_t points) {
  std::string entry = Le16(base);
  for (uint16_t i = 1; i <= 6; ++i) entry += Le16(base + i);
  return entry + Le16(match) + Le16(owner) + Le32(points) + "wxyz";
}

std::string Words(int count, uint32_t (*value)(int)) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += Le16(value(i));
  return bytes;
}

// The values wrap at 256, but neighbouring bytes still differ, so a shift by one place is noticed.
std::string PlanetBytes() {
  std::string bytes;
  for (int i = 0; i < 501; ++i) bytes += static_cast<char>(i * 3);
  return bytes;
}

// Row times 16 plus column: row 2, column 5 holds 37. The 169 words take 338 bytes.
std::string Relations() {
  return Words(169, [](int i) { return static_cast<uint32_t>((i / 13) * 16 + i % 13); });
}

// The last value is 1200000, too large for 16 bits, so a level cut to one word would be noticed.
std::string Activity() {
  std::string bytes;
  for (uint32_t i = 0; i < 13; ++i) bytes += Le32(i * 100000);
  return bytes;
}

// 500 queue entries: three orders, then empty places.
std::string Queue(uint16_t matchWord) {
  // Only the first order carries the given match word; the other two have 0, so both conversions
  // of version 3 can be tested.
  std::string bytes = QueueEntry(17, matchWord, 3, 123456) + QueueEntry(42, 0, 4, 7) + QueueEntry(99, 0, 5, 8);
  return bytes + std::string(497 * 26, '\0');
}

// The three arrays use different factors, so mixing them up changes the values.
uint32_t StatusWord(int i) { return static_cast<uint32_t>(i * 5); }
uint32_t ControlWord(int i) { return static_cast<uint32_t>(i); }
uint32_t FormerOwnerWord(int i) { return static_cast<uint32_t>(2 * i); }

// A version 4 file in the order the store writes it.
std::string Version4File(const std::string& turn = std::string(20, '\0')) {
  // Block 6 holds two arrays of 1000 words one after the other. Block 9 stands for an extension
  // that is kept as it is and written back after the known blocks.
  return FileStart(4, 1, turn) + Block(1, PlanetBytes()) + Block(2, Relations()) + Block(3, Words(1000, StatusWord)) +
         Block(4, Queue(0xFFFF)) + Block(5, Activity()) +
         Block(6, Words(1000, ControlWord) + Words(1000, FormerOwnerWord)) + Block(9, "0123456789");
}

std::string Version3File(uint16_t matchWord) {
  // Per-ship arrays have 501 words here instead of 1000, and the two arrays that share block 6 in
  // version 4 come last.
  return FileStart(3, 0) + PlanetBytes() + Relations() + Words(501, StatusWord) + Queue(matchWord) + Activity() +
         Words(501, ControlWord) + Words(501, FormerOwnerWord);
}

// Gives each test a version 4.0 game state and keeps ZORAX_VERSION unset around it, so neither the
// caller's environment nor another test decides the file version.
class AuxDataTest : public TableFileTest {
 protected:
  void SetUp() override {
    unsetenv("ZORAX_VERSION");
    TableFileTest::SetUp();
    data->Host.NumShips = 500;
  }
  void TearDown() override {
    TableFileTest::TearDown();
    unsetenv("ZORAX_VERSION");
  }
  // Takes an open stream instead of the file, which lets a test supply one that ends early.
  bool ReadCloakControlFromStream(FILE* stream) { return Succeeds(ReadCloakControlFrom(Aux(), data->Ships, stream)); }

  // A fresh game state, its version from ZORAX_VERSION as a program's is.
  void RestartGame() { game = std::make_unique<HostGame>(AuxVersionFromEnvironment()); }
  // The reference belongs to the current game and dangles after RestartGame, so tests call this
  // anew each time.
  AuxState& Aux() { return game->Aux; }
  bool Read() { return Succeeds(ReadAuxData(game->Aux, game->Turns)); }
  bool Write() { return Succeeds(WriteAuxData(game->Aux, game->Turns)); }
  bool AuxFileExists() const { return std::filesystem::exists(Path("auxdata.hst")); }

  // The version is given directly, so the environment plays no part until RestartGame is called.
  std::unique_ptr<HostGame> game = std::make_unique<HostGame>(AuxVersion{4, 0});
};

TEST_F(AuxDataTest, VersionComesFromTheEnvironment) {
  struct Case {
    const char* value;  // null = unset
    int major;
  };
  // Leading blanks, a plus sign and leading zeros are accepted, but anything after the number is
  // not: " 3" gives 3, while "3 " and "3x" fall back to 4. Numbers other than 3 and 4, and one too
  // large to hold, give 4 as well.
  for (Case c : {Case{nullptr, 4}, Case{"3", 3}, Case{"4", 4}, Case{"7", 4}, Case{"3x", 4}, Case{"", 4}, Case{" 3", 3},
                 Case{"+4", 4}, Case{"3 ", 4}, Case{"03", 3}, Case{"99999999999999999999", 4}}) {
    if (c.value != nullptr)
      setenv("ZORAX_VERSION", c.value, 1);
    else
      unsetenv("ZORAX_VERSION");
    EXPECT_EQ(AuxVersionFromEnvironment().Major, c.major) << (c.value ? c.value : "unset");
    EXPECT_EQ(AuxVersionFromEnvironment().Minor, 0);
    RestartGame();
    EXPECT_EQ(Aux().Version.Major, c.major) << "a new game takes the version it is made with";
  }
}

TEST_F(AuxDataTest, NewShipsAloneWriteNoAuxiliaryFile) {
  uint16_t id = CreateHostShip(*data, *game, 2);
  ASSERT_NE(id, 0);
  EXPECT_EQ(Aux().Version.Major, 4);
  // Creating a ship touches the auxiliary arrays but does not count as loading them, so the write
  // below succeeds without making a file.
  EXPECT_FALSE(Aux().Loaded);
  EXPECT_TRUE(Write());
  EXPECT_FALSE(AuxFileExists());
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(AuxDataTest, NewShipIsLockedWhenItsOwnersBitIsSet) {
  // Element 0 belongs to no ship; it holds one bit for each owner whose new ships start locked.
  // Bits 3 and 7 are set here.
  Aux().ShipFormerOwner[0] = (1 << 3) | (1 << 7);
  struct Case {
    uint32_t owner;
    uint16_t control;
  };
  // 32768 is the lock bit. Owner 35 is locked too, because its bit number is taken modulo 32: 35 -
  // 32 = 3.
  for (Case c : {Case{3, 32768}, Case{7, 32768}, Case{2, 0}, Case{35, 32768}, Case{4, 0}}) {
    // Emptying the table makes every pass reuse id 1, whose old words must be replaced.
    data->Ships.Clear();
    Aux().ShipControl[1] = 5;  // what an earlier ship left behind
    Aux().ShipFormerOwner[1] = 9;
    ASSERT_EQ(CreateHostShip(*data, *game, c.owner), 1);
    EXPECT_EQ(Aux().ShipControl[1], c.control) << c.owner;
    EXPECT_EQ(Aux().ShipFormerOwner[1], 0) << c.owner;
  }
  // Valid ids run from 1 to 999. Resetting id 0 would wipe the owner bits.
  EXPECT_FATAL_STOP(ResetShipAux(Aux(), data->Ships, 0), AssertionIn("auxdata.cpp"));
  EXPECT_FATAL_STOP(ResetShipAux(Aux(), data->Ships, 1000), AssertionIn("auxdata.cpp"));
}

TEST_F(AuxDataTest, Version4FileReadsAndWritesBackUnchanged) {
  const std::string file = Version4File();
  WriteFileBytes("auxdata.hst", file);
  ASSERT_TRUE(Read());
  EXPECT_TRUE(Aux().Loaded);
  EXPECT_FALSE(Aux().NewGame);
  EXPECT_EQ(Aux().Version.Major, 4);
  EXPECT_EQ(Aux().Version.Minor, 1);
  EXPECT_EQ(Aux().PlayerRelations[2][5], 2 * 16 + 5);
  EXPECT_EQ(Aux().ShipStatusWords[999], 999 * 5);
  EXPECT_EQ(Aux().ShipControl[400], 400);
  EXPECT_EQ(Aux().ShipFormerOwner[999], 1998);
  EXPECT_EQ(Aux().ActivityLevels[12], 1200000u);
  ASSERT_EQ(Aux().BuildQueueCount, 3);
  const BuildQueueEntry& entry = Aux().BuildQueue[0];
  EXPECT_EQ(entry.BaseId, 17);
  EXPECT_EQ(entry.Order[5], 23);
  EXPECT_EQ(entry.MatchWord, 0xFFFF);
  EXPECT_EQ(entry.Owner, 3u);
  EXPECT_EQ(entry.Points, 123456u);

  // Without this, the comparison below could pass on the file that was read.
  std::remove(Path("auxdata.hst").c_str());
  ASSERT_TRUE(Write());
  // The minor version, the carried block, the entries' filler and block 9 must all survive for the
  // bytes to match.
  EXPECT_EQ(ReadFileBytes("auxdata.hst"), file);
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(AuxDataTest, Version4BlocksOfOtherSizesAndOrder) {
  // Short blocks fill only their start, an empty block is skipped, an
  // unknown block before the known ones goes back after block 6, and a
  // block with more data than kept is passed over.
  std::string file = FileStart(4, 0) + Block(9, "0123456789") + Block(1, "\x07\x08\x09") + Block(12, "") +
                     Block(3, Le16(0x8001) + Le16(0x8002) + "\x01") + Block(5, Activity() + "more") +
                     Block(6, Words(1002, ControlWord) + Words(1002, FormerOwnerWord));
  WriteFileBytes("auxdata.hst", file);
  ASSERT_TRUE(Read());
  EXPECT_EQ(Aux().ShipStatusWords[1], 0x8002);
  // Block 3 is five bytes long: two words and half of a third. The odd byte must not become a
  // word.
  EXPECT_EQ(Aux().ShipStatusWords[2], 0);
  EXPECT_EQ(Aux().ShipControl[999], 999) << "the first array's words beyond 1000 are skipped";
  // The second array starts at the middle of the block, after 1002 words. Were it taken from word
  // 1000, this would be 1000 and the last element 1994.
  EXPECT_EQ(Aux().ShipFormerOwner[0], 0);
  EXPECT_EQ(Aux().ShipFormerOwner[999], 1998);
  EXPECT_EQ(Aux().BuildQueueCount, 0);

  std::remove(Path("auxdata.hst").c_str());
  ASSERT_TRUE(Write());
  std::string written = ReadFileBytes("auxdata.hst");
  // The six known blocks are written at full size, even those that were short or absent in the
  // file: six headers of 4 bytes, then the data.
  const long blocks = 6 * 4 + 501 + 338 + 2000 + 13000 + 52 + 4000;
  ASSERT_EQ(static_cast<long>(written.size()), 38 + blocks + 4 + 10);
  EXPECT_EQ(written.substr(38, 7), Le16(1) + Le16(501) + "\x07\x08\x09");
  // Block 9 comes last with its 4 + 10 bytes, and nothing is left of the empty block 12.
  EXPECT_EQ(written.substr(38 + blocks), Block(9, "0123456789"));
}

TEST_F(AuxDataTest, ReadingTwiceDoesNotDoubleTheExtensionBlocks) {
  WriteFileBytes("auxdata.hst", Version4File());
  ASSERT_TRUE(Read());
  // The second read must replace the kept blocks; adding to them would write block 9 twice and
  // make the file 14 bytes longer.
  ASSERT_TRUE(Read());
  std::remove(Path("auxdata.hst").c_str());
  ASSERT_TRUE(Write());
  EXPECT_EQ(ReadFileBytes("auxdata.hst"), Version4File());
}

TEST_F(AuxDataTest, Version3FileTurnsTheMatchWordRound) {
  WriteFileBytes("auxdata.hst", Version3File(5));
  ASSERT_TRUE(Read());
  EXPECT_EQ(Aux().Version.Major, 3);
  // Memory uses the version 4 form: the file's 5 becomes 0xFFFF and 0 stays 0. Writing turns
  // 0xFFFF into 1, so the file that comes back has 1 where 5 stood.
  EXPECT_EQ(Aux().BuildQueue[0].MatchWord, 0xFFFF);
  EXPECT_EQ(Aux().BuildQueue[1].MatchWord, 0);
  EXPECT_EQ(Aux().ShipStatusWords[500], 2500);
  // The file ends at ship 500; the rest of the array stays 0.
  EXPECT_EQ(Aux().ShipStatusWords[501], 0);
  EXPECT_EQ(Aux().ShipFormerOwner[500], 1000);

  std::remove(Path("auxdata.hst").c_str());
  ASSERT_TRUE(Write());
  std::string written = ReadFileBytes("auxdata.hst");
  // 38 + 501 + 338 + 1002 + 13000 + 52 + 2 * 1002 bytes.
  EXPECT_EQ(written.size(), 16935u);
  EXPECT_EQ(written, Version3File(1));
}

TEST_F(AuxDataTest, RefusedFiles) {
  struct Case {
    const char* name;
    std::string file;
    std::string console;
  };
  const std::string unable = "Error: Unable to read from file 'auxdata.hst'\n";
  // The last two bytes of the turn record are the turn number, 3 in the stale cases. A relations
  // block must have its exact size, so 336 bytes instead of 338 are refused, although other blocks
  // may be short. The torn header is built with an explicit length because a literal would end at
  // its zero byte.
  const Case cases[] = {
      {"version 5.0", FileStart(5, 0) + Block(1, "x"),
       "Error: Game data files are incompatible -- they are version 5.0.\n\n" + unable},
      {"stale turn", FileStart(4, 0, std::string(18, 's') + Le16(3)),
       "Error: AUXDATA.HST file is from turn 3. It is stale and must be deleted.\n\n" + unable},
      // Everything after the turn record is complete and valid: only the
      // turn refuses it.
      {"stale turn of a complete file", Version4File(std::string(18, 's') + Le16(3)),
       "Error: AUXDATA.HST file is from turn 3. It is stale and must be deleted.\n\n" + unable},
      {"one byte", "\x04", unable},
      {"torn start", FileStart(4, 0).substr(0, 30), unable},
      {"relations of the wrong size", FileStart(4, 0) + Block(2, std::string(336, '\0')), unable},
      {"block past the end", FileStart(4, 0) + Le16(1) + Le16(501) + "abc", unable},
      {"torn block header", FileStart(4, 0) + Block(1, "a") + std::string("\x01\x00", 2), unable},
      {"short version 3", FileStart(3, 0) + PlanetBytes(), unable},
  };
  for (const Case& c : cases) {
    // A fresh state for each case, so an earlier one cannot influence Loaded.
    RestartGame();
    WriteFileBytes("auxdata.hst", c.file);
    EXPECT_FALSE(Read()) << c.name;
    EXPECT_EQ(TakeConsole(), c.console) << c.name;
    EXPECT_FALSE(Aux().Loaded) << c.name;
    std::remove(Path("auxdata.hst").c_str());
    // Having nothing to write counts as success, not as an error.
    EXPECT_TRUE(Write()) << c.name;
    EXPECT_FALSE(AuxFileExists()) << c.name << ": a failed read is never written back";
  }
}

TEST_F(AuxDataTest, FailedSecondReadIsNotWrittenBack) {
  WriteFileBytes("auxdata.hst", Version4File());
  ASSERT_TRUE(Read());
  // The block promises 501 bytes and has three. The failure must also undo the Loaded of the first
  // read, or a mixture of both files could be written.
  WriteFileBytes("auxdata.hst", FileStart(4, 0) + Le16(1) + Le16(501) + "abc");
  EXPECT_FALSE(Read());
  TakeConsole();
  std::remove(Path("auxdata.hst").c_str());
  EXPECT_TRUE(Write());
  EXPECT_FALSE(AuxFileExists());
}

TEST_F(AuxDataTest, MatchingTurnRecordIsAccepted) {
  std::string turn = std::string(18, 't') + Le16(12);
  WriteFileBytes("nextturn.hst", turn);
  // The file stops after its 38-byte start; a version 4 file without blocks is valid.
  WriteFileBytes("auxdata.hst", FileStart(4, 0, turn));
  ASSERT_TRUE(Read());
  std::remove(Path("auxdata.hst").c_str());
  ASSERT_TRUE(Write());
  // The turn record follows the two version bytes.
  EXPECT_EQ(ReadFileBytes("auxdata.hst").substr(2, 20), turn) << "stamped with the reference turn";
}

// auxdata.hst, or a turn file read with it, that is there but cannot be
// opened (a FIFO) stops the read with the open's message alone, without
// "Unable to read from file" after it, and nothing is loaded to be written
// back.
TEST_F(AuxDataTest, AFileThatCannotBeOpenedStopsTheReadWithItsMessageAlone) {
  const std::string turn = std::string(18, 't') + Le16(12);
  for (const char* name : {"auxdata.hst", "nextturn.hst", "lastturn.hst"}) {
    SCOPED_TRACE(name);
    RestartGame();
    WriteFileBytes("nextturn.hst", turn);
    WriteFileBytes("lastturn.hst", std::string(18, 't'));
    WriteFileBytes("auxdata.hst", Version4File(turn));
    // mkfifo fails on a name that exists, so the regular file written above has to go first.
    std::filesystem::remove(Path(name));
    ASSERT_EQ(mkfifo(Path(name).c_str(), 0600), 0);
    const Status read = ReadAuxData(game->Aux, game->Turns);
    // Stopped is checked apart from the text, as callers use it to leave out their own summary
    // line.
    EXPECT_TRUE(read.Stopped());
    EXPECT_EQ(PrintedText(read),
              "Error: unable to open '" + Path(name) + "' for reading: it is a FIFO, not a regular file\n");
    EXPECT_FALSE(Aux().Loaded);
    // The next pass writes all three files again and must not find a FIFO under one of the names.
    std::filesystem::remove(Path(name));
  }
}

TEST_F(AuxDataTest, MissingFileOrNewGameWritesNothing) {
  // A missing file is no error: the read succeeds and marks the game as new.
  EXPECT_TRUE(Read());
  EXPECT_TRUE(Aux().NewGame);
  EXPECT_FALSE(Aux().Loaded);
  EXPECT_TRUE(Write());
  EXPECT_FALSE(AuxFileExists());

  WriteFileBytes("auxdata.hst", Version4File());
  ASSERT_TRUE(Read());
  // Starting afresh after a successful read must also drop the loaded mark, or the old game's file
  // would come back.
  InitAuxData(Aux());
  EXPECT_EQ(Aux().BuildQueueCount, 0);
  std::remove(Path("auxdata.hst").c_str());
  EXPECT_TRUE(Write());
  EXPECT_FALSE(AuxFileExists());
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(AuxDataTest, UnwritableFileFails) {
  WriteFileBytes("auxdata.hst", Version4File());
  ASSERT_TRUE(Read());
  {
    // The inner block limits the full disk to this one write; the file is examined after it has
    // ended.
    const FullDisk full("auxdata.hst");
    EXPECT_FALSE(Write());
  }
  EXPECT_EQ(TakeConsole(), "Error: Unable to write to file 'auxdata.hst'\n");
  // A failed write must leave the previous file complete.
  ExpectWholeFile(directory_, "auxdata.hst", Version4File());
}

TEST_F(AuxDataTest, RemovingFromTheBuildQueue) {
  WriteFileBytes("auxdata.hst", Version4File());
  ASSERT_TRUE(Read());
  EXPECT_FALSE(RemoveFromBuildQueue(Aux(), 5));
  // Empty places have base id 0, so 0 must not match one of them.
  EXPECT_FALSE(RemoveFromBuildQueue(Aux(), 0));
  ASSERT_EQ(Aux().BuildQueueCount, 3);
  EXPECT_TRUE(RemoveFromBuildQueue(Aux(), 42));
  ASSERT_EQ(Aux().BuildQueueCount, 2);
  EXPECT_EQ(Aux().BuildQueue[0].BaseId, 17);
  EXPECT_EQ(Aux().BuildQueue[1].BaseId, 99);
  EXPECT_EQ(Aux().BuildQueue[1].Owner, 5u);
  // Later entries move up by one, and the place that becomes free is cleared so that it does not
  // repeat base 99.
  EXPECT_EQ(Aux().BuildQueue[2].BaseId, 0u) << "the place behind the last entry";

  std::remove(Path("auxdata.hst").c_str());
  ASSERT_TRUE(Write());
  // Skips the start, four block headers including the queue's own, and the data of blocks 1 to 3.
  std::string queue = ReadFileBytes("auxdata.hst").substr(38 + 4 * 4 + 501 + 338 + 2000, 13000);
  EXPECT_EQ(queue.substr(0, 26), QueueEntry(17, 0xFFFF, 3, 123456));
  EXPECT_EQ(queue.substr(26, 26), QueueEntry(99, 0, 5, 8));
  EXPECT_EQ(queue.substr(52, 2), Le16(0)) << "the freed place gets base id 0";
}

// A cancelled build order takes its base out of the build queue.
TEST_F(AuxDataTest, CancellingAnOrderTakesTheBaseOutOfTheBuildQueue) {
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    data->StarMap.At(id).X = static_cast<uint16_t>(1000 + 3 * id);
    data->StarMap.At(id).Y = 2000;
  }
  InitPlanets(*data);
  // Gives every planet an owner from 1 to 11; planets 3, 7 and 9 get 4, 8 and 10 before their
  // bases are created.
  for (uint16_t id = 1; id <= kPlanetCount; ++id) data->Planets.At(id).Owner = id % 11 + 1;
  for (uint16_t id : {3, 7, 9}) CreateStarbase(*data, id);
  // auxdata.hst, version 4.0, of a game without a turn yet, whose build
  // queue holds the bases 3, 7 and 9.
  std::string file = std::string("\x04\x00", 2) + std::string(20 + 16, '\0') + Le16(4) + Le16(3 * 26);
  // Each entry is again 26 bytes, 2 + 2 + 2 + 20, which matches the block length of 3 * 26 above.
  for (uint16_t base : {3, 7, 9}) file += Le16(base) + Le16(1) + Le16(2) + std::string(20, '\0');
  WriteFileBytes("auxdata.hst", file);
  ASSERT_TRUE(Read());
  ASSERT_EQ(Aux().BuildQueueCount, 3u);

  data->Starbases.At(7).BuildOrder[BuildOrderHullSlot] = 3;
  // One call has to clear both the base's own order and its queue entry; bases 3 and 9 keep their
  // order in the queue.
  CancelHostBuildOrder(*data, *game, 7);
  EXPECT_EQ(data->Starbases.At(7).BuildOrder[BuildOrderHullSlot], 0u);
  ASSERT_EQ(Aux().BuildQueueCount, 2u);
  EXPECT_EQ(Aux().BuildQueue[0].BaseId, 3u);
  EXPECT_EQ(Aux().BuildQueue[1].BaseId, 9u);
  CancelHostBuildOrder(*data, *game, 7);  // no longer queued: nothing changes
  EXPECT_EQ(Aux().BuildQueueCount, 2u);
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(AuxDataTest, CloakControlFile) {
  // An absent file gives a warning, yet the status is still not a success.
  EXPECT_FALSE(Succeeds(ReadCloakControl(Aux(), data->Ships)));
  EXPECT_EQ(TakeConsole(), "Warning: CLOAKC.HST file does not exist!\n");

  // Before any read: 999 ships.
  ASSERT_TRUE(Succeeds(WriteCloakControl(Aux(), data->Ships)));
  // Two words for each of 999 ships: first all cloak words, then all shield words.
  EXPECT_EQ(ReadFileBytes("cloakc.hst"), std::string(4 * 999, '\0'));

  ASSERT_EQ(CreateShip(*data, 1), 1);
  ASSERT_EQ(CreateShip(*data, 1), 2);
  ASSERT_EQ(CreateShip(*data, 1), 3);
  // Owner 0 marks the slot as free, though the ship was created.
  data->Ships.At(2).Owner = 0;
  Aux().ShipStatusWords[3] = 0x8004;
  // Twelve bytes at four per ship make three ships.
  WriteFileBytes("cloakc.hst", Le16(1) + Le16(1) + Le16(0) + Le16(10) + Le16(20) + Le16(30));
  ASSERT_TRUE(Succeeds(ReadCloakControl(Aux(), data->Ships)));
  EXPECT_EQ(Aux().ShipStatusWords[1], 0x8000);
  EXPECT_EQ(Aux().ShipStatusWords[2], 0) << "a free slot takes nothing";
  // Only the top bit follows the cloak word: 0x8004 with a cloak word of 0 becomes 0x0004, and the
  // other bits stay.
  EXPECT_EQ(Aux().ShipStatusWords[3], 0x0004);
  EXPECT_EQ(Aux().ShipShieldWords[1], 10);
  EXPECT_EQ(Aux().ShipShieldWords[2], 0);
  EXPECT_EQ(Aux().ShipShieldWords[3], 30);

  ASSERT_TRUE(Succeeds(WriteCloakControl(Aux(), data->Ships)));
  // The write covers the three ships of the last read, not 999. The top bit goes out as 1, and the
  // free slot as 0 in both halves.
  EXPECT_EQ(ReadFileBytes("cloakc.hst"), Le16(1) + Le16(0) + Le16(0) + Le16(10) + Le16(0) + Le16(30));

  const std::string written = ReadFileBytes("cloakc.hst");
  {
    const FullDisk full("cloakc.hst");
    EXPECT_FALSE(Succeeds(WriteCloakControl(Aux(), data->Ships)));
  }
  EXPECT_EQ(TakeConsole(), "Error: Unable to write to file 'cloakc.hst'\n");
  ExpectWholeFile(directory_, "cloakc.hst", written);
}

// A stream that claims a length but ends earlier: a cloakc.hst cut while it
// is being read.
class CutStream {
 public:
  // The stream keeps this object's address as its cookie, so the object must stay where it is
  // while the stream is open.
  CutStream(std::string data, long claimedLength) : data_(std::move(data)), claimed_(claimedLength) {
    const cookie_io_functions_t functions = {&CutStream::Read, nullptr, &CutStream::Seek, nullptr};
    stream_ = fopencookie(this, "rb", functions);
  }
  // The stream is null if opening failed, and fclose must not be given null.
  ~CutStream() {
    if (stream_ != nullptr) std::fclose(stream_);
  }
  FILE* get() const { return stream_; }

 private:
  static ssize_t Read(void* cookie, char* buffer, size_t size) {
    auto* self = static_cast<CutStream*>(cookie);
    // After a seek to the claimed end the position may lie beyond the real data: 4 bytes at
    // position 12 would give -8, so the count is held at 0, which the stream takes as end of file.
    const long available = std::max<long>(0, static_cast<long>(self->data_.size()) - self->position_);
    const long count = std::min<long>(available, static_cast<long>(size));
    std::memcpy(buffer, self->data_.data() + self->position_, static_cast<std::size_t>(count));
    self->position_ += count;
    return count;
  }
  static int Seek(void* cookie, off64_t* offset, int whence) {
    auto* self = static_cast<CutStream*>(cookie);
    // The end is the claimed length, not the real one; a reader that measures the file by seeking
    // is thus told 12 bytes.
    const long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self->position_ : self->claimed_;
    self->position_ = base + static_cast<long>(*offset);
    *offset = self->position_;
    return 0;
  }
  std::string data_;
  // May be larger than data_; the gap between them is the part that was cut off.
  long claimed_;
  long position_ = 0;
  FILE* stream_ = nullptr;
};

TEST_F(AuxDataTest, CloakControlCutShortNamesTheShip) {
  for (int i = 0; i < 3; ++i) ASSERT_EQ(CreateShip(*data, 1), i + 1);
  struct Case {
    const char* name;
    std::string data;  // of a file that claims 3 ships: 12 bytes
    std::string console;
  };
  // Complete cloak words for three ships, so the cases that add to it fail among the shield words.
  const std::string cloak = Le16(1) + Le16(0) + Le16(1);
  const Case cases[] = {
      {"cut in the cloak words", Le16(1) + Le16(0), "Error: Unable to read info for ship 3 in CLOAKC.HST file\n"},
      {"cut in the shield words", cloak + Le16(7), "Error: Unable to read shield info for ship 2 in CLOAKC.HST file\n"},
      {"cut in the last shield word", cloak + Le16(7) + Le16(8) + "\x09",
       "Error: Unable to read shield info for ship 3 in CLOAKC.HST file\n"},
  };
  for (const Case& c : cases) {
    // The claimed 12 bytes announce three ships, and the reader finds the cut only when a word is
    // missing.
    CutStream stream(c.data, 12);
    ASSERT_NE(stream.get(), nullptr);
    EXPECT_FALSE(ReadCloakControlFromStream(stream.get())) << c.name;
    EXPECT_EQ(TakeConsole(), c.console) << c.name;
  }
  // The same kind of stream with all its bytes must succeed, which shows that the failures above
  // come from the cut.
  CutStream whole(cloak + Le16(7) + Le16(8) + Le16(9), 12);
  EXPECT_TRUE(ReadCloakControlFromStream(whole.get()));
  EXPECT_EQ(Aux().ShipShieldWords[3], 9);
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(AuxDataTest, CloakControlOfVersion3HasFiveHundredShips) {
  game = std::make_unique<HostGame>(AuxVersion{3, 0});
  ASSERT_TRUE(Succeeds(WriteCloakControl(Aux(), data->Ships)));
  // 500 ships at four bytes each, against 999 ships in version 4.
  EXPECT_EQ(ReadFileBytes("cloakc.hst").size(), 2000u);
}

}  // namespace

}  // namespace zenomap
