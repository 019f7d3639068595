// The range of every numeric %ZENOMAP key: both ends are accepted and
// stored, one step beyond either end is refused with the range message and
// changes nothing. The ranges are the documented ones (examples/zenomap.src
// names each above its key), written out here on their own so that a
// changed bound in the program's table shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "settings/generator_keys.h"
#include "settings/generator_reader.h"
#include "settings/generator_settings.h"
#include "settings_fixture.h"
#include "stored_value.h"

namespace zenomap {

namespace {

// How many numbers a value of the key holds, and how many it stores.
enum Shape { Integer, Players, Four, Eight, Nine, Pair, Eleven, HullList };

int WrittenCount(Shape shape) {
  switch (shape) {
    case Four: return 4;
    case Eight: return 8;
    case Nine: return 9;
    case Pair: return 2;
    case Eleven: return 11;
    default: return 1;  // one integer, one value for all players, one hull
  }
}

int StoredCount(Shape shape) { return shape == Players ? 11 : WrittenCount(shape); }

struct KeyRange {
  const char* key;
  Shape shape;
  int64_t min, max;
};

const KeyRange kRanges[] = {
    {"PlanetSurfaceRanges", Eight, 0, 32767},
    {"PlanetDensityRanges", Eight, 1, 100},
    {"PlanetCoreUsualFrequency", Four, 0, 100},
    {"PlanetCoreRangesUsual", Eight, 0, 32767},
    {"PlanetCoreRangesAlternate", Eight, 0, 32767},
    {"NativesOnPlanetFrequency", Integer, 0, 1000},
    {"NativeTypeFrequencies", Nine, 0, 1000},
    {"NativeGovFrequencies", Nine, 0, 1000},
    {"NativeRange", Pair, 0, 160000},
    {"OwnedPlanets", Players, 0, 100},
    {"OwnedBases", Players, 0, 100},
    {"HomeworldsRange", Four, 0, 32767},
    {"DefaultNativesHappy", Integer, 0, 100},
    {"DefaultColonistHappy", Integer, 0, 100},
    {"BaseHopsNumber", Integer, 0, 32767},
    {"BaseHopsFactor", Integer, 0, 32767},
    {"BaseHopsLimit", Pair, 0, 100},
    {"HomeworldsRadius", Integer, 0, 1000},
    {"BorderWidth", Integer, 0, 1000},
    {"HomeworldClans", Players, 0, 100000},
    {"HomeworldCash", Players, 0, 2147483647},
    {"HomeworldCoreN", Players, 0, 2147483647},
    {"HomeworldCoreT", Players, 0, 2147483647},
    {"HomeworldCoreD", Players, 0, 2147483647},
    {"HomeworldCoreM", Players, 0, 2147483647},
    {"HomeworldSurfaceN", Players, 0, 32767},
    {"HomeworldSurfaceT", Players, 0, 32767},
    {"HomeworldSurfaceD", Players, 0, 32767},
    {"HomeworldSurfaceM", Players, 0, 32767},
    {"StartingEngineTech", Players, 1, 10},
    {"NearPlanetsNo", Pair, 0, 100},
    {"MineTritanium", Pair, 0, 32767},
    {"FarPlanetsNo", Pair, 0, 100},
    {"MineDuranium", Pair, 0, 32767},
    {"MaxPlanetCounter", Integer, 0, 32767},
    {"NativeCash", Pair, 0, 32767},
    {"MineMolybdenium", Pair, 0, 32767},
    {"NativeCashSearchRadius", Integer, 0, 32767},
    {"WormholeNumber", Integer, 0, 100},
    {"WormholeUniDirChance", Integer, 0, 100},
    {"WormholeStartMoveChance", Integer, 0, 100},
    {"WormholeEndMoveChance", Integer, 0, 100},
    {"WormholeStartRange", Four, 0, 32767},
    {"WormholeEndRange", Four, 0, 32767},
    {"WormholeInstabilityRange", Pair, 0, 100},
    {"WormholeMassRange", Pair, 0, 32767},
    {"PlanetsMinDistance", Integer, 0, 1000},
    {"MaxMapCounter", Integer, 0, 1000},
    {"MineSearchRadius", Integer, 0, 1000},
    {"NearSearchRadius", Integer, 0, 1000},
    {"FarSearchRadius", Integer, 0, 1000},
    {"FreeShipsNumber", Players, 0, 500},
    {"FreeShipsHull", HullList, 1, 105},
    {"FreeShipsEngines", Integer, 1, 9},
    {"FreeShipsBeams", Integer, 1, 10},
    {"FreeShipsTubes", Integer, 1, 10},
    {"BaseFreeDefence", Players, 0, 200},
    {"BaseFreeFighters", Players, 0, 60},
    {"StartingHullTech", Players, 1, 10},
    {"StartingBeamTech", Players, 1, 10},
    {"StartingTubeTech", Players, 1, 10},
    {"FreeShipsAmmo", Integer, 0, 32767},
    {"MaxHWCounter", Integer, 0, 2147483647},
    {"MinWormHomeDistance", Integer, 0, 1000},
    {"WraparoundRectangle", Four, 0, 32767},
    {"MinWormPlanetDistance", Integer, 0, 1000},
    {"MinWormholesDistance", Integer, 0, 1000},
    {"MaxWormholesCounter", Integer, 0, 2147483647},
    {"MinWormholeLength", Integer, 0, 1000},
    {"BioSupportLevel", Integer, 0, 100},
    {"PlanetsTempRange", Pair, 0, 100},
    {"OwnedPlanetsTempRange", Pair, 0, 100},
    {"IonStormsVoltageRange", Pair, 0, 1000},
    {"IonStormsRadiusRange", Pair, 0, 500},
    {"IonStormsNumber", Integer, 1, 50},
    {"MinIonStormsHomeDistance", Integer, 0, 1000},
    {"IonStormsCenterRange", Four, 0, 32767},
    {"DefaultHomePlanet", Eight, 0, 32767},
    {"PlayerRace", Eleven, 1, 11},
    {"HomeworldSupplies", Players, 0, 2147483647},
    {"HomeworldColonistHappy", Players, 0, 2147483647},
    {"Homeworlds", Eleven, 0, 500},
    {"MaxColTempSlope", Integer, 0, 32767},
    {"PlanetsNumber", Integer, 1, 500},
    // Narrower than the kind of value would allow, so that every value fits
    // the planet field it is later stored in: a density of 0 or a mining
    // time of 0 turns would divide by zero, mines, factories and defence
    // posts are 16-bit counts, a colonist tax is at most 100.
    {"MaxMineTurns", Integer, 1, 100},
    {"HomeworldDensityN", Players, 1, 100},
    {"HomeworldDensityT", Players, 1, 100},
    {"HomeworldDensityD", Players, 1, 100},
    {"HomeworldDensityM", Players, 1, 100},
    {"HomeworldMines", Players, 0, 65535},
    {"HomeworldFactories", Players, 0, 65535},
    {"HomeworldDefence", Players, 0, 65535},
    {"HomeworldColonistTax", Players, 0, 100},
};

// DefaultHomePlanet's eight values are 0..32767 each, but the last one is a
// colonist tax: 0..100.
constexpr int64_t kHomePlanetTaxMax = 100;

std::string Repeated(int64_t value, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + std::to_string(value);
  return text;
}

class GeneratorKeyRangesTest : public SettingsTest {
 protected:
  void ExpectAccepted(const char* key, const std::string& value, const std::vector<int64_t>& stored) {
    ResetGeneratorSettings();
    EXPECT_EQ(SettingsAssignment(key, value.c_str()), 1) << key << " = " << value << ": " << TakeConsole();
    EXPECT_EQ(StoredNumbers(gSettings, key), stored) << key << " = " << value;
    EXPECT_EQ(FindGeneratorKey(key)->state, KeyRead) << key;
  }
  void ExpectRefused(const char* key, const std::string& value) {
    ResetGeneratorSettings();
    const GeneratorSettings before = gSettings;
    const KeyState state = FindGeneratorKey(key)->state;
    EXPECT_EQ(SettingsAssignment(key, value.c_str()), 0) << key << " = " << value;
    EXPECT_EQ(TakeConsole(), "Error: Argument out of range.\n") << key << " = " << value;
    EXPECT_TRUE(gSettings == before) << key << " = " << value << " changed a setting";
    EXPECT_EQ(FindGeneratorKey(key)->state, state) << key;
  }
};

TEST_F(GeneratorKeyRangesTest, BothEndsAreAcceptedAndOneBeyondIsRefused) {
  for (const KeyRange& row : kRanges) {
    const int written = WrittenCount(row.shape);
    const int stored = StoredCount(row.shape);
    std::string atMax = Repeated(row.max, written);
    std::vector<int64_t> storedMax(stored, row.max);
    if (std::string(row.key) == "DefaultHomePlanet") {
      atMax = Repeated(row.max, 7) + "," + std::to_string(kHomePlanetTaxMax);
      storedMax.back() = kHomePlanetTaxMax;
    }
    ExpectAccepted(row.key, Repeated(row.min, written), std::vector<int64_t>(stored, row.min));
    ExpectAccepted(row.key, atMax, storedMax);
    ExpectRefused(row.key, Repeated(row.min - 1, written));
    ExpectRefused(row.key, Repeated(row.max + 1, written));
  }
}

// A range check that looks only at the first number of a list would let a
// later one through.
TEST_F(GeneratorKeyRangesTest, EveryNumberOfAListIsChecked) {
  for (const KeyRange& row : kRanges) {
    const int written = WrittenCount(row.shape);
    if (written == 1) continue;
    ExpectRefused(row.key, Repeated(row.min, written - 1) + "," + std::to_string(row.max + 1));
  }
}

TEST_F(GeneratorKeyRangesTest, EveryNumericKeyOfTheProgramIsInTheTable) {
  std::set<std::string> listed;
  for (const KeyRange& row : kRanges) EXPECT_TRUE(listed.insert(row.key).second) << row.key << " twice";
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    const KeyType type = table[i].type;
    const bool numeric = type != KeyYesNo && type != KeyPlayersYesNo && type != KeyText;
    EXPECT_EQ(listed.count(table[i].name), numeric ? 1u : 0u) << table[i].name;
  }
}

// The example settings file tells the user each key's range in the comment
// above it.
TEST(GeneratorKeyRangesDocumented, TheExampleFileNamesEachRange) {
  std::ifstream in(std::string(ZENOMAP_SOURCE_DIR) + "/examples/zenomap.src", std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  ASSERT_FALSE(text.empty());
  for (const KeyRange& row : kRanges) {
    const std::size_t line = text.find("\n" + std::string(row.key) + " = ");
    ASSERT_NE(line, std::string::npos) << row.key;
    const std::size_t comment = text.rfind("\n#", line);
    const std::string range = "Range " + std::to_string(row.min) + ".." + std::to_string(row.max);
    EXPECT_NE(text.substr(comment, line - comment).find(range), std::string::npos) << row.key << ": " << range;
  }
}

}  // namespace

}  // namespace zenomap
