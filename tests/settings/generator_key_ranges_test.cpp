// The range of every numeric %ZENOMAP key: both ends are accepted and
// stored, one step beyond either end is refused with the range message and
// changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

// The shape of a numeric key's values; false for a yes/no or text key.
bool ShapeOf(KeyType type, Shape& shape) {
  switch (type) {
    case KeyInteger: shape = Integer; return true;
    case KeyPlayers: shape = Players; return true;
    case KeyFourIntegers: shape = Four; return true;
    case KeyEightIntegers: shape = Eight; return true;
    case KeyNineIntegers: shape = Nine; return true;
    case KeyTwoIntegers: shape = Pair; return true;
    case KeyElevenIntegers: shape = Eleven; return true;
    case KeyHullList: shape = HullList; return true;
    case KeyYesNo:
    case KeyPlayersYesNo:
    case KeyText: break;
  }
  return false;
}

// Every numeric key with the range of its row. A bound changed in a row
// shows elsewhere: its help must name it (checked while compiling), and the
// example file, the documented range, is written from the help
// (tests/settings/setting_rows_test.cpp).
std::vector<KeyRange> NumericKeys() {
  std::vector<KeyRange> ranges;
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    Shape shape = Integer;
    if (ShapeOf(table[i].type, shape)) ranges.push_back({table[i].name, shape, table[i].min, table[i].max});
  }
  return ranges;
}

// Narrower than the kind of value would allow, so that every value fits
// the planet field it is later stored in: a density of 0 or a mining time
// of 0 turns would divide by zero, mines, factories and defence posts are
// 16-bit counts, a colonist tax is at most 100. Written out so that a row
// cannot widen one unnoticed; the first three pin how a row becomes a range.
const KeyRange kPinnedRanges[] = {
    {"HomeworldsRadius", Integer, 0, 1000},    {"HomeworldCash", Players, 0, 2147483647},
    {"FreeShipsHull", HullList, 1, 105},       {"MaxMineTurns", Integer, 1, 100},
    {"PlanetDensityRanges", Eight, 1, 100},    {"HomeworldDensityN", Players, 1, 100},
    {"HomeworldDensityT", Players, 1, 100},    {"HomeworldDensityD", Players, 1, 100},
    {"HomeworldDensityM", Players, 1, 100},    {"HomeworldMines", Players, 0, 65535},
    {"HomeworldFactories", Players, 0, 65535}, {"HomeworldDefence", Players, 0, 65535},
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
    read = SettingsRead{};
    EXPECT_EQ(Assign(key, value.c_str()), 1) << key << " = " << value << ": " << TakeConsole();
    EXPECT_EQ(StoredNumbers(read.Settings, key), stored) << key << " = " << value;
    EXPECT_EQ(StateOf(key), KeyRead) << key;
  }
  void ExpectRefused(const char* key, const std::string& value) {
    read = SettingsRead{};
    const GeneratorSettings before = read.Settings;
    const KeyState state = StateOf(key);
    EXPECT_EQ(Assign(key, value.c_str()), 0) << key << " = " << value;
    EXPECT_EQ(TakeConsole(), "Error: Argument out of range.\n") << key << " = " << value;
    EXPECT_TRUE(read.Settings == before) << key << " = " << value << " changed a setting";
    EXPECT_EQ(StateOf(key), state) << key;
  }
};

TEST_F(GeneratorKeyRangesTest, BothEndsAreAcceptedAndOneBeyondIsRefused) {
  for (const KeyRange& row : NumericKeys()) {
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
  for (const KeyRange& row : NumericKeys()) {
    const int written = WrittenCount(row.shape);
    if (written == 1) continue;
    ExpectRefused(row.key, Repeated(row.min, written - 1) + "," + std::to_string(row.max + 1));
  }
}

TEST(GeneratorKeyRanges, TheRangesThatGuardPlanetFieldsStayNarrow) {
  const std::vector<KeyRange> ranges = NumericKeys();
  for (const KeyRange& pinned : kPinnedRanges) {
    const auto row = std::find_if(ranges.begin(), ranges.end(),
                                  [&](const KeyRange& range) { return std::string(range.key) == pinned.key; });
    ASSERT_NE(row, ranges.end()) << pinned.key;
    EXPECT_EQ(row->shape, pinned.shape) << pinned.key;
    EXPECT_EQ(row->min, pinned.min) << pinned.key;
    EXPECT_EQ(row->max, pinned.max) << pinned.key;
  }
}

}  // namespace

}  // namespace zenomap
