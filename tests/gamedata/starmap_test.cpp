#include <functional>
#include <string>
#include <vector>

#include "gamedata/starmap.h"
#include "global_files_fixture.h"

namespace zenomap {

namespace {

using StarMapTest = GlobalFilesTest;

TEST_F(StarMapTest, RecordsHaveTheHostLayout) {
  SetStarMapX(1, 0x0102);
  SetStarMapY(1, 0x0304);
  SetStarMapX(500, 2999);
  SetStarMapY(500, 1001);
  ASSERT_TRUE(WriteStarMap());
  std::string bytes = ReadFileBytes(RootPath("xyplan.dat"));
  ASSERT_EQ(bytes.size(), 3000u);
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x02\x01\x04\x03", 4) + std::string(2, '\0'));
  EXPECT_EQ(bytes.substr(2994), std::string("\xB7\x0B\xE9\x03", 4) + std::string(2, '\0'));
  EXPECT_EQ(bytes.substr(6, 2988), std::string(2988, '\0'));
}

TEST_F(StarMapTest, ReadWriteKeepsEveryWordIncludingTheThird) {
  std::string bytes;
  for (int id = 1; id <= 500; ++id) bytes += Le16(1000 + id) + Le16(3000 - id) + Le16(id % 7);
  WriteFileBytes(GamePath("xyplan.dat"), bytes + "trailing bytes are not read");
  ASSERT_TRUE(ReadStarMap());
  EXPECT_EQ(GetStarMapX(1), 1001);
  EXPECT_EQ(GetStarMapY(500), 2500);
  ASSERT_TRUE(WriteStarMap());
  EXPECT_EQ(ReadFileBytes(RootPath("xyplan.dat")), bytes);
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(StarMapTest, ShortFileIsReportedAndEarlierRecordsKept) {
  std::string bytes = Le16(1234) + Le16(2345) + Le16(0);
  bytes += std::string(2999 - bytes.size(), '\0');
  WriteFileBytes(RootPath("xyplan.dat"), bytes);
  EXPECT_FALSE(ReadStarMap());
  EXPECT_EQ(TakeConsole(), "Error: Can't read file '" + RootPath("xyplan.dat") + "'\n");
  EXPECT_EQ(GetStarMapX(1), 1234);
  EXPECT_EQ(GetStarMapY(1), 2345);
}

TEST_F(StarMapTest, MissingFileIsRefusedWithoutMessage) {
  EXPECT_FALSE(ReadStarMap());
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(StarMapTest, WriteOfATableNeverUsedIsRefused) {
  EXPECT_FALSE(WriteStarMap());
  EXPECT_EQ(TakeConsole(), "Error: Cannot write star map file without first reading it.\n\n");
  EXPECT_FALSE(std::filesystem::exists(RootPath("xyplan.dat")));
}

TEST_F(StarMapTest, ReleaseStartsTheNextUseFromZeros) {
  SetStarMapX(10, 77);
  RestartStore();
  EXPECT_EQ(GetStarMapX(10), 0);
}

TEST_F(StarMapTest, WriteToFullDeviceFailsNamingTheFile) {
  SetStarMapX(1, 1);
  WriteFileBytes(RootPath("xyplan.dat"), "old map");
  {
    const FullDisk full("xyplan.dat");
    EXPECT_FALSE(WriteStarMap());
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write file '" + RootPath("xyplan.dat") + "'\n");
  ExpectWholeFile(root_, "xyplan.dat", "old map");
}

TEST_F(StarMapTest, PlanetIdOutsideTheMapStops) {
  const std::vector<std::function<void()>> cases = {[] { GetStarMapX(0); }, [] { GetStarMapY(501); },
                                                    [] { SetStarMapX(501, 1); }, [] { SetStarMapY(0, 1); }};
  for (const auto& call : cases) EXPECT_THROW(call(), FatalStop);
}

}  // namespace

}  // namespace zenomap
