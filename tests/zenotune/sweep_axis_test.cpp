// Reading "Key=From:To:Step": the values and the settings text of each, or
// the refusal, judged by the generator's own key table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "settings/generator_keys.h"
#include "tools/zenotune/key_directions.h"
#include "tools/zenotune/sweep_axis.h"

namespace zenomap {

namespace {

// An empty return from ReadSweepAxis means success, so each case checks that first and then the
// three fields it filled in.
TEST(ReadSweepAxis, ValuesAndTheirSettings) {
  // NativeCash gives both of its numbers, while HomeworldClans gives one number for a list of
  // eleven. The cases below depend on this difference.
  const std::string settings = "%ZENOMAP\nNativeCash = 1000, 7000\nHomeworldClans = 5\n";
  struct Case {
    std::string argument;
    // The key in the table's spelling, whatever case the argument used, with the ".N" suffix kept.
    std::string label;
    std::vector<int64_t> values;
    // One text per entry of values, in the same order: the key's whole setting, so a sweep of one
    // number in a list still carries its neighbours.
    std::vector<std::string> settingValues;
  };
  // A range need not land on its upper end: 350:460:50 stops at 450 because 500 would pass 460.
  // Without a step, 1:3 counts by one, and a lone number is a sweep of one value. For
  // HomeworldClans.2=10 the single 5 in the settings is first spread over eleven places, then the
  // second becomes 10.
  const std::vector<Case> cases = {
      {"homeworldsradius=350:450:50", "HomeworldsRadius", {350, 400, 450}, {"350", "400", "450"}},
      {"HomeworldsRadius=350:460:50", "HomeworldsRadius", {350, 400, 450}, {"350", "400", "450"}},
      {"HomeworldsRadius=7", "HomeworldsRadius", {7}, {"7"}},
      {"MaxMapCounter=1:3", "MaxMapCounter", {1, 2, 3}, {"1", "2", "3"}},
      // The other number comes from the settings, else from the default.
      {"NativeCash.1=0:2000:2000", "NativeCash.1", {0, 2000}, {"0,7000", "2000,7000"}},
      {"NearPlanetsNo.2=5:6", "NearPlanetsNo.2", {5, 6}, {"1,5", "1,6"}},
      {"HomeworldClans=10", "HomeworldClans", {10}, {"10"}},
      {"HomeworldClans.2=10", "HomeworldClans.2", {10}, {"5,10,5,5,5,5,5,5,5,5,5"}},
  };
  for (const Case& c : cases) {
    SweepAxis axis;
    EXPECT_EQ(ReadSweepAxis(c.argument, settings, axis), "") << c.argument;
    EXPECT_EQ(axis.Label, c.label) << c.argument;
    EXPECT_EQ(axis.Values, c.values) << c.argument;
    EXPECT_EQ(axis.SettingValues, c.settingValues) << c.argument;
  }
}

// Each case looks for a fragment of the message, so the wording around it may change but the
// reason must still be named.
TEST(ReadSweepAxis, RefusalsNameTheReason) {
  // One number where FarPlanetsNo needs two, so a sweep of FarPlanetsNo.1 has no second number to
  // keep.
  const std::string settings = "%ZENOMAP\nFarPlanetsNo = 5\n";
  // NativeCash is not in these settings, so its first number is the default 1000, and sweeping the
  // second from 500 gives the descending pair 1000,500. The step 99999999998 takes 1 straight to
  // 99999999999, two values of which the second exceeds the 32-bit limit. The last case asks for
  // 18000000000000000001 values, more than a signed 64-bit count can hold, yet the message must
  // give that number exactly.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"HomeworldsRadius", "is not a sweep"},
      {"=1:2:1", "is not a sweep"},
      {"Bogus=1:2:1", "unknown key 'Bogus'"},
      {"RacerShips=1:2:1", "unknown key 'RacerShips'"},
      {"HomeworldsRadius=-5:5:5", "HomeworldsRadius accepts 0..1000"},
      {"StartingEngineTech=0:3:1", "StartingEngineTech accepts 1..10"},
      {"MaxHWCounter=1:99999999999:99999999998", "accepts 0..2147483647"},
      {"NativeCash.2=500:1500:500", "NativeCash = 1000,500, which is refused by zenomap"},
      {"HomeworldsRange.1=2700:2900:100", "must stay in order"},
      {"HomeworldsRadius=1:2:0", "is not a range"},
      {"HomeworldsRadius=1:2:3:4", "is not a range"},
      {"HomeworldsRadius=a:b", "is not a range"},
      {"HomeworldsRadius=0:1000:0", "is not a range"},
      {"HomeworldsRadius.2=1", "holds one number"},
      {"NativeCash.3=1", "names none of them"},
      {"NativeCash.x=1", "the number after the dot"},
      {"FarPlanetsNo.1=1:2", "is not a list of 2 numbers"},
      {"Password1=1", "is a text key"},
      {"FreeShipsHull=1", "is a list of hulls"},
      {"MaxHWCounter=0:100000", "asks for 100001 values; at most 1000"},
      {"MaxHWCounter=-9000000000000000000:9000000000000000000:1", "asks for 18000000000000000001 values"},
  };
  for (const auto& [argument, reason] : cases) {
    SweepAxis axis;
    const std::string refusal = ReadSweepAxis(argument, settings, axis);
    EXPECT_NE(refusal.find(reason), std::string::npos) << argument << ": " << refusal;
  }
}

// The list behind --list-keys (and the shell completion): every key with
// numbers, each entry a sweep the reader takes as far as the key goes (a
// value may still break the order of a list's bounds), no word keys.
TEST(ListSweepableKeys, EveryNumberKeyWithItsAcceptedRange) {
  const std::vector<std::string> keys = ListSweepableKeys();
  const auto listed = [&](const std::string& entry) {
    return std::find(keys.begin(), keys.end(), entry) != keys.end();
  };
  // The steps here are a tenth of the span, rounded down: 1:100 gives 99 / 10 = 9. A list such as
  // OwnedPlanets appears both whole and by number, up to .11.
  for (const char* entry :
       {"HomeworldsRadius=0:1000:100", "OwnedPlanets=0:100:10", "OwnedPlanets.1=0:100:10", "OwnedPlanets.11=0:100:10",
        "NativeRange.2=0:160000:16000", "PlanetDensityRanges.8=1:100:9"})
    EXPECT_TRUE(listed(entry)) << entry;
  // Key names without their ".N", so that the entries of one list count as one key in the table
  // check below.
  std::set<std::string> names;
  for (const std::string& entry : keys) {
    const std::string label = entry.substr(0, entry.find('='));
    names.insert(label.substr(0, label.find('.')));
    EXPECT_FALSE(label.rfind("Password", 0) == 0 || label.rfind("RaceIsPlaying", 0) == 0) << entry;
    // A key holding one number must not be offered by component, since the reader refuses
    // HomeworldsRadius.2 in the same way.
    EXPECT_NE(label, "HomeworldsRadius.1");
    SweepAxis axis;
    // With bare settings the other numbers of a list are defaults, so a full-range sweep of one
    // bound can cross its neighbour. That refusal is tolerated; any other means the list offers
    // something the reader can't take.
    const std::string reason = ReadSweepAxis(entry, "%ZENOMAP\n", axis);
    EXPECT_TRUE(reason.empty() || reason.find("is refused by zenomap") != std::string::npos) << entry << ": " << reason;
  }
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int k = 0; k < kGeneratorKeyCount; ++k) {
    // Number keys are defined by exclusion, so a key type added later counts as numeric here until
    // it is named in this condition.
    const bool numbers = table[k].type != KeyYesNo && table[k].type != KeyPlayersYesNo && table[k].type != KeyText &&
                         table[k].type != KeyHullList;
    // Checks both directions: a number key missing from the list fails, and so does a word key
    // that got into it.
    EXPECT_EQ(names.count(table[k].name), numbers ? 1u : 0u) << table[k].name;
  }
}

// The second argument is the number after the dot, with 0 for the key as a whole. Raising a lower
// bound or lowering an upper one narrows the accepted window, which is harder. NativeCash as a
// whole moves both bounds, so it has no single direction.
TEST(DirectionOf, BoundsPullOppositeWays) {
  EXPECT_EQ(DirectionOf("HomeworldsRadius", 0), KeyDirection::LargerIsHarder);
  EXPECT_EQ(DirectionOf("NATIVECASH", 1), KeyDirection::LargerIsHarder);
  EXPECT_EQ(DirectionOf("NativeCash", 2), KeyDirection::SmallerIsHarder);
  EXPECT_EQ(DirectionOf("MaxHWCounter", 0), KeyDirection::SmallerIsHarder);
  EXPECT_EQ(DirectionOf("NearSearchRadius", 0), KeyDirection::None);
  EXPECT_EQ(DirectionOf("NativeCash", 0), KeyDirection::None);
}

// The directions the rows give, for every key and every number a sweep can
// name: the keys of the homeworld search and no others.
TEST(DirectionOf, EveryRowGivesTheSearchDirections) {
  constexpr KeyDirection kLarger = KeyDirection::LargerIsHarder;
  constexpr KeyDirection kSmaller = KeyDirection::SmallerIsHarder;
  // Pairs left out of this map are expected to give None, so a key that gains a direction needs an
  // entry here.
  const std::map<std::pair<std::string, int>, KeyDirection> expected = {
      {{"HomeworldsRadius", 0}, kLarger},  {{"NearPlanetsNo", 1}, kLarger},    {{"NearPlanetsNo", 2}, kSmaller},
      {{"FarPlanetsNo", 1}, kLarger},      {{"FarPlanetsNo", 2}, kSmaller},    {{"NativeCash", 1}, kLarger},
      {{"NativeCash", 2}, kSmaller},       {{"MineTritanium", 1}, kLarger},    {{"MineTritanium", 2}, kSmaller},
      {{"MineDuranium", 1}, kLarger},      {{"MineDuranium", 2}, kSmaller},    {{"MineMolybdenium", 1}, kLarger},
      {{"MineMolybdenium", 2}, kSmaller},  {{"HomeworldsRange", 1}, kLarger},  {{"HomeworldsRange", 2}, kLarger},
      {{"HomeworldsRange", 3}, kSmaller},  {{"HomeworldsRange", 4}, kSmaller}, {{"MaxHWCounter", 0}, kSmaller},
      {{"MaxPlanetCounter", 0}, kSmaller}, {{"MaxMapCounter", 0}, kSmaller},
  };
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int k = 0; k < kGeneratorKeyCount; ++k) {
    // Runs to 11 for every key, even those with fewer numbers, so a component beyond a key's list
    // must give None as well.
    for (int component = 0; component <= 11; ++component) {
      const auto found = expected.find({table[k].name, component});
      const KeyDirection direction = found == expected.end() ? KeyDirection::None : found->second;
      EXPECT_EQ(DirectionOf(table[k].name, component), direction) << table[k].name << "." << component;
    }
  }
  // The loop above covers names from the table; an unknown name must also give None.
  EXPECT_EQ(DirectionOf("NoSuchKey", 0), KeyDirection::None);
}

}  // namespace

}  // namespace zenomap
