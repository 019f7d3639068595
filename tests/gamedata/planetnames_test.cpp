/*
 * Checks the table of 500 planet names, 20 bytes each and padded with spaces, and the planet.nm
 * file behind it. Names are reached in two ways: the stored-name functions take an id from 1 to
 * 500, while PlanetNameOf and SetPlanetName also demand that the planet exists in the game.
 * Writing is refused until the table has been started or fully read. Reading accepts the file in
 * the game or the root directory; writing goes to the root.
 */
#include <functional>
#include <string>
#include <vector>

#include "gamedata/planetnames.h"
#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "global_files_fixture.h"
#include "run_stops.h"

namespace zenomap {

namespace {

class PlanetNamesTest : public GlobalFilesTest {
 protected:
  // The stored name of a planet id, through the caller's buffer.
  std::string Stored(uint16_t planet) const {
    // Room for the 20 characters and the closing zero. The returned string is a copy, so it
    // outlives this buffer.
    char buffer[kPlanetNameLength + 1];
    return StoredPlanetNameOf(data->PlanetNames, planet, buffer);
  }
  // The same through the game's accessor, which stops the run for a planet that does not exist.
  std::string NameOf(uint16_t planet) const {
    char buffer[kPlanetNameLength + 1];
    return PlanetNameOf(*data, planet, buffer);
  }
};

// A full file image of 500 * 20 = 10000 bytes. The id in the name makes a record read from the
// wrong offset visible.
std::string SampleNames() {
  std::string bytes;
  for (int id = 1; id <= 500; ++id) bytes += Padded("World " + std::to_string(id), 20);
  return bytes;
}

TEST_F(PlanetNamesTest, NamesSetAfterStartLandAtTheirOffsets) {
  // Fills the names with spaces and permits writing without a read, so the unnamed planet 3 comes
  // out as 20 spaces.
  StartPlanetNames(data->PlanetNames);
  SetStoredPlanetName(data->PlanetNames, 1, "Orrin");
  SetStoredPlanetName(data->PlanetNames, 2, "A name of more than twenty letters");
  SetStoredPlanetName(data->PlanetNames, 500, "Last Light");
  ASSERT_TRUE(Succeeds(WritePlanetNames(data->PlanetNames)));
  std::string bytes = ReadFileBytes(RootPath("planet.nm"));
  ASSERT_EQ(bytes.size(), 10000u);
  EXPECT_EQ(bytes.substr(0, 20), "Orrin               ");
  EXPECT_EQ(bytes.substr(20, 20), "A name of more than ");
  EXPECT_EQ(bytes.substr(40, 20), std::string(20, ' '));
  // Planet id starts at (id - 1) * 20, which is 9980 for planet 500.
  EXPECT_EQ(bytes.substr(9980), "Last Light          ");
  EXPECT_EQ(Stored(2), "A name of more than ");
}

TEST_F(PlanetNamesTest, ReadWriteRoundTrip) {
  // Bytes past the 10000th are ignored on reading and are not written back.
  WriteFileBytes(GamePath("planet.nm"), SampleNames() + "extra");
  ASSERT_TRUE(Succeeds(ReadPlanetNames(*data)));
  char buffer[21];
  EXPECT_EQ(StoredPlanetNameOf(data->PlanetNames, 250, buffer), buffer);
  EXPECT_EQ(std::string(buffer), Padded("World 250", 20));
  ASSERT_TRUE(Succeeds(WritePlanetNames(data->PlanetNames)));
  EXPECT_EQ(ReadFileBytes(RootPath("planet.nm")), SampleNames());
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(PlanetNamesTest, ShortFileIsReportedAndCannotBeWrittenBack) {
  // The last name lacks one byte. Those before it are kept, but the table does not count as read,
  // so the write below is refused.
  WriteFileBytes(RootPath("planet.nm"), SampleNames().substr(0, 9999));
  EXPECT_FALSE(Succeeds(ReadPlanetNames(*data)));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file '" + RootPath("planet.nm") + "'\n");
  EXPECT_EQ(Stored(499), Padded("World 499", 20));
  EXPECT_FALSE(Succeeds(WritePlanetNames(data->PlanetNames)));
  EXPECT_EQ(TakeConsole(), "Error: Cannot write planet names file without first reading it.\n\n");
}

TEST_F(PlanetNamesTest, MissingFileIsRefusedWithoutMessage) {
  EXPECT_FALSE(Succeeds(ReadPlanetNames(*data)));
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(PlanetNamesTest, WriteBeforeReadIsRefused) {
  // Setting a name does not permit writing; otherwise a nearly empty table could replace the file.
  SetStoredPlanetName(data->PlanetNames, 1, "Lonely");
  EXPECT_FALSE(Succeeds(WritePlanetNames(data->PlanetNames)));
  EXPECT_EQ(TakeConsole(), "Error: Cannot write planet names file without first reading it.\n\n");
  EXPECT_FALSE(std::filesystem::exists(RootPath("planet.nm")));
}

TEST_F(PlanetNamesTest, WriteToFullDeviceFailsNamingTheFile) {
  StartPlanetNames(data->PlanetNames);
  WriteFileBytes(RootPath("planet.nm"), "old names");
  {
    const FullDisk full("planet.nm");
    EXPECT_FALSE(Succeeds(WritePlanetNames(data->PlanetNames)));
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write file '" + RootPath("planet.nm") + "'\n");
  ExpectWholeFile(root_, "planet.nm", "old names");
}

TEST_F(PlanetNamesTest, BrokenPreconditionsStop) {
  const std::vector<std::function<void()>> cases = {[&] { Stored(0); }, [&] { Stored(501); },
                                                    [&] { SetStoredPlanetName(data->PlanetNames, 501, "x"); },
                                                    [&] { SetStoredPlanetName(data->PlanetNames, 1, nullptr); }};
  for (const auto& call : cases) EXPECT_STOP(call(), AssertionIn("planetnames.cpp"));
}

TEST_F(PlanetNamesTest, GameAccessorsServeOnlyPlanetsThatExist) {
  WriteFileBytes(RootPath("planet.nm"), SampleNames());
  ASSERT_TRUE(Succeeds(ReadPlanetNames(*data)));
  // Only planet 5 is given a position, and that is what makes it exist while planet 6 does not.
  data->StarMap.At(5).X = 1500;
  data->StarMap.At(5).Y = 1600;
  InitPlanets(*data);
  ASSERT_TRUE(PlanetExists(*data, 5));
  ASSERT_FALSE(PlanetExists(*data, 6));
  EXPECT_EQ(NameOf(5), Padded("World 5", 20));
  SetPlanetName(*data, 5, "Renamed");
  EXPECT_EQ(Stored(5), Padded("Renamed", 20));
  const std::vector<std::function<void()>> stops = {[&] { NameOf(6); }, [&] { SetPlanetName(*data, 6, "x"); },
                                                    [&] { NameOf(0); }, [&] { SetPlanetName(*data, 5, nullptr); }};
  for (const auto& call : stops) EXPECT_STOP(call(), AssertionIn("planetnames.cpp"));
  // The stored-name function still serves planet 6, and the refused rename has left its name
  // alone.
  EXPECT_EQ(Stored(6), Padded("World 6", 20));
}

}  // namespace

}  // namespace zenomap
