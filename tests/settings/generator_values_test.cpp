// Assignments of the fixed %ZENOMAP keys: accepted values and what they
// store, refused values with their exact messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/generator_keys.h"
#include "settings/generator_reader.h"
#include "settings/generator_settings.h"
#include "settings_fixture.h"
#include "stored_value.h"

namespace zenomap {

namespace {

using Numbers = std::vector<int64_t>;

Numbers Repeat(int64_t value) { return Numbers(11, value); }

struct Accepted {
  const char* key;
  const char* value;
  Numbers stored;
};

class GeneratorValuesTest : public SettingsTest {};

TEST_F(GeneratorValuesTest, AcceptedValuesAreStoredWhole) {
  const std::vector<Accepted> cases = {
      // yes/no
      {"NoAmorphousOnHomePlanets", "TRUE", {1}},
      {"NoAmorphousOnHomePlanets", "yes", {1}},
      {"AdjustBasesTechs", "False", {0}},
      {"AdjustBasesTechs", "no", {0}},
      // integer, with text after the last number ignored
      {"NativesOnPlanetFrequency", "1000", {1000}},
      {"NativesOnPlanetFrequency", "  0", {0}},
      {"NativesOnPlanetFrequency", "60 planets in a hundred", {60}},
      {"MaxHWCounter", "2147483647", {2147483647}},
      // players: one value for all, or eleven
      {"OwnedPlanets", "3", Repeat(3)},
      {"OwnedPlanets", "1,2,3,4,5,6,7,8,9,10,11", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"OwnedPlanets", "0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100}},
      // values beyond 16 bits are kept whole
      {"HomeworldClans", "100000", Repeat(100000)},
      {"HomeworldCash", "2147483647", Repeat(2147483647)},
      {"HomeworldColonistHappy", "500", Repeat(500)},
      {"NativeRange", "0,160000", {0, 160000}},
      // players yes/no: "," and "." are blanks; words after the eleventh are ignored
      {"RaceIsPlaying", "No", Repeat(0)},
      {"RaceIsPlaying", "yes.no.yes.no.yes.no.yes.no.yes.no.yes", {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
      {"BaseFreeHulls", "No, No, No, No, No, No, No, No, No, No, Yes, maybe", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      // fixed lists
      {"PlanetCoreUsualFrequency", "1, 2,3,  4", {1, 2, 3, 4}},
      {"PlanetSurfaceRanges", "5,5,5,5,5,5,5,5", {5, 5, 5, 5, 5, 5, 5, 5}},
      {"NativeTypeFrequencies", "1,2,3,4,5,6,7,8,9", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"PlayerRace", "11,10,9,8,7,6,5,4,3,2,1", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {"DefaultHomePlanet", "1,2,3,4,5,6,7,100", {1, 2, 3, 4, 5, 6, 7, 100}},
      // pairs and rectangles of no size are in order
      {"BaseHopsLimit", "50,50", {50, 50}},
      {"HomeworldsRange", "5,5,5,5", {5, 5, 5, 5}},
      {"WraparoundRectangle", "0,0,10,20", {0, 0, 10, 20}},
      // hull list: 1..20 numbers, the rest ignored
      {"FreeShipsHull", "3", {3}},
      {"FreeShipsHull",
       "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,999",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      // the tightened ranges at their bounds
      {"HomeworldColonistTax", "100", Repeat(100)},
      {"HomeworldDensityN", "1", Repeat(1)},
      {"MaxMineTurns", "1", {1}},
      {"HomeworldMines", "65535", Repeat(65535)},
  };
  for (const Accepted& c : cases) {
    read = SettingsRead{};
    EXPECT_EQ(Assign(c.key, c.value), 1) << c.key << " = " << c.value;
    EXPECT_EQ(StoredNumbers(read.Settings, c.key), c.stored) << c.key << " = " << c.value;
    EXPECT_EQ(StateOf(c.key), KeyRead) << c.key;
  }
  EXPECT_EQ(TakeConsole(), "");
}

struct Refused {
  const char* key;
  const char* value;
  const char* message;
};

constexpr const char* kInteger = "Error: Illegal integer value or not valid number of arguments.\n";
constexpr const char* kBoolean = "Error: Illegal Boolean value or not valid number of arguments.\n";
constexpr const char* kRange = "Error: Argument out of range.\n";

TEST_F(GeneratorValuesTest, RefusedValuesNameTheirReason) {
  const std::vector<Refused> cases = {
      // wrong count or no number
      {"NativesOnPlanetFrequency", "many", kInteger},
      {"NativesOnPlanetFrequency", "1,2", kInteger},
      {"OwnedPlanets", "1,2", kInteger},
      {"OwnedPlanets", "1,2,3,4,5,6,7,8,9,10,11,12", kInteger},
      {"PlanetCoreUsualFrequency", "1,2,3", kInteger},
      {"PlanetCoreUsualFrequency", "1,2,3,4,5", kInteger},
      {"PlanetCoreUsualFrequency", "1,2 ,3,4", kInteger},  // a blank before the comma ends the list
      {"NativeTypeFrequencies", "1,2,3,4,5,6,7,8", kInteger},
      {"NativeRange", "250", kInteger},
      {"PlayerRace", "1", kInteger},
      {"FreeShipsHull", "large", kInteger},
      // yes/no words and counts
      {"NoAmorphousOnHomePlanets", "Y", kBoolean},
      {"NoAmorphousOnHomePlanets", "1", kBoolean},
      {"NoAmorphousOnHomePlanets", "Yes No", kBoolean},
      {"NoAmorphousOnHomePlanets", "Yes,", kBoolean},
      {"RaceIsPlaying", "Yes,No", kBoolean},
      {"RaceIsPlaying", "Yes,Yes,Yes,Yes,Yes,maybe,Yes,Yes,Yes,Yes,Yes", kBoolean},
      // outside the range
      {"HomeworldsRadius", "2000", kRange},
      {"HomeworldsRadius", "-1", kRange},
      {"IonStormsNumber", "0", kRange},
      {"HomeworldCash", "2147483648", kRange},
      {"NativesOnPlanetFrequency", "99999999999999999999999", kRange},
      {"NativesOnPlanetFrequency", "-99999999999999999999999", kRange},
      {"PlanetDensityRanges", "0,10,10,10,100,100,100,100", kRange},
      {"FreeShipsHull", "17,106", kRange},
      {"OwnedPlanets", "1,1,1,1,1,1,1,1,1,1,101", kRange},
      {"HomeworldColonistTax", "101", kRange},
      {"HomeworldDensityM", "0", kRange},
      {"MaxMineTurns", "0", kRange},
      {"HomeworldMines", "65536", kRange},
      {"HomeworldFactories", "65536", kRange},
      {"HomeworldDefence", "65536", kRange},
      {"DefaultHomePlanet", "1000,10,100,5,0,0,80,101", kRange},
      // reversed ranges
      {"NativeRange", "10000,250", kRange},
      {"BaseHopsLimit", "100,0", kRange},
      {"PlanetSurfaceRanges", "300,0,0,0,250,50,40,25", kRange},
      {"PlanetCoreRangesUsual", "0,0,0,201,700,500,500,200", kRange},
      {"PlanetCoreRangesAlternate", "0,12001,0,0,12000,12000,12000,12000", kRange},
      {"PlanetDensityRanges", "10,10,100,10,100,100,99,100", kRange},
      {"WraparoundRectangle", "3000,1000,1000,3000", kRange},
      {"HomeworldsRange", "1200,2800,2800,1200", kRange},
      {"WormholeStartRange", "3001,1000,3000,3000", kRange},
      {"WormholeEndRange", "1000,3001,3000,3000", kRange},
      {"IonStormsCenterRange", "2,0,1,0", kRange},
      // unknown keys
      {"NoSuchKey", "1", "Error: Not valid ZENOMAP parameter : NoSuchKey\n"},
      {"Owned Planets", "1", "Error: Not valid ZENOMAP parameter : Owned Planets\n"},
  };
  for (const Refused& c : cases) {
    read = SettingsRead{};
    const GeneratorSettings before = read.Settings;
    const KeyStates states = read.States;
    EXPECT_EQ(Assign(c.key, c.value), 0) << c.key << " = " << c.value;
    EXPECT_EQ(TakeConsole(), c.message) << c.key << " = " << c.value;
    EXPECT_TRUE(read.Settings == before) << c.key << " = " << c.value << " changed a setting";
    EXPECT_EQ(read.States, states) << c.key;
  }
}

TEST_F(GeneratorValuesTest, KeysMatchWithoutLetterCaseAndValuesKeepTheirs) {
  EXPECT_EQ(Assign("ownedPLANETS", "4"), 1);
  EXPECT_EQ(read.Settings.OwnedPlanets[11], 4);
  EXPECT_EQ(Assign("password3", "SeCrEt-Word-Long"), 1);
  EXPECT_EQ(read.Settings.Password3, "SeCrEt-Wor");
  EXPECT_EQ(Assign("InitialPassword", "x y"), 1);
  EXPECT_EQ(read.Settings.InitialPassword, "x y");
}

TEST_F(GeneratorValuesTest, ALaterAssignmentReplacesTheEarlierOne) {
  EXPECT_EQ(Assign("OwnedPlanets", "1,2,3,4,5,6,7,8,9,10,11"), 1);
  EXPECT_EQ(Assign("OwnedPlanets", "7"), 1);
  EXPECT_EQ(StoredNumbers(read.Settings, "OwnedPlanets"), Repeat(7));
  EXPECT_EQ(Assign("FreeShipsHull", "1,2,3"), 1);
  EXPECT_EQ(Assign("FreeShipsHull", "9"), 1);
  EXPECT_EQ(StoredNumbers(read.Settings, "FreeShipsHull"), (Numbers{9}));
  EXPECT_EQ(read.Settings.FreeShipsHull[1], 0);
}

TEST_F(GeneratorValuesTest, EveryDefaultTextGivesTheStartValue) {
  // The start values are worked out from the default texts while
  // compiling; the reader itself, reading every default text, must arrive
  // at the same values, apart from the hull list.
  GeneratorSettings fromTexts;
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    KeyValue value;
    ASSERT_EQ(ParseKeyValue(table[i], table[i].defaultText, value), nullptr) << table[i].name;
    StoreKeyValue(fromTexts, table[i].name, value);
  }
  // The listed password default is the start value "none", which keeps
  // InitialPassword; only the hull list starts empty but is listed as 17.
  EXPECT_EQ(fromTexts.Password1, "none");
  EXPECT_EQ(fromTexts.FreeShipsHullCount, 1);
  GeneratorSettings expected;
  expected.FreeShipsHull[0] = 17;
  expected.FreeShipsHullCount = 1;
  EXPECT_TRUE(fromTexts == expected);
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    EXPECT_EQ(StoredNumbers(fromTexts, table[i].name), StoredNumbers(expected, table[i].name)) << table[i].name;
  }
}

}  // namespace

}  // namespace zenomap
