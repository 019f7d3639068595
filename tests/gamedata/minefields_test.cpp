/*
 * Checks the minefield table, from creating and changing fields to the two files that hold it. A
 * slot with zero units is free, and CreateMinefield fills the lowest free one within the host's
 * limit. Ids 1 to 500 are stored in mines.hst and 501 to 10000 in extmines.hst, 12 bytes a record.
 * The tests change fields through the setters or directly, write the table, then compare raw bytes
 * or read it into a restarted store; the failure tests compare the exact console text.
 */
#include "gamedata/minefields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assertion_text.h"
#include "support/file_size_limit.h"
#include "table_file_fixture.h"

namespace zenomap {

namespace {

class MinefieldsTest : public TableFileTest {
 protected:
  // Sets the limit that CreateMinefield obeys. 500 is also the number of records in mines.hst, so
  // with this setting new fields stay within that file.
  void SetUp() override {
    TableFileTest::SetUp();
    data->Host.NumMinefields = 500;
  }

  // The id check inside At names the calling file, which is why the bad ids in
  // ChecksOfCreateAndTheSetters are expected to stop in minefields_test.cpp and not in
  // minefields.cpp.
  MinefieldRecord& Field(uint16_t id) { return data->Minefields.At(id); }

  // One list for the whole record, in the order X, Y, owner, units, web flag, so that a single
  // comparison covers it.
  std::vector<uint32_t> MinefieldValues(uint16_t id) {
    const MinefieldRecord& field = Field(id);
    return {field.X, field.Y, field.Owner, field.Units, IsWebOf(field)};
  }
};

TEST_F(MinefieldsTest, CreateTakesTheLowestFreeIdUpToTheHostLimit) {
  data->Minefields.Clear();
  EXPECT_EQ(CreateMinefield(*data, 10, 20, 3, 2500, false), 1u);
  EXPECT_EQ(CreateMinefield(*data, 10, 20, 3, 100, true), 2u);
  // Zero units alone frees the slot. The next create takes id 1 again and overwrites the old
  // values, while field 2 stays untouched.
  Field(1).Units = 0;  // freed; the other fields stay
  EXPECT_EQ(Field(1).X, 10u);
  EXPECT_EQ(CreateMinefield(*data, 30, 40, 5, 9, true), 1u);
  EXPECT_EQ(MinefieldValues(1), (std::vector<uint32_t>{30, 40, 5, 9, 1}));
  EXPECT_EQ(MinefieldValues(2), (std::vector<uint32_t>{10, 20, 3, 100, 1}));
}

TEST_F(MinefieldsTest, NoFreeIdBelowTheLimitGivesZero) {
  data->Minefields.Clear();
  // The assertion on the returned id also proves that ids are given out in rising order without
  // gaps.
  for (uint16_t id = 1; id <= 500; ++id) ASSERT_EQ(CreateMinefield(*data, 1, 1, 1, 1, false), id);
  EXPECT_EQ(CreateMinefield(*data, 1, 1, 1, 1, false), 0u);  // ids above 500 are free, but beyond the limit
  EXPECT_EQ(Field(501).Units, 0u);

  struct Case {
    int limit;
    uint16_t next;
  };
  // The host option caps the ids; values beyond the table are held to it.
  for (Case c : {Case{501, 501}, Case{10000, 501}, Case{65535, 501}, Case{0, 0}}) {
    data->Host.NumMinefields = static_cast<uint16_t>(c.limit);
    data->Minefields.Clear();
    for (uint16_t id = 1; id <= 500; ++id) Field(id).Units = 1;
    EXPECT_EQ(CreateMinefield(*data, 1, 1, 1, 1, false), c.next) << c.limit;
  }
  data->Host.NumMinefields = 65535;
  data->Minefields.Clear();
  // All 10000 slots are in use under a limit of 65535. The search has to end at the table's last
  // id and give 0, not go on to id 10001.
  for (uint16_t id = 1; id <= kMinefieldCount; ++id) Field(id).Units = 1;
  EXPECT_EQ(CreateMinefield(*data, 1, 1, 1, 1, false), 0u);
}

TEST_F(MinefieldsTest, ChecksOfCreateAndTheSetters) {
  data->Minefields.Clear();
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* stopsIn;  // the file the assertion names; null: no stop
  };
  // Coordinates may be 0 to 10000, both ends included, so the pairs 10000 and 10001 test the edge.
  // A create with 0 units stops because the new field would count as free. Reaching a free slot by
  // id is allowed, as the case of id 10000 shows.
  const Case cases[] = {
      {"create at x 10000", [&] { CreateMinefield(*data, 10000, 0, 1, 1, false); }, nullptr},
      {"create at x 10001", [&] { CreateMinefield(*data, 10001, 0, 1, 1, false); }, "minefields.cpp"},
      {"create at y 10001", [&] { CreateMinefield(*data, 0, 10001, 1, 1, false); }, "minefields.cpp"},
      {"create with 0 units", [&] { CreateMinefield(*data, 5, 5, 1, 0, false); }, "minefields.cpp"},
      {"x 10000", [&] { SetMinefieldX(Field(7), 10000); }, nullptr},
      {"x 10001", [&] { SetMinefieldX(Field(7), 10001); }, "minefields.cpp"},
      {"y 10001", [&] { SetMinefieldY(Field(7), 10001); }, "minefields.cpp"},
      {"id 0", [&] { (void)Field(0); }, "minefields_test.cpp"},
      {"id 10001", [&] { Field(10001).Owner = 1; }, "minefields_test.cpp"},
      {"id 10000, slot free", [&] { Field(10000).Owner = 1; }, nullptr},
      {"radius of id 0", [&] { MinefieldRadius(Field(0)); }, "minefields_test.cpp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stopsIn != nullptr)
      EXPECT_FATAL_STOP(c.call(), AssertionIn(c.stopsIn));
    else
      c.call();
  }
  // The accepted value 10000 is in place, and the refused 10001 has not replaced it.
  EXPECT_EQ(Field(7).X, 10000u);
}

TEST_F(MinefieldsTest, WebFlagAndRadius) {
  data->Minefields.Clear();
  // Anything but zero is stored as 1. 0x10000 has its low 16 bits clear, so cutting it to 16 bits
  // before the test would wrongly give 0.
  const std::pair<uint32_t, uint32_t> flags[] = {{0, 0}, {1, 1}, {2, 1}, {0x10000, 1}};
  for (auto [given, stored] : flags) {
    SetIsWeb(Field(3), given);
    EXPECT_EQ(IsWebOf(Field(3)), stored) << given;
  }
  // The radius is the square root of the units: 2500 units reach 50, and a free field with 0 units
  // has radius 0.
  const std::pair<uint32_t, double> radii[] = {{0, 0.0}, {1, 1.0}, {2500, 50.0}, {2, 1.4142135623730951}};
  for (auto [units, radius] : radii) {
    Field(4).Units = units;
    EXPECT_DOUBLE_EQ(MinefieldRadius(Field(4)), radius) << units;
    EXPECT_EQ(Field(4).Units != 0, units != 0);
  }
}

TEST_F(MinefieldsTest, NormalisingBringsThePositionIntoTheWraparoundRectangle) {
  data->Minefields.Clear();
  SetWraparound(true);
  struct Case {
    uint16_t x, y, normalX, normalY;
  };
  // The rectangle is 2000 wide and high and includes 1000 but not 3000. So 3000 becomes 1000, 999
  // becomes 2999, and 5500 needs two steps of 2000 to reach 1500.
  const Case cases[] = {{3000, 999, 1000, 2999}, {5500, 2000, 1500, 2000}, {1000, 1000, 1000, 1000}};
  for (const Case& c : cases) {
    SetMinefieldX(Field(1), c.x);
    SetMinefieldY(Field(1), c.y);
    NormaliseMinefieldPosition(Field(1), data->Wrap);
    EXPECT_EQ(Field(1).X, c.normalX) << c.x;
    EXPECT_EQ(Field(1).Y, c.normalY) << c.y;
  }
  // Without wraparound the same 5500 must stay as it is.
  SetWraparound(false);
  SetMinefieldX(Field(1), 5500);
  NormaliseMinefieldPosition(Field(1), data->Wrap);
  EXPECT_EQ(Field(1).X, 5500u);
}

TEST_F(MinefieldsTest, ClearedTablesGiveFilesOfZeroBytes) {
  CreateMinefield(*data, 1, 2, 3, 4, true);
  data->Minefields.Clear();
  ASSERT_TRUE(WriteMinefields(data->Minefields, PrintingSink()).Ok());
  // 500 records of 12 bytes make 6000, and the other 9500 make 114000.
  EXPECT_EQ(ReadFileBytes("mines.hst"), std::string(6000, '\0'));
  EXPECT_EQ(ReadFileBytes("extmines.hst"), std::string(114000, '\0'));
}

TEST_F(MinefieldsTest, OneRecordHasTheHostsByteLayout) {
  data->Minefields.Clear();
  // The two bytes of a value differ, so a wrong byte order would show in the file.
  SetMinefieldX(Field(2), 0x0102);
  SetMinefieldY(Field(2), 0x0304);
  Field(2).Owner = 0x10005;  // only the low 16 bits reach the file
  Field(2).Units = 0x06070809;
  SetIsWeb(Field(2), 7);
  // A freed field keeps its values and is written as it is.
  SetMinefieldX(Field(501), 9);
  Field(501).Owner = 2;
  ASSERT_TRUE(WriteMinefields(data->Minefields, PrintingSink()).Ok());
  const std::string mines = ReadFileBytes("mines.hst");
  ASSERT_EQ(mines.size(), 6000u);
  // X, Y and owner take 2 bytes, units 4 and the web flag 2, low byte first. Field 2 starts at
  // offset 12. The flag given as 7 is written as 1. The explicit length keeps the zero bytes in
  // the literal.
  EXPECT_EQ(mines.substr(12, 12), std::string("\x02\x01\x04\x03\x05\x00\x09\x08\x07\x06\x01\x00", 12));
  EXPECT_EQ(mines.substr(0, 12), std::string(12, '\0'));
  // Field 501 is the first record of this file. Its units are 0, yet X and owner are still
  // written.
  const std::string ext = ReadFileBytes("extmines.hst");
  ASSERT_EQ(ext.size(), 114000u);
  EXPECT_EQ(ext.substr(0, 12), std::string("\x09\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00", 12));
}

TEST_F(MinefieldsTest, ATableWrittenAndReadBackIsIdentical) {
  data->Minefields.Clear();
  // Steps of 13 spread used fields over both files and leave unused ones between them. The
  // remainders by 10001 keep the coordinates within the 0 to 10000 that the setters accept, and
  // most units need more than 16 bits.
  for (uint32_t id = 1; id <= kMinefieldCount; id += 13) {
    SetMinefieldX(Field(static_cast<uint16_t>(id)), static_cast<uint16_t>(id % 10001));
    SetMinefieldY(Field(static_cast<uint16_t>(id)), static_cast<uint16_t>((id * 7) % 10001));
    Field(static_cast<uint16_t>(id)).Owner = id % 12;
    Field(static_cast<uint16_t>(id)).Units = id * 1000 + (id % 3 == 0 ? 0 : 1);
    SetIsWeb(Field(static_cast<uint16_t>(id)), id % 2);
  }
  std::vector<std::vector<uint32_t>> before;
  for (uint32_t id = 1; id <= kMinefieldCount; ++id) before.push_back(MinefieldValues(static_cast<uint16_t>(id)));
  ASSERT_TRUE(WriteMinefields(data->Minefields, PrintingSink()).Ok());

  // Without the restart the comparison would pass on values still in memory.
  RestartStore();
  ASSERT_TRUE(Succeeds(ReadMinefields(data->Minefields)));
  for (uint32_t id = 1; id <= kMinefieldCount; ++id)
    ASSERT_EQ(MinefieldValues(static_cast<uint16_t>(id)), before[id - 1]) << id;
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(MinefieldsTest, ReadingClearsTheTableAndTakesExtMinesAsOptional) {
  data->Minefields.Clear();
  // Lies in the range of extmines.hst, which is absent here. It must still be zero after the read,
  // so the whole table is cleared and not just the part that mines.hst covers.
  Field(600).Units = 5;
  WriteFileBytes("mines.hst", Le16(100) + Le16(200) + Le16(1) + Le32(2500) + Le16(0) + std::string(6000 - 12, '\0'));
  EXPECT_TRUE(Succeeds(ReadMinefields(data->Minefields)));
  EXPECT_EQ(MinefieldValues(1), (std::vector<uint32_t>{100, 200, 1, 2500, 0}));
  EXPECT_EQ(Field(600).Units, 0u);
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(MinefieldsTest, ShortFilesAreReported) {
  WriteFileBytes("mines.hst", std::string(5999, '\0'));
  EXPECT_FALSE(Succeeds(ReadMinefields(data->Minefields)));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'mines.hst'\n");

  WriteFileBytes("mines.hst", std::string(6000, '\0'));
  // One filled record and 100 zero bytes make 112 bytes, far short of 114000. Unlike an absent
  // extmines.hst, a short one is an error.
  WriteFileBytes("extmines.hst", Le16(1) + Le16(2) + Le16(3) + Le32(4) + Le16(1) + std::string(100, '\0'));
  EXPECT_FALSE(Succeeds(ReadMinefields(data->Minefields)));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'extmines.hst'\n");
  EXPECT_EQ(Field(501).Units, 4u);  // the records before the end keep their values
}

TEST_F(MinefieldsTest, AMissingMinesFileStopsTheStatusWithTheOpensMessage) {
  // The open tries the name, then the name in upper case, and names the last.
  const Status read = ReadMinefields(data->Minefields);
  EXPECT_TRUE(read.Stopped());
  EXPECT_EQ(PrintedText(read), "Error: unable to open '" + Path("MINES.HST") + "' for reading\n");
}

// The two files are written independently: a failure of one makes the result fail but does not
// keep the other from being written, and the failed one keeps its old content.
TEST_F(MinefieldsTest, AFullDiskMakesTheWriteFailForEitherFile) {
  data->Minefields.Clear();
  WriteFileBytes("mines.hst", "old mines");
  {
    const FullDisk full("mines.hst");
    EXPECT_FALSE(WriteMinefields(data->Minefields, PrintingSink()).Ok());
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write file 'mines.hst'\n");
  ExpectWholeFile(directory_, "mines.hst", "old mines");
  EXPECT_EQ(ReadFileBytes("extmines.hst").size(), 114000u);  // still written

  // Removed so that the size check at the end can only see a newly written file.
  std::filesystem::remove(Path("mines.hst"));
  WriteFileBytes("extmines.hst", "old extmines");
  {
    const FullDisk full("extmines.hst");
    EXPECT_FALSE(WriteMinefields(data->Minefields, PrintingSink()).Ok());
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write file 'extmines.hst'\n");
  ExpectWholeFile(directory_, "extmines.hst", "old extmines");
  EXPECT_EQ(ReadFileBytes("mines.hst").size(), 6000u);
}

// The last bytes of a file stay buffered until it is closed; a failure
// there (here a file-size limit one byte short) must still fail the write.
TEST_F(MinefieldsTest, AFailureWhenTheFileIsClosedFailsTheWrite) {
  struct Case {
    rlim_t limit;
    const char* console;
  };
  // Each limit is one byte below a file's size. 113999 leaves room for the 6000 bytes of
  // mines.hst, so only the second file fails.
  const Case cases[] = {
      // extmines.hst is longer still and fails on an earlier write
      {5999, "Error: Can't write file 'mines.hst'\nError: Can't write file 'extmines.hst'\n"},
      {113999, "Error: Can't write file 'extmines.hst'\n"},
  };
  data->Minefields.Clear();
  for (const Case& c : cases) {
    // Declared outside the block so that the size limit is lifted before the expectations run. It
    // starts as true, so a write that never took place could not pass as a failed one.
    bool written = true;
    {
      FileSizeLimit limit(c.limit);
      if (!limit.Active()) GTEST_SKIP() << "cannot limit the file size";
      written = WriteMinefields(data->Minefields, PrintingSink()).Ok();
    }
    EXPECT_FALSE(written) << c.limit;
    EXPECT_EQ(TakeConsole(), c.console) << c.limit;
  }
}

}  // namespace

}  // namespace zenomap
