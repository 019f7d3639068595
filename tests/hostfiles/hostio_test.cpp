/*
 * Checks how the turn files of a game directory are read and written. The tests lay down
 * nextturn.hst and lastturn.hst byte by byte, run LoadTurnState through Load(), and compare the
 * Current and Reference records of the shared turns member. A missing or short nextturn.hst leaves
 * both records zero, while a path that is no regular file stops the status. The last test sends
 * one record through a temporary stream to pin its 20-byte form.
 */
#include "hostfiles/hostio.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/table_file_fixture.h"
#include "support/console_capture.h"

namespace zenomap {

namespace {

class TurnStateTest : public TableFileTest {
 protected:
  // Expects a load without failure or message, so a test that expects a stop calls LoadTurnState
  // itself.
  void Load(uint8_t auxMajorVersion = 4) {
    const Status loaded = LoadTurnState(turns, auxMajorVersion);
    EXPECT_TRUE(loaded.Ok() && loaded.Messages().empty()) << PrintedText(loaded);
  }

  static std::string Stamp(char c) { return std::string(kTurnStampSize, c); }
  static std::string StampOf(const TurnRecord& record) {
    return std::string(reinterpret_cast<const char*>(record.TurnStamp), kTurnStampSize);
  }
  static bool IsZero(const TurnRecord& record) { return StampOf(record) == Stamp('\0') && record.TurnNumber == 0; }

  TurnState turns;
};

TEST_F(TurnStateTest, WithoutNextTurnBothRecordsAreZero) {
  EXPECT_TRUE(IsZero(turns.Current));
  EXPECT_FALSE(turns.NoTurnYet);
  Load();
  EXPECT_TRUE(turns.NoTurnYet);
  EXPECT_TRUE(IsZero(turns.Current));
  EXPECT_TRUE(IsZero(turns.Reference));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(TurnStateTest, TooShortNextTurnCountsAsNoTurn) {
  // A stamp and one byte of the number make 19 bytes, one short of a full record; the part that is
  // there must not reach Current.
  WriteFileBytes("nextturn.hst", Stamp('a') + "\x05");
  Load();
  EXPECT_TRUE(turns.NoTurnYet);
  EXPECT_TRUE(IsZero(turns.Current));
  EXPECT_TRUE(IsZero(turns.Reference));

  // The empty marker a generator run leaves behind.
  WriteFileBytes("nextturn.hst", "");
  Load();
  EXPECT_TRUE(turns.NoTurnYet);
}

TEST_F(TurnStateTest, LastTurnStampDecidesTheReferenceTurn) {
  struct Case {
    const char* name;
    uint8_t version;       // of the auxiliary data
    std::string lastTurn;  // contents of lastturn.hst; empty = no file
    std::string currentStamp;
    std::string referenceStamp;
    uint16_t referenceNumber;
  };
  const Case cases[] = {
      {"no lastturn.hst", 4, "", Stamp('n'), Stamp('n'), 5},
      {"same stamp", 4, Stamp('n'), Stamp('n'), Stamp('n'), 5},
      {"new stamp", 4, Stamp('p') + "tail", Stamp('p'), Stamp('p'), 4},
      {"torn stamp", 4, "short", Stamp('n'), Stamp('n'), 5},
      {"version 3 ignores it", 3, Stamp('p'), Stamp('n'), Stamp('n'), 5},
  };
  for (const Case& c : cases) {
    // Fresh records and no lastturn.hst for each case, or the stamp of the case before would
    // decide this one.
    turns = TurnState{};
    std::remove(Path("lastturn.hst").c_str());
    WriteFileBytes("nextturn.hst", Stamp('n') + Le16(5));
    if (!c.lastTurn.empty()) WriteFileBytes("lastturn.hst", c.lastTurn);
    Load(c.version);
    EXPECT_FALSE(turns.NoTurnYet) << c.name;
    EXPECT_EQ(StampOf(turns.Current), c.currentStamp) << c.name;
    EXPECT_EQ(turns.Current.TurnNumber, 5) << c.name;
    EXPECT_EQ(StampOf(turns.Reference), c.referenceStamp) << c.name;
    EXPECT_EQ(turns.Reference.TurnNumber, c.referenceNumber) << c.name;
  }
}

// A turn file that is there but cannot be read is no missing turn: the
// status stops with the open's message, and a run that asks for the played
// turn does not take the game for a new one.
TEST_F(TurnStateTest, ATurnFileThatCannotBeReadStopsTheStatus) {
  for (const char* name : {"nextturn.hst", "lastturn.hst"}) {
    SCOPED_TRACE(name);
    // remove_all also clears the directory that the previous round put in place of a turn file.
    std::filesystem::remove_all(Path("nextturn.hst"));
    std::filesystem::remove_all(Path("lastturn.hst"));
    // A readable nextturn.hst is written in both rounds, so that the second one gets as far as
    // lastturn.hst.
    WriteFileBytes("nextturn.hst", Stamp('n') + Le16(5));
    std::filesystem::remove(Path(name));
    std::filesystem::create_directory(Path(name));
    const Status loaded = LoadTurnState(turns, 4);
    EXPECT_TRUE(loaded.Stopped());
    EXPECT_EQ(PrintedText(loaded),
              "Error: unable to open '" + Path(name) + "' for reading: it is a directory, not a regular file\n");
  }
  // Starts at a value that is in no file, so the 5 must have been read. lastturn.hst is still a
  // directory here, which does not disturb reading the played turn.
  uint16_t turn = 7;
  const Status played = ReadPlayedTurnNumber(turn);
  EXPECT_EQ(turn, 5);
  EXPECT_TRUE(played.Ok());
  std::filesystem::remove(Path("nextturn.hst"));
  // Opening a FIFO for reading normally waits for a writer, so the refusal has to come without
  // such a wait. The turn number falls back to 0 along with it.
  ASSERT_EQ(mkfifo(Path("nextturn.hst").c_str(), 0600), 0);
  const Status refused = ReadPlayedTurnNumber(turn);
  EXPECT_EQ(turn, 0);
  EXPECT_TRUE(refused.Stopped());
  EXPECT_EQ(refused.ErrorTexts(), std::vector<std::string>{"unable to open '" + Path("nextturn.hst") +
                                                           "' for reading: it is a FIFO, not a regular file"});
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(TurnStateTest, TurnRecordLayout) {
  TurnRecord record{};
  std::memset(record.TurnStamp, 'x', kTurnStampSize);
  // Two different bytes show the order: 0x0102 is stored low byte first, as 02 01.
  record.TurnNumber = 0x0102;
  FILE* stream = std::tmpfile();
  ASSERT_TRUE(WriteTurnRecord(record, stream));
  std::rewind(stream);
  // Larger than the record, so that a byte written beyond the 20 would show in the count.
  char bytes[32];
  ASSERT_EQ(std::fread(bytes, 1, sizeof bytes, stream), 20u);
  EXPECT_EQ(std::string(bytes, 20), Stamp('x') + "\x02\x01");
  std::rewind(stream);
  TurnRecord back{};
  ASSERT_TRUE(ReadTurnRecord(&back, stream));
  EXPECT_TRUE(SameTurnRecord(back, record));
  back.TurnNumber = 0x0103;
  EXPECT_FALSE(SameTurnRecord(back, record));
  std::fclose(stream);
}

}  // namespace

}  // namespace zenomap
