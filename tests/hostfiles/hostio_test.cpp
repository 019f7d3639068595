/*
 * Checks how the current and the reference turn are derived from nextturn.hst and lastturn.hst,
 * and how a turn record is laid out on disk. LoadTurnState reads the files into shared state, the
 * getters expose it, and RestartStore clears it again. Whether lastturn.hst counts depends on
 * ZORAX_VERSION, whose value is remembered, so each change of the variable must be followed by
 * ForgetAuxVersionSetting.
 */
#include "hostfiles/hostio.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>

#include "gamedata/table_file_fixture.h"
#include "hostfiles/auxdata.h"

namespace zenomap {

namespace {

class TurnStateTest : public TableFileTest {
 protected:
  // The variable is cleared before the base fixture starts, so that a value from the user's
  // environment cannot decide the results.
  void SetUp() override {
    unsetenv("ZORAX_VERSION");
    ForgetAuxVersionSetting();
    TableFileTest::SetUp();
  }
  void TearDown() override {
    TableFileTest::TearDown();
    unsetenv("ZORAX_VERSION");
    ForgetAuxVersionSetting();
  }

  static std::string Stamp(char c) { return std::string(kTurnStampSize, c); }
  // The stamp is a plain run of bytes without a terminator, so the length is passed; zero bytes
  // are kept and compared too.
  static std::string StampOf(const TurnRecord& record) {
    return std::string(reinterpret_cast<const char*>(record.TurnStamp), kTurnStampSize);
  }
  static bool IsZero(const TurnRecord& record) { return StampOf(record) == Stamp('\0') && record.TurnNumber == 0; }
};

TEST_F(TurnStateTest, WithoutNextTurnBothRecordsAreZero) {
  EXPECT_TRUE(IsZero(GetCurrentTurn()));
  // Zero records alone do not mean that there is no turn: the answer changes only once
  // LoadTurnState has looked for the file.
  EXPECT_FALSE(IsNoTurnYet());
  LoadTurnState();
  EXPECT_TRUE(IsNoTurnYet());
  EXPECT_TRUE(IsZero(GetCurrentTurn()));
  EXPECT_TRUE(IsZero(GetReferenceTurn()));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(TurnStateTest, TooShortNextTurnCountsAsNoTurn) {
  // The stamp takes 18 bytes and the number 2, so these 19 bytes are one short of a record, and
  // the stamp is not used either.
  WriteFileBytes("nextturn.hst", Stamp('a') + "\x05");
  LoadTurnState();
  EXPECT_TRUE(IsNoTurnYet());
  EXPECT_TRUE(IsZero(GetCurrentTurn()));
  EXPECT_TRUE(IsZero(GetReferenceTurn()));

  // The empty marker a generator run leaves behind.
  WriteFileBytes("nextturn.hst", "");
  LoadTurnState();
  EXPECT_TRUE(IsNoTurnYet());
}

TEST_F(TurnStateTest, LastTurnStampDecidesTheReferenceTurn) {
  struct Case {
    const char* name;
    const char* version;   // ZORAX_VERSION
    std::string lastTurn;  // contents of lastturn.hst; empty = no file
    std::string currentStamp;
    std::string referenceStamp;
    uint16_t referenceNumber;
  };
  // With "new stamp" the first 18 bytes of lastturn.hst differ from nextturn.hst: both turns take
  // stamp p, the current number stays 5 and the reference number becomes 4. The bytes after the
  // stamp are ignored, and a file shorter than a stamp counts as absent.
  const Case cases[] = {
      {"no lastturn.hst", "4", "", Stamp('n'), Stamp('n'), 5},
      {"same stamp", "4", Stamp('n'), Stamp('n'), Stamp('n'), 5},
      {"new stamp", "4", Stamp('p') + "tail", Stamp('p'), Stamp('p'), 4},
      {"torn stamp", "4", "short", Stamp('n'), Stamp('n'), 5},
      {"version 3 ignores it", "3", Stamp('p'), Stamp('n'), Stamp('n'), 5},
  };
  for (const Case& c : cases) {
    setenv("ZORAX_VERSION", c.version, 1);
    ForgetAuxVersionSetting();
    RestartStore();
    // The file of the case before is still on disk; for the first case there is nothing to remove
    // and the result is ignored.
    std::remove(Path("lastturn.hst").c_str());
    WriteFileBytes("nextturn.hst", Stamp('n') + Le16(5));
    if (!c.lastTurn.empty()) WriteFileBytes("lastturn.hst", c.lastTurn);
    LoadTurnState();
    EXPECT_FALSE(IsNoTurnYet()) << c.name;
    EXPECT_EQ(StampOf(GetCurrentTurn()), c.currentStamp) << c.name;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(GetCurrentTurnStamp()), kTurnStampSize), c.currentStamp);
    EXPECT_EQ(GetCurrentTurnNumber(), 5) << c.name;
    EXPECT_EQ(StampOf(GetReferenceTurn()), c.referenceStamp) << c.name;
    EXPECT_EQ(GetReferenceTurn().TurnNumber, c.referenceNumber) << c.name;
  }
}

TEST_F(TurnStateTest, StoreEndForgetsTheTurns) {
  WriteFileBytes("nextturn.hst", Stamp('n') + Le16(9));
  LoadTurnState();
  // Without a loaded turn the zero checks below would prove nothing.
  ASSERT_EQ(GetCurrentTurnNumber(), 9);
  RestartStore();
  EXPECT_TRUE(IsZero(GetCurrentTurn()));
  EXPECT_TRUE(IsZero(GetReferenceTurn()));
}

TEST_F(TurnStateTest, TurnRecordLayout) {
  TurnRecord record{};
  std::memset(record.TurnStamp, 'x', kTurnStampSize);
  // The two bytes differ, so the file shows their order: 0x0102 is stored as 02 and then 01.
  record.TurnNumber = 0x0102;
  FILE* stream = std::tmpfile();
  ASSERT_TRUE(WriteTurnRecord(record, stream));
  std::rewind(stream);
  // The buffer is larger than a record, so surplus bytes would raise the count above 20.
  char bytes[32];
  ASSERT_EQ(std::fread(bytes, 1, sizeof bytes, stream), 20u);
  EXPECT_EQ(std::string(bytes, 20), Stamp('x') + "\x02\x01");
  std::rewind(stream);
  TurnRecord back{};
  ASSERT_TRUE(ReadTurnRecord(&back, stream));
  EXPECT_TRUE(SameTurnRecord(back, record));
  // The stamps still match here, so the comparison has to look at the number as well.
  back.TurnNumber = 0x0103;
  EXPECT_FALSE(SameTurnRecord(back, record));
  std::fclose(stream);
}

}  // namespace

}  // namespace zenomap
