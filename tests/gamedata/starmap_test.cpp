/*
 * Checks how the star map table is kept in memory and stored in xyplan.dat, 500 records of three
 * little-endian words each. Tests fill the table through At or from a prepared file, then compare
 * file bytes, values and console text. Reading accepts a file under either the game or the root
 * path, while writing goes to the root path. A table must have been used before it can be written.
 */
#include <functional>
#include <string>
#include <vector>

#include "gamedata/starmap.h"
#include "global_files_fixture.h"
#include "run_stops.h"

namespace zenomap {

namespace {

using StarMapTest = GlobalFilesTest;

TEST_F(StarMapTest, RecordsHaveTheHostLayout) {
  data->StarMap.At(1).X = 0x0102;
  data->StarMap.At(1).Y = 0x0304;
  data->StarMap.At(500).X = 2999;
  data->StarMap.At(500).Y = 1001;
  ASSERT_TRUE(Succeeds(WriteStarMap(data->StarMap)));
  std::string bytes = ReadFileBytes(RootPath("xyplan.dat"));
  // 500 records of 6 bytes; the last starts at 499 * 6 = 2994 and holds 2999 (B7 0B) and 1001 (E9
  // 03).
  ASSERT_EQ(bytes.size(), 3000u);
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x02\x01\x04\x03", 4) + std::string(2, '\0'));
  EXPECT_EQ(bytes.substr(2994), std::string("\xB7\x0B\xE9\x03", 4) + std::string(2, '\0'));
  EXPECT_EQ(bytes.substr(6, 2988), std::string(2988, '\0'));
}

TEST_F(StarMapTest, ReadWriteKeepsEveryWordIncludingTheThird) {
  std::string bytes;
  // The third word varies from 0 to 6, so dropping or zeroing it would change the written bytes.
  for (int id = 1; id <= 500; ++id) bytes += Le16(1000 + id) + Le16(3000 - id) + Le16(id % 7);
  WriteFileBytes(GamePath("xyplan.dat"), bytes + "trailing bytes are not read");
  ASSERT_TRUE(Succeeds(ReadStarMap(*data)));
  EXPECT_EQ(data->StarMap.At(1).X, 1001);
  EXPECT_EQ(data->StarMap.At(500).Y, 2500);
  ASSERT_TRUE(Succeeds(WriteStarMap(data->StarMap)));
  EXPECT_EQ(ReadFileBytes(RootPath("xyplan.dat")), bytes);
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(StarMapTest, ShortFileIsReportedAndEarlierRecordsKept) {
  std::string bytes = Le16(1234) + Le16(2345) + Le16(0);
  // One byte short of 3000, so only the last record is incomplete.
  bytes += std::string(2999 - bytes.size(), '\0');
  WriteFileBytes(RootPath("xyplan.dat"), bytes);
  EXPECT_FALSE(Succeeds(ReadStarMap(*data)));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file '" + RootPath("xyplan.dat") + "'\n");
  EXPECT_EQ(data->StarMap.At(1).X, 1234);
  EXPECT_EQ(data->StarMap.At(1).Y, 2345);
}

TEST_F(StarMapTest, MissingFileIsRefusedWithoutMessage) {
  EXPECT_FALSE(Succeeds(ReadStarMap(*data)));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(StarMapTest, WriteOfATableNeverUsedIsRefused) {
  // Nothing has touched the table yet; a single access through At, as in the layout test, is
  // enough to allow writing.
  EXPECT_FALSE(Succeeds(WriteStarMap(data->StarMap)));
  EXPECT_EQ(TakeConsole(), "Error: Cannot write star map file without first reading it.\n\n");
  EXPECT_FALSE(std::filesystem::exists(RootPath("xyplan.dat")));
}

TEST_F(StarMapTest, FreshGameDataStartsFromZeros) {
  data->StarMap.At(10).X = 77;
  RestartStore();
  EXPECT_EQ(data->StarMap.At(10).X, 0);
}

TEST_F(StarMapTest, WriteToFullDeviceFailsNamingTheFile) {
  // Marks the table as used, so the write gets as far as the full device.
  data->StarMap.At(1).X = 1;
  WriteFileBytes(RootPath("xyplan.dat"), "old map");
  {
    const FullDisk full("xyplan.dat");
    EXPECT_FALSE(Succeeds(WriteStarMap(data->StarMap)));
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write file '" + RootPath("xyplan.dat") + "'\n");
  ExpectWholeFile(root_, "xyplan.dat", "old map");
}

TEST_F(StarMapTest, PlanetIdOutsideTheMapStops) {
  // Ids 0 and 501 lie just outside the valid range, and reads and writes both stop, naming the
  // calling file.
  const std::vector<std::function<void()>> cases = {
      [&] { (void)data->StarMap.At(0); }, [&] { (void)data->StarMap.At(501); }, [&] { data->StarMap.At(501).X = 1; },
      [&] { data->StarMap.At(0).Y = 1; }};
  for (const auto& call : cases) EXPECT_STOP(call(), AssertionIn("starmap_test.cpp"));
}

}  // namespace

}  // namespace zenomap
