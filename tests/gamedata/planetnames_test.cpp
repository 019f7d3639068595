#include <functional>
#include <string>
#include <vector>

#include "gamedata/planetnames.h"
#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "global_files_fixture.h"

namespace zenomap {

namespace {

using PlanetNamesTest = GlobalFilesTest;

std::string SampleNames() {
  std::string bytes;
  for (int id = 1; id <= 500; ++id) bytes += Padded("World " + std::to_string(id), 20);
  return bytes;
}

TEST_F(PlanetNamesTest, NamesSetAfterStartLandAtTheirOffsets) {
  StartPlanetNames();
  SetStoredPlanetName(1, "Orrin");
  SetStoredPlanetName(2, "A name of more than twenty letters");
  SetStoredPlanetName(500, "Last Light");
  ASSERT_TRUE(WritePlanetNames());
  std::string bytes = ReadFileBytes(RootPath("planet.nm"));
  ASSERT_EQ(bytes.size(), 10000u);
  EXPECT_EQ(bytes.substr(0, 20), "Orrin               ");
  EXPECT_EQ(bytes.substr(20, 20), "A name of more than ");
  EXPECT_EQ(bytes.substr(40, 20), std::string(20, ' '));
  EXPECT_EQ(bytes.substr(9980), "Last Light          ");
  EXPECT_STREQ(GetStoredPlanetName(2), "A name of more than ");
}

TEST_F(PlanetNamesTest, ReadWriteRoundTrip) {
  WriteFileBytes(GamePath("planet.nm"), SampleNames() + "extra");
  ASSERT_TRUE(ReadPlanetNames());
  char buffer[21];
  EXPECT_EQ(GetStoredPlanetName(250, buffer), buffer);
  EXPECT_EQ(std::string(buffer), Padded("World 250", 20));
  ASSERT_TRUE(WritePlanetNames());
  EXPECT_EQ(ReadFileBytes(RootPath("planet.nm")), SampleNames());
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(PlanetNamesTest, ShortFileIsReportedAndCannotBeWrittenBack) {
  WriteFileBytes(RootPath("planet.nm"), SampleNames().substr(0, 9999));
  EXPECT_FALSE(ReadPlanetNames());
  EXPECT_EQ(TakeConsole(), "Error: Can't read file '" + RootPath("planet.nm") + "'\n");
  EXPECT_EQ(std::string(GetStoredPlanetName(499)), Padded("World 499", 20));
  EXPECT_FALSE(WritePlanetNames());
  EXPECT_EQ(TakeConsole(), "Error: Cannot write planet names file without first reading it.\n\n");
}

TEST_F(PlanetNamesTest, MissingFileIsRefusedWithoutMessage) {
  EXPECT_FALSE(ReadPlanetNames());
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(PlanetNamesTest, WriteBeforeReadIsRefused) {
  SetStoredPlanetName(1, "Lonely");
  EXPECT_FALSE(WritePlanetNames());
  EXPECT_EQ(TakeConsole(), "Error: Cannot write planet names file without first reading it.\n\n");
  EXPECT_FALSE(std::filesystem::exists(RootPath("planet.nm")));
}

TEST_F(PlanetNamesTest, WriteToFullDeviceFailsNamingTheFile) {
  StartPlanetNames();
  WriteFileBytes(RootPath("planet.nm"), "old names");
  {
    const FullDisk full("planet.nm");
    EXPECT_FALSE(WritePlanetNames());
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write file '" + RootPath("planet.nm") + "'\n");
  ExpectWholeFile(root_, "planet.nm", "old names");
}

TEST_F(PlanetNamesTest, BrokenPreconditionsStop) {
  const std::vector<std::function<void()>> cases = {
      [] { GetStoredPlanetName(0); }, [] { SetStoredPlanetName(501, "x"); }, [] { SetStoredPlanetName(1, nullptr); }};
  for (const auto& call : cases) EXPECT_THROW(call(), FatalStop);
}

TEST_F(PlanetNamesTest, GameAccessorsServeOnlyPlanetsThatExist) {
  WriteFileBytes(RootPath("planet.nm"), SampleNames());
  ASSERT_TRUE(ReadPlanetNames());
  SetStarMapX(5, 1500);
  SetStarMapY(5, 1600);
  InitPlanets();
  ASSERT_TRUE(PlanetExists(5));
  ASSERT_FALSE(PlanetExists(6));
  EXPECT_EQ(std::string(GetPlanetName(5)), Padded("World 5", 20));
  SetPlanetName(5, "Renamed");
  EXPECT_EQ(std::string(GetStoredPlanetName(5)), Padded("Renamed", 20));
  const std::vector<std::function<void()>> stops = {[] { GetPlanetName(6); }, [] { SetPlanetName(6, "x"); },
                                                    [] { GetPlanetName(0); }, [] { SetPlanetName(5, nullptr); }};
  for (const auto& call : stops) EXPECT_THROW(call(), FatalStop);
  EXPECT_EQ(std::string(GetStoredPlanetName(6)), Padded("World 6", 20));
}

}  // namespace

}  // namespace zenomap
