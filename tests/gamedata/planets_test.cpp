/*
 * Checks the planet table from its setters up to its file, pdata.hst. Most tests place planets on
 * the star map first and then call InitPlanets, because a slot without a position is not in use
 * and At stops the run for it. Values then go in through the setters and come back through the
 * matching getters, which shows the conversions the record applies. The file tests write the table
 * and compare raw bytes, or lay down bytes by hand and read them. Wrap-around is a setting outside
 * the table that changes which planets count as existing, both for queries and for writing.
 */
#include "gamedata/planets.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/starmap.h"
#include "run_stops.h"
#include "table_file_fixture.h"

namespace zenomap {

namespace {

class PlanetsTest : public TableFileTest {
 protected:
  // Places planet ids 1..500 on the map inside 1000..3000 and fills the
  // table from it.
  void PlaceAllPlanets() {
    // Planet 1 lands at (1003, 2997) and planet 500 at (2500, 1999), so each planet exists whether
    // wrap-around is on or off.
    for (uint16_t id = 1; id <= kPlanetCount; ++id) {
      data->StarMap.At(id).X = static_cast<uint16_t>(1000 + 3 * id);
      data->StarMap.At(id).Y = static_cast<uint16_t>(2999 - 2 * id);
    }
    InitPlanets(*data);
  }

  // Every value a planet holds, read through the conversions where it has one.
  std::vector<uint64_t> PlanetValues(uint16_t id) {
    const PlanetRecord& planet = data->Planets.At(id);
    // Happiness goes down to -300, so 1000 is added before the cast: -300 becomes 700 and 100
    // becomes 1100, and no value wraps around as unsigned.
    std::vector<uint64_t> values = {planet.Owner,
                                    planet.Mines,
                                    planet.Factories,
                                    planet.Defence,
                                    planet.ColonistTax,
                                    planet.NativeTax,
                                    static_cast<uint64_t>(planet.ColonistHappy + 1000),
                                    static_cast<uint64_t>(planet.NativeHappy + 1000),
                                    planet.NativeRace,
                                    planet.NativeGovernment,
                                    NativesOf(planet),
                                    TemperatureOf(planet),
                                    planet.BuildBase};
    for (uint32_t kind = 0; kind <= CargoMegacredits; ++kind) values.push_back(CargoOf(planet, kind));
    // The core and density fields are reached through arrays of member pointers, indexed by the
    // same mineral number 0..3 that SetDensity takes.
    for (uint32_t mineral = 0; mineral < 4; ++mineral) {
      values.push_back(planet.*kPlanetCoreFields[mineral]);
      values.push_back(planet.*kPlanetDensityFields[mineral]);
    }
    // The detour through unsigned char keeps a character above 127 from being sign-extended into a
    // huge number.
    for (char c : planet.FriendlyCode) values.push_back(static_cast<unsigned char>(c));
    return values;
  }

  // Gives planet id values that differ from planet to planet and field to field.
  void FillPlanet(uint16_t id) {
    // Each value must survive a write and a read unchanged, so it has to lie inside its setter's
    // limits and fit the width the file gives it.
    PlanetRecord& planet = data->Planets.At(id);
    planet.Owner = id % 12;
    planet.Mines = static_cast<uint16_t>(id * 3);
    planet.Factories = static_cast<uint16_t>(id * 5);
    planet.Defence = static_cast<uint16_t>(id * 7);
    // The amounts are multiples of 100, since colonists are kept in clans and would otherwise lose
    // their last two digits. Planet 500 reaches a little over 50 million, well within 32 bits.
    for (uint32_t kind = 0; kind <= CargoMegacredits; ++kind)
      SetCargo(planet, kind, 100000u * id + 1000u * kind + 700u);
    for (uint32_t mineral = 0; mineral < 4; ++mineral) {
      // From planet 1 on the core amounts exceed 65535, so a core field cut to 16 bits would show.
      planet.*kPlanetCoreFields[mineral] = 70000u * id + mineral;
      // Gives 1..100, the range SetDensity accepts; planet 99 gets 100 for mineral 0 and 1 for
      // mineral 1.
      SetDensity(planet, mineral, static_cast<uint16_t>(1 + (id + mineral) % 100));
    }
    SetColonistTax(planet, static_cast<uint16_t>(id % 101));
    SetNativeTax(planet, static_cast<uint16_t>((id + 50) % 101));
    // Runs from -300 (planet 400) to 99 (planet 399), so the clamp changes nothing. The native
    // value below runs the other way, from 100 down to -299.
    SetColonistHappy(planet, static_cast<int32_t>(id % 400) - 300);
    SetNativeHappy(planet, 100 - static_cast<int32_t>(id % 400));
    planet.NativeRace = id % 10;
    planet.NativeGovernment = (id + 3) % 10;
    // Equals 99 * id clans, so the conversion to clans loses nothing: planet 500 has 4950000
    // natives in 49500 clans.
    SetNatives(planet, 99u * id * 100u);
    SetTemperature(planet, static_cast<uint16_t>(id % 101));
    planet.BuildBase = id % 2;
    // Two characters for a field of three, so the padding space takes part in the round trip as
    // well; planet 27 gets "b7 ".
    const char letters[] = {static_cast<char>('a' + id % 26), static_cast<char>('0' + id % 10), '\0'};
    SetFriendlyCode(planet, letters);
  }
};

// ---- Setters' checks and conversions ----

TEST_F(PlanetsTest, CargoKindsAddressSurfaceColonistsSuppliesAndCash) {
  PlaceAllPlanets();
  struct Case {
    uint32_t kind;
    uint32_t amount;
    uint32_t readBack;
  };
  // Colonists are kept in clans of 100 and rounded down: 12345 becomes 123 clans and reads as
  // 12300, while 99 is less than one clan and reads as 0. The other kinds come back exactly, even
  // 4000000000, which would be negative as a signed 32-bit number.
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
    SetCargo(data->Planets.At(7), c.kind, c.amount);
    EXPECT_EQ(CargoOf(data->Planets.At(7), c.kind), c.readBack) << "kind " << c.kind << " amount " << c.amount;
  }
  // The kinds are separate fields.
  SetCargo(data->Planets.At(8), CargoNeutronium, 1);
  // Planet 8 was not touched by the cases above, so tritanium, which is not set here, must still
  // read 0.
  SetCargo(data->Planets.At(8), CargoSupplies, 2);
  SetCargo(data->Planets.At(8), CargoMegacredits, 3);
  EXPECT_EQ(CargoOf(data->Planets.At(8), CargoNeutronium), 1u);
  EXPECT_EQ(CargoOf(data->Planets.At(8), CargoTritanium), 0u);
  EXPECT_EQ(CargoOf(data->Planets.At(8), CargoSupplies), 2u);
  EXPECT_EQ(CargoOf(data->Planets.At(8), CargoMegacredits), 3u);
  // A kind outside the known ones stops both the setter and the getter, with the assertion raised
  // inside planets.cpp rather than at the caller.
  EXPECT_STOP(SetCargo(data->Planets.At(8), 7, 1), AssertionIn("planets.cpp"));
  EXPECT_STOP(CargoOf(data->Planets.At(8), 7), AssertionIn("planets.cpp"));
}

TEST_F(PlanetsTest, NativesAreGivenInPeopleAndKeptInClans) {
  PlaceAllPlanets();
  // 4294967295 people make 42949672 clans, which read back as 4294967200; the largest input is
  // rounded down like any other and does not overflow.
  const std::pair<uint32_t, uint32_t> cases[] = {{12345, 12300}, {99, 0}, {0, 0}, {4294967295u, 4294967200u}};
  for (auto [natives, readBack] : cases) {
    SetNatives(data->Planets.At(3), natives);
    EXPECT_EQ(NativesOf(data->Planets.At(3)), readBack) << natives;
  }
}

// Clearing takes every native off and leaves the rest of the planet; the
// happiness is clamped as its setter clamps it.
TEST_F(PlanetsTest, ClearingNativesKeepsTheRestOfThePlanet) {
  PlaceAllPlanets();
  SetNatives(data->Planets.At(4), 50000);
  data->Planets.At(4).NativeRace = 3;
  data->Planets.At(4).NativeGovernment = 5;
  SetNativeTax(data->Planets.At(4), 12);
  SetColonistTax(data->Planets.At(4), 7);
  // The new happiness is passed already clamped: 150 becomes 100 before the call, and that is the
  // value expected below. Race, government and native tax drop to 0, while the colonist tax of 7
  // stays.
  ClearPlanetNatives(data->Planets.At(4), ClampPlanetHappiness(150));
  EXPECT_EQ(NativesOf(data->Planets.At(4)), 0u);
  EXPECT_EQ(data->Planets.At(4).NativeRace, 0u);
  EXPECT_EQ(data->Planets.At(4).NativeGovernment, 0u);
  EXPECT_EQ(data->Planets.At(4).NativeTax, 0u);
  EXPECT_EQ(data->Planets.At(4).NativeHappy, 100);
  EXPECT_EQ(data->Planets.At(4).ColonistTax, 7u);
  // The stop comes from At, which refuses id 501 while the argument is evaluated, so the assertion
  // names this test file and not planets.cpp.
  EXPECT_STOP(ClearPlanetNatives(data->Planets.At(501), ClampPlanetHappiness(0)), AssertionIn("planets_test.cpp"));
}

TEST_F(PlanetsTest, HappinessIsClampedToMinus300To100) {
  PlaceAllPlanets();
  // 101 and -301 are the first values on each side that get pulled back. 70000 and -70000 do not
  // fit the 16-bit field at all and still end at the limits.
  const std::pair<int32_t, int16_t> cases[] = {{500, 100},   {101, 100},    {100, 100},   {0, 0},        {-300, -300},
                                               {-301, -300}, {-1000, -300}, {70000, 100}, {-70000, -300}};
  for (auto [given, stored] : cases) {
    SetColonistHappy(data->Planets.At(2), given);
    SetNativeHappy(data->Planets.At(2), given);
    EXPECT_EQ(data->Planets.At(2).ColonistHappy, stored) << given;
    EXPECT_EQ(data->Planets.At(2).NativeHappy, stored) << given;
  }
}

TEST_F(PlanetsTest, TemperatureComesBackAsGiven) {
  PlaceAllPlanets();
  // The record does not hold the temperature as given (10 is stored as 90, see the byte layout
  // test), so the getter has to undo what the setter does. 101 and 65535 show that neither of them
  // clamps.
  for (uint16_t t : {0, 10, 50, 85, 100, 101, 65535}) {
    SetTemperature(data->Planets.At(4), t);
    EXPECT_EQ(TemperatureOf(data->Planets.At(4)), t);
  }
}

TEST_F(PlanetsTest, ClimateNameFollowsTheTemperature) {
  PlaceAllPlanets();
  // The cases sit on both sides of each boundary: a new climate starts at 15, 40, 65 and 85, and
  // the lower bound belongs to the warmer one.
  const std::pair<uint16_t, const char*> cases[] = {
      {0, "Arctic World"},      {10, "Arctic World"},     {14, "Arctic World"},     {15, "Temperate - cool"},
      {39, "Temperate - cool"}, {40, "Temperate - warm"}, {64, "Temperate - warm"}, {65, "Tropical World"},
      {84, "Tropical World"},   {85, "Desert World"},     {100, "Desert World"}};
  for (auto [t, name] : cases) {
    SetTemperature(data->Planets.At(5), t);
    EXPECT_STREQ(ClimateNameOf(TemperatureOf(data->Planets.At(5))), name) << t;
  }
}

TEST_F(PlanetsTest, FriendlyCodeIsPaddedWithSpaces) {
  PlaceAllPlanets();
  const std::pair<const char*, const char*> cases[] = {{"a", "a  "}, {"", "   "}, {"ab", "ab "}, {"xyz", "xyz"}};
  for (auto [code, stored] : cases) {
    // Filling the field first makes leftovers visible: if "a" were stored without padding, the
    // result would be "aQQ" or similar instead of "a  ".
    SetFriendlyCode(data->Planets.At(6), "QQQ");
    SetFriendlyCode(data->Planets.At(6), code);
    // Three characters plus the terminator, which the field in the record itself has no room for.
    char buffer[4];
    EXPECT_STREQ(FriendlyCodeOf(data->Planets.At(6), buffer), stored) << '"' << code << '"';
  }
  // Four characters do not fit the field; the code is refused rather than cut, and so is a null
  // pointer.
  EXPECT_STOP(SetFriendlyCode(data->Planets.At(6), "abcd"), AssertionIn("planets.cpp"));
  EXPECT_STOP(SetFriendlyCode(data->Planets.At(6), nullptr), AssertionIn("planets.cpp"));
  // The refused calls leave the field alone: it still holds "xyz" from the last case.
  EXPECT_STREQ(FieldText(data->Planets.At(6).FriendlyCode).c_str(), "xyz");
}

TEST_F(PlanetsTest, SettersStopOutsideTheirLimits) {
  PlaceAllPlanets();
  struct Case {
    const char* what;
    std::function<void()> call;
    bool stops;
  };
  // Densities run from 1 to 100 and taxes from 0 to 100, so 0 is refused for one and accepted for
  // the other. Mineral 4 is one past the last index.
  const Case cases[] = {
      {"density 0", [&] { SetDensity(data->Planets.At(1), 0, 0); }, true},
      {"density 101", [&] { SetDensity(data->Planets.At(1), 0, 101); }, true},
      {"density 1", [&] { SetDensity(data->Planets.At(1), 1, 1); }, false},
      {"density 100", [&] { SetDensity(data->Planets.At(1), 3, 100); }, false},
      {"density of mineral 4", [&] { SetDensity(data->Planets.At(1), 4, 50); }, true},
      {"colonist tax 101", [&] { SetColonistTax(data->Planets.At(1), 101); }, true},
      {"colonist tax 100", [&] { SetColonistTax(data->Planets.At(1), 100); }, false},
      {"native tax 101", [&] { SetNativeTax(data->Planets.At(1), 101); }, true},
      {"native tax 0", [&] { SetNativeTax(data->Planets.At(1), 0); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stops)
      EXPECT_STOP(c.call(), AssertionIn("planets.cpp"));
    else
      c.call();
  }
  // The two accepted densities must have reached minerals 1 and 3, which also shows that the
  // mineral number selects the field.
  EXPECT_EQ(data->Planets.At(1).*kPlanetDensityFields[1], 1u);
  EXPECT_EQ(data->Planets.At(1).*kPlanetDensityFields[3], 100u);
}

TEST_F(PlanetsTest, FieldOperationsStopForABadIdOrAnEmptySlot) {
  data->StarMap.At(9).X = 1500;
  data->StarMap.At(9).Y = 1500;
  InitPlanets(*data);  // only planet 9 is in use
  // 0, 501 and 65535 lie outside 1..500, while 1, 8 and 10 are valid ids whose slots are not in
  // use. At treats both the same, before anything is read or written, and reports the caller's
  // file.
  for (uint16_t id : {0, 1, 8, 10, 501, 65535}) {
    EXPECT_STOP((void)data->Planets.At(id), AssertionIn("planets_test.cpp")) << id;
    EXPECT_STOP(data->Planets.At(id).Mines = 1, AssertionIn("planets_test.cpp")) << id;
    EXPECT_STOP(SetFriendlyCode(data->Planets.At(id), "a"), AssertionIn("planets_test.cpp")) << id;
  }
  data->Planets.At(9).Owner = 3;
  EXPECT_EQ(data->Planets.At(9).Owner, 3u);
}

TEST_F(PlanetsTest, NativeNamesByValue) {
  const char* races[] = {"none",      "Humanoid",  "Bovinoid",  "Reptilian",  "Avian",
                         "Amorphous", "Insectoid", "Amphibian", "Ghipsoldal", "Siliconoid"};
  const char* governments[] = {"NoGovm", "Anarchy",  "PreTribal",      "EarlyTribal",   "Tribal",
                               "Feudal", "Monarchy", "Representative", "Participatory", "Unity"};
  for (uint32_t value = 0; value < 10; ++value) {
    EXPECT_STREQ(NativeRaceNameOf(value), races[value]);
    EXPECT_STREQ(NativeGovernmentNameOf(value), governments[value]);
  }
  // A value without a name, from the one just past the tables on.
  for (uint32_t value : {10u, 11u, 65535u, 65536u}) {
    // 65536 would turn into 0 if the value were cut to 16 bits, and would then give "none" and
    // "NoGovm" instead of an empty text.
    EXPECT_STREQ(NativeRaceNameOf(value), "") << value;
    EXPECT_STREQ(NativeGovernmentNameOf(value), "") << value;
  }
}

// ---- Table ----

TEST_F(PlanetsTest, InitPlanetsMarksPlanetsWithAPositionAndClearsTheRest) {
  // One coordinate other than zero is enough for a position: planets 1 and 2 each have a 0 in one
  // axis and are still marked as in use.
  data->StarMap.At(1).X = 0;
  data->StarMap.At(1).Y = 5;
  data->StarMap.At(2).X = 7;
  data->StarMap.At(2).Y = 0;
  // Planet 3 stays at (0, 0).
  InitPlanets(*data);
  // These values must be gone after the second InitPlanets, which clears the slots in use as well
  // and does not just add new ones.
  data->Planets.At(1).Owner = 4;
  SetCargo(data->Planets.At(2), CargoMegacredits, 99);
  InitPlanets(*data);
  EXPECT_EQ(data->Planets.At(1).Owner, 0u);
  EXPECT_EQ(CargoOf(data->Planets.At(2), CargoMegacredits), 0u);
  EXPECT_STOP((void)data->Planets.At(3), AssertionIn("planets_test.cpp"));
  // (0, 5) and (7, 0) lie far off the wrap-around rectangle, so these answers hold only while
  // wrap-around is off.
  EXPECT_TRUE(PlanetExists(*data, 1));
  EXPECT_TRUE(PlanetExists(*data, 2));
  EXPECT_FALSE(PlanetExists(*data, 3));
}

TEST_F(PlanetsTest, PlanetExistsFollowsTheWraparoundRectangle) {
  struct Case {
    uint16_t x, y;
    bool insideWithWrap;
  };
  // The rectangle is half-open, 1000 <= x, y < 3000: 1000 and 2999 are inside, 999 and 3000 are
  // outside. One axis out of range is enough to drop a planet.
  const Case cases[] = {{1000, 1000, true},  {2999, 2999, true}, {3000, 2000, false},
                        {2000, 3000, false}, {999, 2000, false}, {5, 0, false}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Case i goes to planet i + 1, because ids start at 1.
    data->StarMap.At(static_cast<uint16_t>(i + 1)).X = cases[i].x;
    data->StarMap.At(static_cast<uint16_t>(i + 1)).Y = cases[i].y;
  }
  InitPlanets(*data);
  // Switched after InitPlanets on purpose: the setting is looked at when PlanetExists is called,
  // so no new InitPlanets is needed after a change.
  SetWraparound(true);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(PlanetExists(*data, static_cast<uint16_t>(i + 1)), cases[i].insideWithWrap)
        << cases[i].x << "," << cases[i].y;
  SetWraparound(false);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_TRUE(PlanetExists(*data, static_cast<uint16_t>(i + 1)));
  // Unlike At, PlanetExists answers false for an id outside 1..500 and does not stop the run.
  for (uint16_t id : {0, 501, 65535}) EXPECT_FALSE(PlanetExists(*data, id));
}

// The test of all planets at once gives PlanetExists of each: empty slots,
// positions on and off the store's half-open rectangle, wrap-around on and off.
TEST_F(PlanetsTest, ExistingPlanetsAtOnceArePlanetExistsOfEach) {
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    // Coordinates spread over 995..3004, a little past the rectangle on both sides; planet 1 is at
    // (1032, 1048). Multiples of 7 lose their x and multiples of 11 their y, so multiples of 77
    // sit at (0, 0) and are empty slots.
    data->StarMap.At(id).X = id % 7 == 0 ? 0 : static_cast<uint16_t>(995 + (id * 37) % 2010);
    data->StarMap.At(id).Y = id % 11 == 0 ? 0 : static_cast<uint16_t>(995 + (id * 53) % 2010);
  }
  InitPlanets(*data);
  for (bool wrap : {true, false}) {
    SetWraparound(wrap);
    std::array<bool, kPlanetCount + 1> exists;
    // Starting from true means that each false below was really written by MarkExistingPlanets,
    // including the one at index 0, which belongs to no planet.
    exists.fill(true);
    MarkExistingPlanets(*data, exists);
    EXPECT_FALSE(exists[0]);
    int missing = 0;
    for (uint16_t id = 1; id <= kPlanetCount; ++id) {
      ASSERT_EQ(exists[id], PlanetExists(*data, id)) << id << " wrap " << wrap;
      missing += !exists[id];
    }
    // Guards against a comparison in which no planet is missing. Even with wrap-around off the six
    // multiples of 77 up to 462 are.
    EXPECT_GT(missing, 0);
  }
}

// ---- pdata.hst ----

TEST_F(PlanetsTest, OneRecordHasTheHostsByteLayout) {
  data->StarMap.At(2).X = 1500;
  data->StarMap.At(2).Y = 1600;
  InitPlanets(*data);
  data->Planets.At(2).Owner = 0x10005;  // only the low 16 bits reach the file
  SetFriendlyCode(data->Planets.At(2), "ab");
  // The two bytes of each number differ, so a swapped byte order or two exchanged fields would
  // show in the file.
  data->Planets.At(2).Mines = 0x0102;
  data->Planets.At(2).Factories = 0x0304;
  data->Planets.At(2).Defence = 0x0506;
  SetCargo(data->Planets.At(2), CargoNeutronium, 0x01020304);
  SetCargo(data->Planets.At(2), CargoTritanium, 0x11);
  SetCargo(data->Planets.At(2), CargoDuranium, 0x22);
  SetCargo(data->Planets.At(2), CargoMolybdenum, 0x33);
  SetCargo(data->Planets.At(2), CargoColonists, 12345);  // 123 clans
  SetCargo(data->Planets.At(2), CargoSupplies, 0x44);
  SetCargo(data->Planets.At(2), CargoMegacredits, 0x55);
  for (uint32_t m = 0; m < 4; ++m) data->Planets.At(2).*kPlanetCoreFields[m] = 0x60 + m;
  for (uint32_t m = 0; m < 4; ++m) SetDensity(data->Planets.At(2), m, static_cast<uint16_t>(10 + m));
  SetColonistTax(data->Planets.At(2), 12);
  SetNativeTax(data->Planets.At(2), 13);
  // Negative values are stored in two's complement, low byte first: -1 gives FF FF and -300, which
  // is 0xFED4, gives D4 FE.
  SetColonistHappy(data->Planets.At(2), -1);
  SetNativeHappy(data->Planets.At(2), -300);
  data->Planets.At(2).NativeGovernment = 5;
  // 25600 people are 256 clans, so the file holds 00 01 00 00.
  SetNatives(data->Planets.At(2), 0x0100 * 100);
  data->Planets.At(2).NativeRace = 9;
  SetTemperature(data->Planets.At(2), 10);  // stored as 90
  data->Planets.At(2).BuildBase = 1;
  ASSERT_TRUE(Succeeds(WritePlanets(*data, 500)));

  // The pieces follow the file order: owner, id, code, the three structure counts, minerals,
  // clans, supplies, cash, core, densities, taxes, happiness, government, native clans, race,
  // temperature and base. The lengths are given because a zero byte would otherwise end the text.
  // The literals are split because "\x00ab" in one piece would be read as a single hex escape.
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
  // A 16-bit count followed by 500 records of 85 bytes: 2 + 500 * 85 = 42502.
  ASSERT_EQ(file.size(), 42502u);
  EXPECT_EQ(file.substr(0, 2), std::string("\xF4\x01", 2));
  // The record of planet n starts at 2 + 85 * (n - 1), so planet 2 starts at 87.
  EXPECT_EQ(file.substr(2 + 85, 85), expected);
  EXPECT_EQ(file.substr(2, 85), std::string(85, '\0'));  // planet 1 is not in use
}

TEST_F(PlanetsTest, ATableWrittenAndReadBackIsIdentical) {
  PlaceAllPlanets();
  for (uint16_t id = 1; id <= kPlanetCount; ++id) FillPlanet(id);
  std::vector<std::vector<uint64_t>> before;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) before.push_back(PlanetValues(id));
  // The count is a number stored in the file and handed back by the read. It does not limit the
  // records: all 500 are written, as the size below shows.
  ASSERT_TRUE(Succeeds(WritePlanets(*data, 321)));
  EXPECT_EQ(ReadFileBytes("pdata.hst").size(), 42502u);

  // Replaces the game data with a fresh one, so the values compared below can have come only from
  // the file.
  RestartStore();
  uint16_t count = 0;
  ASSERT_TRUE(Succeeds(ReadPlanets(data->Planets, count)));
  EXPECT_EQ(count, 321u);
  for (uint16_t id = 1; id <= kPlanetCount; ++id) EXPECT_EQ(PlanetValues(id), before[id - 1]) << "planet " << id;
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(PlanetsTest, PlanetsOutsideTheWraparoundRectangleAreWrittenAsZeros) {
  data->StarMap.At(1).X = 1500;
  data->StarMap.At(1).Y = 1500;
  data->StarMap.At(2).X = 3000;  // on the excluded upper edge
  data->StarMap.At(2).Y = 1500;
  data->StarMap.At(3).X = 0;
  data->StarMap.At(3).Y = 5;
  InitPlanets(*data);
  // A non-zero owner in each record makes a written planet differ from a zeroed one.
  for (uint16_t id = 1; id <= 3; ++id) data->Planets.At(id).Owner = 2;

  SetWraparound(true);
  ASSERT_TRUE(Succeeds(WritePlanets(*data, 500)));
  std::string file = ReadFileBytes("pdata.hst");
  ASSERT_EQ(file.size(), 42502u);
  EXPECT_NE(file.substr(2, 85), std::string(85, '\0'));
  EXPECT_EQ(file.substr(2 + 85, 85), std::string(85, '\0'));
  EXPECT_EQ(file.substr(2 + 170, 85), std::string(85, '\0'));
  EXPECT_EQ(data->Planets.At(2).Owner, 2u);  // dropped from the file, kept in the table

  // The table still has all three planets, so writing again without wrap-around brings back the
  // two that were left out, with owner and id in front.
  SetWraparound(false);
  ASSERT_TRUE(Succeeds(WritePlanets(*data, 500)));
  file = ReadFileBytes("pdata.hst");
  EXPECT_EQ(file.substr(2 + 85, 4), std::string("\x02\x00\x02\x00", 4));
  EXPECT_EQ(file.substr(2 + 170, 4), std::string("\x02\x00\x03\x00", 4));
}

TEST_F(PlanetsTest, ReadingPutsRecordsByPositionAndKeepsSlotsOfEmptyRecords) {
  data->StarMap.At(5).X = 1500;
  InitPlanets(*data);
  data->Planets.At(5).Owner = 6;
  // Position 1 holds a record whose id field says 7; position 5 is all zero.
  std::string file = Le16(500) + Le16(3) + Le16(7) + std::string(81, '\0');
  // The other 499 records are all zero, position 5 among them.
  file += std::string(85 * 499, '\0');
  WriteFileBytes("pdata.hst", file);
  uint16_t count = 0;
  ASSERT_TRUE(Succeeds(ReadPlanets(data->Planets, count)));
  EXPECT_EQ(count, 500u);
  // Planet 1 has no position on the star map; reading a record that is not empty is enough to put
  // its slot in use.
  EXPECT_EQ(data->Planets.At(1).Owner, 3u);
  // The id field of the record is ignored: the 7 in it did not bring planet 7 into use.
  EXPECT_STOP((void)data->Planets.At(7), AssertionIn("planets_test.cpp"));
  // An all-zero record does not clear its slot, so planet 5 keeps the owner it had before the
  // read.
  EXPECT_EQ(data->Planets.At(5).Owner, 6u);
}

TEST_F(PlanetsTest, ClanCountsTooLargeToShowAsPeopleGiveTheLargestValue) {
  // Clans and native clans of 0xFFFFFFFF, as a foreign file may hold them.
  std::string record = Le16(1) + Le16(1) + std::string(25, '\0') + Le32(0xFFFFFFFF) + std::string(42, '\0') +
                       Le32(0xFFFFFFFF) + std::string(6, '\0');
  // The two clan counts sit at offsets 29 and 75 of the record; the zero runs of 25 and 42 bytes
  // put them there.
  ASSERT_EQ(record.size(), 85u);
  WriteFileBytes("pdata.hst", Le16(500) + record + std::string(85 * 499, '\0'));
  uint16_t count = 0;
  ASSERT_TRUE(Succeeds(ReadPlanets(data->Planets, count)));
  // 4294967295 clans times 100 does not fit 32 bits. The getters give the largest 32-bit value
  // instead of a wrapped product.
  EXPECT_EQ(CargoOf(data->Planets.At(1), CargoColonists), 4294967295u);
  EXPECT_EQ(NativesOf(data->Planets.At(1)), 4294967295u);
}

TEST_F(PlanetsTest, AShortFileIsReportedAndKeepsTheRecordsBeforeTheEnd) {
  std::string file = Le16(500) + Le16(4) + Le16(1) + std::string(81, '\0');
  // Record 2 has 44 of its 85 bytes. Its owner and id are complete, yet planet 2 must not come
  // into use.
  file += Le16(9) + Le16(2) + std::string(40, '\0');  // record 2 ends early
  WriteFileBytes("pdata.hst", file);
  uint16_t count = 0;
  EXPECT_FALSE(Succeeds(ReadPlanets(data->Planets, count)));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'pdata.hst'\n");
  EXPECT_EQ(data->Planets.At(1).Owner, 4u);
  EXPECT_STOP((void)data->Planets.At(2), AssertionIn("planets_test.cpp"));
  // Empties the console so that the next comparison sees the messages of the second read alone.
  TakeConsole();

  // One byte is not enough even for the count, and then the message appears twice.
  WriteFileBytes("pdata.hst", std::string("\x01", 1));
  EXPECT_FALSE(Succeeds(ReadPlanets(data->Planets, count)));
  EXPECT_EQ(TakeConsole(), "Error: Can't read file 'pdata.hst'\nError: Can't read file 'pdata.hst'\n");
}

TEST_F(PlanetsTest, AMissingFileIsASilentFailure) {
  uint16_t count = 77;
  EXPECT_FALSE(Succeeds(ReadPlanets(data->Planets, count)));
  // The caller's count is left as it was; a missing file also prints nothing, unlike a short one.
  EXPECT_EQ(count, 77u);
  EXPECT_EQ(TakeConsole(), "");
}

TEST_F(PlanetsTest, WritingBeforeTheTableExistsIsRefused) {
  EXPECT_FALSE(Succeeds(WritePlanets(*data, 500)));
  EXPECT_EQ(TakeConsole(), "Error: Cannot write planets file without first reading it.\n\n");
  // The write is refused before the file is created, so an attempt without a table leaves no trace
  // on disk.
  EXPECT_FALSE(std::filesystem::exists(Path("pdata.hst")));
}

TEST_F(PlanetsTest, AFullDiskMakesTheWriteFail) {
  PlaceAllPlanets();
  WriteFileBytes("pdata.hst", "old planets");
  {
    // Lives only in this inner block, so that the full disk is over before the file is checked.
    // The old contents must then still be there in full.
    const FullDisk full("pdata.hst");
    EXPECT_FALSE(Succeeds(WritePlanets(*data, 500)));
  }
  EXPECT_EQ(TakeConsole(), "Error: Can't write to file 'pdata.hst'\n");
  ExpectWholeFile(directory_, "pdata.hst", "old planets");
}

TEST_F(PlanetsTest, FreshGameDataHasNoTable) {
  PlaceAllPlanets();
  data->Planets.At(1).Owner = 5;
  RestartStore();
  // The planets placed before the restart must not count as a table any more, so the write is
  // refused.
  EXPECT_FALSE(Succeeds(WritePlanets(*data, 500)));  // a table never used
  TakeConsole();
  data->StarMap.At(1).X = 1500;
  InitPlanets(*data);
  // The owner 5 set before the restart must not come back with the new table.
  EXPECT_EQ(data->Planets.At(1).Owner, 0u);
}

}  // namespace

}  // namespace zenomap
