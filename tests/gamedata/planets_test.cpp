#include "gamedata/planets.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/starmap.h"
#include "table_file_fixture.h"

namespace zenomap {

namespace {

class PlanetsTest : public TableFileTest {
 protected:
  // Places planet ids 1..500 on the map inside 1000..3000 and fills the
  // table from it.
  static void PlaceAllPlanets() {
    for (uint16_t id = 1; id <= kPlanetCount; ++id) {
      SetStarMapX(id, static_cast<uint16_t>(1000 + 3 * id));
      SetStarMapY(id, static_cast<uint16_t>(2999 - 2 * id));
    }
    InitPlanets();
  }
};

// Every value a planet holds, read through the getters.
std::vector<uint64_t> PlanetValues(uint16_t id) {
  std::vector<uint64_t> values = {GetPlanetOwner(id),
                                  GetPlanetMines(id),
                                  GetPlanetFactories(id),
                                  GetPlanetDefence(id),
                                  GetPlanetColonistTax(id),
                                  GetPlanetNativeTax(id),
                                  static_cast<uint64_t>(GetPlanetColonistHappy(id) + 1000),
                                  static_cast<uint64_t>(GetPlanetNativeHappy(id) + 1000),
                                  GetPlanetNativeRace(id),
                                  GetPlanetNativeGovernment(id),
                                  GetPlanetNatives(id),
                                  GetPlanetTemperature(id),
                                  GetPlanetBuildBase(id)};
  for (uint32_t kind = 0; kind <= CargoMegacredits; ++kind) values.push_back(GetPlanetCargo(id, kind));
  for (uint32_t mineral = 0; mineral < 4; ++mineral) {
    values.push_back(GetPlanetCore(id, mineral));
    values.push_back(GetPlanetDensity(id, mineral));
  }
  const char* code = GetPlanetFriendlyCode(id);
  for (int i = 0; i < 3; ++i) values.push_back(static_cast<unsigned char>(code[i]));
  return values;
}

// Gives planet id values that differ from planet to planet and field to field.
void FillPlanet(uint16_t id) {
  SetPlanetOwner(id, id % 12);
  SetPlanetMines(id, static_cast<uint16_t>(id * 3));
  SetPlanetFactories(id, static_cast<uint16_t>(id * 5));
  SetPlanetDefence(id, static_cast<uint16_t>(id * 7));
  for (uint32_t kind = 0; kind <= CargoMegacredits; ++kind)
    SetPlanetCargo(id, kind, 100000u * id + 1000u * kind + 700u);
  for (uint32_t mineral = 0; mineral < 4; ++mineral) {
    SetPlanetCore(id, mineral, 70000u * id + mineral);
    SetPlanetDensity(id, mineral, static_cast<uint16_t>(1 + (id + mineral) % 100));
  }
  SetPlanetColonistTax(id, static_cast<uint16_t>(id % 101));
  SetPlanetNativeTax(id, static_cast<uint16_t>((id + 50) % 101));
  SetPlanetColonistHappy(id, static_cast<int32_t>(id % 400) - 300);
  SetPlanetNativeHappy(id, 100 - static_cast<int32_t>(id % 400));
  SetPlanetNativeRace(id, id % 10);
  SetPlanetNativeGovernment(id, (id + 3) % 10);
  SetPlanetNatives(id, 99u * id * 100u);
  SetPlanetTemperature(id, static_cast<uint16_t>(id % 101));
  SetPlanetBuildBase(id, id % 2);
  const char letters[] = {static_cast<char>('a' + id % 26), static_cast<char>('0' + id % 10), '\0'};
  SetPlanetFriendlyCode(id, letters);
}

// ---- Setters' checks and conversions ----

TEST_F(PlanetsTest, CargoKindsAddressSurfaceColonistsSuppliesAndCash) {
  PlaceAllPlanets();
  struct Case {
    uint32_t kind;
    uint32_t amount;
    uint32_t readBack;
  };
  const Case cases[] = {
      {CargoNeutronium, 12345, 12345},
      {CargoTritanium, 1, 1},
      {CargoDuranium, 0, 0},
      {CargoMolybdenum, 4000000000u, 4000000000u},
      {CargoColonists, 12345, 12300},
      {CargoColonists, 99, 0},
      {CargoColonists, 100, 100},
      {CargoSupplies, 777, 777},
      {CargoMegacredits, 15000, 15000},
  };
  for (const Case& c : cases) {
    SetPlanetCargo(7, c.kind, c.amount);
    EXPECT_EQ(GetPlanetCargo(7, c.kind), c.readBack) << "kind " << c.kind << " amount " << c.amount;
  }
  // The kinds are separate fields.
  SetPlanetCargo(8, CargoNeutronium, 1);
  SetPlanetCargo(8, CargoSupplies, 2);
  SetPlanetCargo(8, CargoMegacredits, 3);
  EXPECT_EQ(GetPlanetCargo(8, CargoNeutronium), 1u);
  EXPECT_EQ(GetPlanetCargo(8, CargoTritanium), 0u);
  EXPECT_EQ(GetPlanetCargo(8, CargoSupplies), 2u);
  EXPECT_EQ(GetPlanetCargo(8, CargoMegacredits), 3u);
  EXPECT_THROW(SetPlanetCargo(8, 7, 1), FatalStop);
  EXPECT_THROW(GetPlanetCargo(8, 7), FatalStop);
}

TEST_F(PlanetsTest, NativesAreGivenInPeopleAndKeptInClans) {
  PlaceAllPlanets();
  const std::pair<uint32_t, uint32_t> cases[] = {{12345, 12300}, {99, 0}, {0, 0}, {4294967295u, 4294967200u}};
  for (auto [natives, readBack] : cases) {
    SetPlanetNatives(3, natives);
    EXPECT_EQ(GetPlanetNatives(3), readBack) << natives;
  }
}

// Clearing takes every native off and leaves the rest of the planet; the
// happiness is clamped as its setter clamps it.
TEST_F(PlanetsTest, ClearingNativesKeepsTheRestOfThePlanet) {
  PlaceAllPlanets();
  SetPlanetNatives(4, 50000);
  SetPlanetNativeRace(4, 3);
  SetPlanetNativeGovernment(4, 5);
  SetPlanetNativeTax(4, 12);
  SetPlanetColonistTax(4, 7);
  ClearPlanetNatives(4, 150);
  EXPECT_EQ(GetPlanetNatives(4), 0u);
  EXPECT_EQ(GetPlanetNativeRace(4), 0u);
  EXPECT_EQ(GetPlanetNativeGovernment(4), 0u);
  EXPECT_EQ(GetPlanetNativeTax(4), 0u);
  EXPECT_EQ(GetPlanetNativeHappy(4), 100);
  EXPECT_EQ(GetPlanetColonistTax(4), 7u);
  EXPECT_THROW(ClearPlanetNatives(501, 0), FatalStop);
}

TEST_F(PlanetsTest, HappinessIsClampedToMinus300To100) {
  PlaceAllPlanets();
  const std::pair<int32_t, int16_t> cases[] = {{500, 100},   {101, 100},    {100, 100},   {0, 0},        {-300, -300},
                                               {-301, -300}, {-1000, -300}, {70000, 100}, {-70000, -300}};
  for (auto [given, stored] : cases) {
    SetPlanetColonistHappy(2, given);
    SetPlanetNativeHappy(2, given);
    EXPECT_EQ(GetPlanetColonistHappy(2), stored) << given;
    EXPECT_EQ(GetPlanetNativeHappy(2), stored) << given;
  }
}

TEST_F(PlanetsTest, TemperatureComesBackAsGiven) {
  PlaceAllPlanets();
  for (uint16_t t : {0, 10, 50, 85, 100, 101, 65535}) {
    SetPlanetTemperature(4, t);
    EXPECT_EQ(GetPlanetTemperature(4), t);
  }
}

TEST_F(PlanetsTest, ClimateNameFollowsTheTemperature) {
  PlaceAllPlanets();
  const std::pair<uint16_t, const char*> cases[] = {
      {0, "Arctic World"},      {10, "Arctic World"},     {14, "Arctic World"},     {15, "Temperate - cool"},
      {39, "Temperate - cool"}, {40, "Temperate - warm"}, {64, "Temperate - warm"}, {65, "Tropical World"},
      {84, "Tropical World"},   {85, "Desert World"},     {100, "Desert World"}};
  for (auto [t, name] : cases) {
    SetPlanetTemperature(5, t);
    EXPECT_STREQ(GetPlanetClimateName(5), name) << t;
  }
}

TEST_F(PlanetsTest, FriendlyCodeIsPaddedWithSpaces) {
  PlaceAllPlanets();
  const std::pair<const char*, const char*> cases[] = {{"a", "a  "}, {"", "   "}, {"ab", "ab "}, {"xyz", "xyz"}};
  for (auto [code, stored] : cases) {
    SetPlanetFriendlyCode(6, "QQQ");
    SetPlanetFriendlyCode(6, code);
    EXPECT_STREQ(GetPlanetFriendlyCode(6), stored) << '"' << code << '"';
  }
  EXPECT_THROW(SetPlanetFriendlyCode(6, "abcd"), FatalStop);
  EXPECT_THROW(SetPlanetFriendlyCode(6, nullptr), FatalStop);
  EXPECT_STREQ(GetPlanetFriendlyCode(6), "xyz");
}

TEST_F(PlanetsTest, SettersStopOutsideTheirLimits) {
  PlaceAllPlanets();
  struct Case {
    const char* what;
    void (*call)();
    bool stops;
  };
  const Case cases[] = {
      {"density 0", [] { SetPlanetDensity(1, 0, 0); }, true},
      {"density 101", [] { SetPlanetDensity(1, 0, 101); }, true},
      {"density 1", [] { SetPlanetDensity(1, 1, 1); }, false},
      {"density 100", [] { SetPlanetDensity(1, 3, 100); }, false},
      {"density of mineral 4", [] { SetPlanetDensity(1, 4, 50); }, true},
      {"core of mineral 4", [] { SetPlanetCore(1, 4, 50); }, true},
      {"core of mineral 3", [] { SetPlanetCore(1, 3, 50); }, false},
      {"colonist tax 101", [] { SetPlanetColonistTax(1, 101); }, true},
      {"colonist tax 100", [] { SetPlanetColonistTax(1, 100); }, false},
      {"native tax 101", [] { SetPlanetNativeTax(1, 101); }, true},
      {"native tax 0", [] { SetPlanetNativeTax(1, 0); }, false},
  };
  for (const Case& c : cases) {
    if (c.stops)
      EXPECT_THROW(c.call(), FatalStop) << c.what;
    else
      EXPECT_NO_THROW(c.call()) << c.what;
  }
  EXPECT_EQ(GetPlanetDensity(1, 1), 1u);
  EXPECT_EQ(GetPlanetDensity(1, 3), 100u);
  EXPECT_EQ(GetPlanetDensity(1, 4), 0u);
  EXPECT_EQ(GetPlanetCore(1, 3), 50u);
  EXPECT_EQ(GetPlanetCore(1, 4), 0u);
  EXPECT_NE(TakeConsole().find("Assertion failed! File: planets.cpp"), std::string::npos);
}

TEST_F(PlanetsTest, FieldOperationsStopForABadIdOrAnEmptySlot) {
  SetStarMapX(9, 1500);
  SetStarMapY(9, 1500);
  InitPlanets();  // only planet 9 is in use
  for (uint16_t id : {0, 1, 8, 10, 501, 65535}) {
    EXPECT_THROW(GetPlanetOwner(id), FatalStop) << id;
    EXPECT_THROW(SetPlanetMines(id, 1), FatalStop) << id;
    EXPECT_THROW(GetPlanetClimateName(id), FatalStop) << id;
    EXPECT_THROW(GetNativeRaceName(id), FatalStop) << id;
    EXPECT_THROW(SetPlanetFriendlyCode(id, "a"), FatalStop) << id;
  }
  EXPECT_NO_THROW(SetPlanetOwner(9, 3));
  EXPECT_EQ(GetPlanetOwner(9), 3u);
}

TEST_F(PlanetsTest, NativeNamesGoToTheCallersBufferOrTheStores) {
  PlaceAllPlanets();
  const char* races[] = {"none",      "Humanoid",  "Bovinoid",  "Reptilian",  "Avian",
                         "Amorphous", "Insectoid", "Amphibian", "Ghipsoldal", "Siliconoid"};
  const char* governments[] = {"NoGovm", "Anarchy",  "PreTribal",      "EarlyTribal",   "Tribal",
                               "Feudal", "Monarchy", "Representative", "Participatory", "Unity"};
  for (uint32_t value = 0; value < 10; ++value) {
    SetPlanetNativeRace(1, value);
    SetPlanetNativeGovernment(1, value);
    char buffer[kPlanetNameTextSize] = {};
    EXPECT_EQ(GetNativeRaceName(1, buffer), buffer);
    EXPECT_STREQ(buffer, races[value]);
    EXPECT_STREQ(GetNativeRaceName(1), races[value]);
    EXPECT_STREQ(GetNativeGovernmentName(1, buffer), governments[value]);
    EXPECT_STREQ(GetNativeGovernmentName(1), governments[value]);
    EXPECT_STREQ(NativeRaceNameOf(value), races[value]);
    EXPECT_STREQ(NativeGovernmentNameOf(value), governments[value]);
  }
  // A value without a name, from the one just past the tables on, leaves a
  // caller's buffer alone and empties the store's own.
  for (uint32_t value : {10u, 11u, 65535u, 65536u}) {
    SCOPED_TRACE(value);
    SetPlanetNativeRace(1, value);
    SetPlanetNativeGovernment(1, value);
    char buffer[kPlanetNameTextSize] = "keep";
    EXPECT_STREQ(GetNativeRaceName(1, buffer), "keep");
    EXPECT_STREQ(GetNativeGovernmentName(1, buffer), "keep");
    EXPECT_STREQ(GetNativeRaceName(1), "");
    EXPECT_STREQ(GetNativeGovernmentName(1), "");
    EXPECT_STREQ(NativeRaceNameOf(value), "");
    EXPECT_STREQ(NativeGovernmentNameOf(value), "");
  }
}

// ---- Table ----

TEST_F(PlanetsTest, InitPlanetsMarksPlanetsWithAPositionAndClearsTheRest) {
  SetStarMapX(1, 0);
  SetStarMapY(1, 5);
  SetStarMapX(2, 7);
  SetStarMapY(2, 0);
  // Planet 3 stays at (0, 0).
  InitPlanets();
  SetPlanetOwner(1, 4);
  SetPlanetCargo(2, CargoMegacredits, 99);
  InitPlanets();
  EXPECT_EQ(GetPlanetOwner(1), 0u);
  EXPECT_EQ(GetPlanetCargo(2, CargoMegacredits), 0u);
  EXPECT_THROW(GetPlanetOwner(3), FatalStop);
  EXPECT_TRUE(PlanetExists(1));
  EXPECT_TRUE(PlanetExists(2));
  EXPECT_FALSE(PlanetExists(3));
}

TEST_F(PlanetsTest, PlanetExistsFollowsTheWraparoundRectangle) {
  struct Case {
    uint16_t x, y;
    bool insideWithWrap;
  };
  const Case cases[] = {{1000, 1000, true},  {2999, 2999, true}, {3000, 2000, false},
                        {2000, 3000, false}, {999, 2000, false}, {5, 0, false}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SetStarMapX(static_cast<uint16_t>(i + 1), cases[i].x);
    SetStarMapY(static_cast<uint16_t>(i + 1), cases[i].y);
  }
  InitPlanets();
  SetWraparound(true);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(PlanetExists(static_cast<uint16_t>(i + 1)), cases[i].insideWithWrap) << cases[i].x << "," << cases[i].y;
  SetWraparound(false);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_TRUE(PlanetExists(static_cast<uint16_t>(i + 1)));
  for (uint16_t id : {0, 501, 65535}) EXPECT_FALSE(PlanetExists(id));
}

// The test of all planets at once gives PlanetExists of each: empty slots,
// positions on and off the store's half-open rectangle, wrap-around on and off.
TEST_F(PlanetsTest, ExistingPlanetsAtOnceArePlanetExistsOfEach) {
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    SetStarMapX(id, id % 7 == 0 ? 0 : static_cast<uint16_t>(995 + (id * 37) % 2010));
    SetStarMapY(id, id % 11 == 0 ? 0 : static_cast<uint16_t>(995 + (id * 53) % 2010));
  }
  InitPlanets();
  for (bool wrap : {true, false}) {
    SetWraparound(wrap);
    std::array<bool, kPlanetCount + 1> exists;
    exists.fill(true);
    MarkExistingPlanets(exists);
    EXPECT_FALSE(exists[0]);
    int missing = 0;
    for (uint16_t id = 1; id <= kPlanetCount; ++id) {
      ASSERT_EQ(exists[id], PlanetExists(id)) << id << " wrap " << wrap;
      missing += !exists[id];
    }
    EXPECT_GT(missing, 0);
  }
}

// ---- pdata.hst ----

TEST_F(PlanetsTest, OneRecordHasTheHostsByteLayout) {
  SetStarMapX(2, 1500);
  SetStarMapY(2, 1600);
  InitPlanets();
  SetPlanetOwner(2, 0x10005);  // only the low 16 bits reach the file
  SetPlanetFriendlyCode(2, "ab");
  SetPlanetMines(2, 0x0102);
  SetPlanetFactories(2, 0x0304);
  SetPlanetDefence(2, 0x0506);
  SetPlanetCargo(2, CargoNeutronium, 0x01020304);
  SetPlanetCargo(2, CargoTritanium, 0x11);
  SetPlanetCargo(2, CargoDuranium, 0x22);
  SetPlanetCargo(2, CargoMolybdenum, 0x33);
  SetPlanetCargo(2, CargoColonists, 12345);  // 123 clans
  SetPlanetCargo(2, CargoSupplies, 0x44);
  SetPlanetCargo(2, CargoMegacredits, 0x55);
  for (uint32_t m = 0; m < 4; ++m) SetPlanetCore(2, m, 0x60 + m);
  for (uint32_t m = 0; m < 4; ++m) SetPlanetDensity(2, m, static_cast<uint16_t>(10 + m));
  SetPlanetColonistTax(2, 12);
  SetPlanetNativeTax(2, 13);
  SetPlanetColonistHappy(2, -1);
  SetPlanetNativeHappy(2, -300);
  SetPlanetNativeGovernment(2, 5);
  SetPlanetNatives(2, 0x0100 * 100);
  SetPlanetNativeRace(2, 9);
  SetPlanetTemperature(2, 10);  // stored as 90
  SetPlanetBuildBase(2, 1);
  ASSERT_TRUE(WritePlanets(500));

  const std::string expected = std::string(
                                   "\x05\x00"
                                   "\x02\x00"
                                   "ab "
                                   "\x02\x01"
                                   "\x04\x03"
                                   "\x06\x05",
                                   13) +
                               "\x04\x03\x02\x01" +
                               std::string("\x11\x00\x00\x00\x22\x00\x00\x00\x33\x00\x00\x00", 12) +
                               std::string(
                                   "\x7B\x00\x00\x00"
                                   "\x44\x00\x00\x00"
                                   "\x55\x00\x00\x00",
                                   12) +
                               std::string("\x60\x00\x00\x00\x61\x00\x00\x00\x62\x00\x00\x00\x63\x00\x00\x00", 16) +
                               std::string("\x0A\x00\x0B\x00\x0C\x00\x0D\x00", 8) + std::string("\x0C\x00\x0D\x00", 4) +
                               std::string(
                                   "\xFF\xFF"
                                   "\xD4\xFE",
                                   4) +
                               std::string("\x05\x00", 2) + std::string("\x00\x01\x00\x00", 4) +
                               std::string(
                                   "\x09\x00"
                                   "\x5A\x00"
                                   "\x01\x00",
                                   6);
  ASSERT_EQ(expected.size(), 85u);
  const std::string file = ReadFileBytes("pdata.hst");
  ASSERT_EQ(file.size(), 42502u);
  EXPECT_EQ(file.substr(0, 2), std::string("\xF4\x01", 2));
  EXPECT_EQ(file.substr(2 + 85, 85), expected);
  EXPECT_EQ(file.substr(2, 85), std::string(85, '\0'));  // planet 1 is not in use
}

TEST_F(PlanetsTest, ATableWrittenAndReadBackIsIdentical) {
  PlaceAllPlanets();
  for (uint16_t id = 1; id <= kPlanetCount; ++id) FillPlanet(id);
  std::vector<std::vector<uint64_t>> before;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) before.push_back(PlanetValues(id));
  ASSERT_TRUE(WritePlanets(321));
  EXPECT_EQ(ReadFileBytes("pdata.hst").size(), 42502u);

  RestartStore();
  uint16_t count = 0;
  ASSERT_TRUE(ReadPlanets(&count));
  EXPECT_EQ(count, 321u);
  for (uint16_t id = 1; id <= kPlanetCount; ++id) EXPECT_EQ(PlanetValues(id), before[id - 1]) << "planet " << id;
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(PlanetsTest, PlanetsOutsideTheWraparoundRectangleAreWrittenAsZeros) {
  SetStarMapX(1, 1500);
  SetStarMapY(1, 1500);
  SetStarMapX(2, 3000);  // on the excluded upper edge
  SetStarMapY(2, 1500);
  SetStarMapX(3, 0);
  SetStarMapY(3, 5);
  InitPlanets();
  for (uint16_t id = 1; id <= 3; ++id) SetPlanetOwner(id, 2);

  SetWraparound(true);
  ASSERT_TRUE(WritePlanets(500));
  std::string file = ReadFileBytes("pdata.hst");
  ASSERT_EQ(file.size(), 42502u);
  EXPECT_NE(file.substr(2, 85), std::string(85, '\0'));
  EXPECT_EQ(file.substr(2 + 85, 85), std::string(85, '\0'));
  EXPECT_EQ(file.substr(2 + 170, 85), std::string(85, '\0'));
  EXPECT_EQ(GetPlanetOwner(2), 2u);  // dropped from the file, kept in the table

  SetWraparound(false);
  ASSERT_TRUE(WritePlanets(500));
  file = ReadFileBytes("pdata.hst");
  EXPECT_EQ(file.substr(2 + 85, 4), std::string("\x02\x00\x02\x00", 4));
  EXPECT_EQ(file.substr(2 + 170, 4), std::string("\x02\x00\x03\x00", 4));
}

TEST_F(PlanetsTest, ReadingPutsRecordsByPositionAndKeepsSlotsOfEmptyRecords) {
  SetStarMapX(5, 1500);
  InitPlanets();
  SetPlanetOwner(5, 6);
  // Position 1 holds a record whose id field says 7; position 5 is all zero.
  std::string file = Le16(500) + Le16(3) + Le16(7) + std::string(81, '\0');
  file += std::string(85 * 499, '\0');
  WriteFileBytes("pdata.hst", file);
  uint16_t count = 0;
  ASSERT_TRUE(ReadPlanets(&count));
  EXPECT_EQ(count, 500u);
  EXPECT_EQ(GetPlanetOwner(1), 3u);
  EXPECT_THROW(GetPlanetOwner(7), FatalStop);
  EXPECT_EQ(GetPlanetOwner(5), 6u);
}

TEST_F(PlanetsTest, ClanCountsTooLargeToShowAsPeopleGiveTheLargestValue) {
  // Clans and native clans of 0xFFFFFFFF, as a foreign file may hold them.
  std::string record = Le16(1) + Le16(1) + std::string(25, '\0') + Le32(0xFFFFFFFF) + std::string(42, '\0') +
                       Le32(0xFFFFFFFF) + std::string(6, '\0');
  ASSERT_EQ(record.size(), 85u);
  WriteFileBytes("pdata.hst", Le16(500) + record + std::string(85 * 499, '\0'));
  uint16_t count = 0;
  ASSERT_TRUE(ReadPlanets(&count));
  EXPECT_EQ(GetPlanetCargo(1, CargoColonists), 4294967295u);
  EXPECT_EQ(GetPlanetNatives(1), 4294967295u);
}

TEST_F(PlanetsTest, AShortFileIsReportedAndKeepsTheRecordsBeforeTheEnd) {
  std::string file = Le16(500) + Le16(4) + Le16(1) + std::string(81, '\0');
  file += Le16(9) + Le16(2) + std::string(40, '\0');  // record 2 ends early
  WriteFileBytes("pdata.hst", file);
  uint16_t count = 0;
  EXPECT_FALSE(ReadPlanets(&count));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'pdata.hst'\n");
  EXPECT_EQ(GetPlanetOwner(1), 4u);
  EXPECT_THROW(GetPlanetOwner(2), FatalStop);
  TakeConsole();

  WriteFileBytes("pdata.hst", std::string("\x01", 1));
  EXPECT_FALSE(ReadPlanets(&count));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'pdata.hst'\nError: Can't read file 'pdata.hst'\n");
}

TEST_F(PlanetsTest, AMissingFileIsASilentFailure) {
  uint16_t count = 77;
  EXPECT_FALSE(ReadPlanets(&count));
  EXPECT_EQ(count, 77u);
  EXPECT_EQ(TakeConsole(), "");
  EXPECT_THROW(ReadPlanets(nullptr), FatalStop);
}

TEST_F(PlanetsTest, WritingBeforeTheTableExistsIsRefused) {
  EXPECT_FALSE(WritePlanets(500));
  EXPECT_EQ(TakeConsole(), "Error: Cannot write planets file without first reading it.\n\n");
  EXPECT_FALSE(std::filesystem::exists(Path("pdata.hst")));
}

TEST_F(PlanetsTest, AFullDiskMakesTheWriteFail) {
  PlaceAllPlanets();
  WriteFileBytes("pdata.hst", "old planets");
  {
    const FullDisk full("pdata.hst");
    EXPECT_FALSE(WritePlanets(500));
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write to file 'pdata.hst'\n");
  ExpectWholeFile(directory_, "pdata.hst", "old planets");
}

TEST_F(PlanetsTest, TheTableIsReleasedWithTheStore) {
  PlaceAllPlanets();
  SetPlanetOwner(1, 5);
  RestartStore();
  EXPECT_FALSE(WritePlanets(500));  // the table is gone
  TakeConsole();
  SetStarMapX(1, 1500);
  InitPlanets();
  EXPECT_EQ(GetPlanetOwner(1), 0u);
}

}  // namespace

}  // namespace zenomap
