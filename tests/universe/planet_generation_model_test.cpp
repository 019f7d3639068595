// Planet generations compared with a plain model of the generation rules and
// of the check values, written step by step from the rules themselves: for
// one seed both must give every present planet the same values and leave the
// generator at the same draw.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "random/ranmar.h"
#include "star_map_test_support.h"
#include "support/game_data.h"
#include "universe/planet_generation.h"

namespace zenomap {

namespace {

// The code is three digits and the closing zero. surface, core and density have four entries,
// while minable has only three: minable[k - 1] belongs to core[k] and density[k] for k from 1 to
// 3.
struct ModelPlanet {
  char code[4];
  uint16_t temperature;
  uint32_t surface[4], core[4];
  uint16_t density[4];
  uint32_t race, government, natives;  // natives in people, as the store gives them back
  uint16_t cash, minable[3];           // T, D, M
};

// 1..9, or 10 past the end when every weight is 0.
uint32_t ModelPick(Random& random, const NativeRaceValues& weights) {
  // The draw is made even when the total is 0, and callers rely on that to stay in step with the
  // generator. An entry wins when the running sum passes r, so a zero weight is never picked: with
  // weights 0, 1000, 0, 7 a draw of 999 gives 2 and a draw of 1000 gives 4.
  int32_t total = 0;
  for (int32_t w : weights) total += w;
  const int32_t r = random.Below(total);
  int32_t running = 0;
  for (uint32_t i = 1; i <= 9; ++i)
    if ((running += weights[i - 1]) > r) return i;
  return 10;
}

// The most natives a climate carries, in people. Race 9 may rise in a straight line with the
// temperature, up to 10000000 at 100; otherwise the curve peaks with 15600000 at 50.
int32_t ModelCap(const GeneratorSettings& settings, uint32_t race, int t) {
  if (!settings.ClimateLimitsPopulation) return 15600000;
  if (race == 9 && settings.CrystalsPreferDeserts) return static_cast<int32_t>(static_cast<float>(t * 100000));
  // The detour through float is part of the rule: from 8388608 up floats are whole numbers, so a
  // large cap is rounded to the nearest one instead of cut. With 3.14159 for pi the sine at 100 is
  // not quite 0, which leaves a cap of 41.
  return static_cast<int32_t>(static_cast<float>(std::sin(t * 3.14159 / 100) * 15600000));
}

// Draws a temperature and a second number until the pair is accepted. At level 0 every pair
// passes; at level 50 the ends of the range pass for u up to 50 and the middle for any u; at level
// 100 an end passes only for u = 0.
int ModelTemperature(const GeneratorSettings& settings, Random& random) {
  if (!settings.BioSupport) return random.Below(101);
  const int low = settings.PlanetsTempRange[0], high = settings.PlanetsTempRange[1];
  const int level = settings.BioSupportLevel;
  for (;;) {
    const int t = low + random.Below(high - low + 1);
    const int u = random.Below(101);
    // With one possible temperature the division would be by 0, so this case is accepted first.
    // The second draw has been made by then, so it still counts in the sequence.
    if (low == high || u <= 100 - level + level * std::sin(3.14159 * (t - low) / (high - low))) return t;
  }
}

// The draws come in a fixed order: natives at all, race, number, government. Each early return
// skips the draws behind it and leaves all three fields 0, because they are written together only
// at the end.
void ModelNatives(const GeneratorSettings& settings, Random& random, ModelPlanet& p) {
  p.race = p.government = p.natives = 0;
  if (random.Below(100) >= settings.NativesOnPlanetFrequency) return;
  const uint32_t race = ModelPick(random, settings.NativeTypeFrequencies);
  if (race == 10) return;
  const auto& range = settings.NativeRange;
  // The range is in thousands of people, and the product is formed in 64 bits: 250 stands for
  // 250000.
  int64_t n = static_cast<int64_t>(range[0] + random.Below(range[1] - range[0] + 1)) * 1000;
  if (settings.AdjustPopulations && ModelCap(settings, race, p.temperature) < static_cast<double>(n))
    n = ModelCap(settings, race, p.temperature);
  // A cap of 0, as at temperature 0 on the sine curve, ends here before the government is drawn. A
  // cap of 41 does not: it still takes that draw.
  if (n == 0) return;
  const uint32_t government = ModelPick(random, settings.NativeGovFrequencies);
  if (government == 10) return;
  // The number is cut to full hundreds, so 12345 becomes 12300. Less than 100 people becomes 0
  // while race and government stay set.
  p.race = race, p.government = government, p.natives = static_cast<uint32_t>(n / 100 * 100);
}

// Uses no random draws, so it can run after the whole universe has been drawn. It needs the
// finished natives, cores and densities of the planet.
void ModelCheckValues(const GeneratorSettings& settings, ModelPlanet& p) {
  p.cash = 0;
  if (settings.NativeCashCheck && p.race != 0) {
    const long double g = p.government, n = p.natives;
    // For race 1, government 5 and 1000000 natives the rate is (7.5 - 1) / 0.85, about 7.65. Times
    // 10000 and 5, plus 2500, over 5000 this gives 76.97, cut to 76; the 2500 turns the cut into
    // rounding to the nearest.
    long double t = ((g * 0.5 + 5) - std::sqrt(n / 10000 / 100)) / 0.85;
    if (p.race == 4) t = t + 11.764705882352942;
    long double v = std::trunc((t * (n / 100) * g + 2500) / 5000);
    // Doubled after the cut, so the income of race 6 is even until it reaches the upper limit.
    if (p.race == 6) v = 2 * v;
    if (p.race == 5) v = 0;
    // Limited before the cast, since a value outside 16 bits cannot be converted. A large
    // population makes the rate negative, and that income counts as 0.
    p.cash = static_cast<uint16_t>(v < 0 ? 0 : v > 65535 ? 65535 : v);
  }
  const long double turns = settings.MaxMineTurns;
  for (int k = 1; k <= 3; ++k) {
    p.minable[k - 1] = 0;
    if (!settings.MineCheck) continue;
    // The rate per turn comes to twice the density, and race 3 doubles it again.
    long double rate = p.density[k] * 20000.0L / 100 / 100;
    if (p.race == 3) rate = rate * 2;
    const long double c = p.core[k];
    // Either the turns run out or the core does. At density 50 the rate is 100: with 20 turns a
    // core of 5000 yields 2000, or 100 per turn, while a core of 1000 is used up and yields 50 per
    // turn.
    const long double amount = c / rate > turns ? rate * turns : (c / rate) * rate;
    p.minable[k - 1] = static_cast<uint16_t>(static_cast<uint32_t>(amount) / settings.MaxMineTurns);
  }
}

// The order of the draws is what is being modelled: code, temperature, then for each of the four
// minerals surface, choice of core range, core and density, and the natives last. Swapping two of
// them changes every later value.
void ModelPlanetDraws(const GeneratorSettings& settings, Random& random, ModelPlanet& p) {
  std::snprintf(p.code, sizeof p.code, "%03lu", static_cast<unsigned long>(random.Below(1000)));
  p.temperature = static_cast<uint16_t>(ModelTemperature(settings, random));
  for (int k = 0; k < 4; ++k) {
    const auto& s = settings.PlanetSurfaceRanges;
    // The range arrays hold four lowest values followed by the four highest, so entry k + 4 is the
    // upper end for entry k.
    p.surface[k] = s[k] + random.Below(s[k + 4] - s[k] + 1);
    // A percentage decides between the usual and the alternate core range. This draw is made for
    // each mineral, even when the frequency leaves only one outcome.
    const auto& c = random.Below(100) < settings.PlanetCoreUsualFrequency[k] ? settings.PlanetCoreRangesUsual
                                                                             : settings.PlanetCoreRangesAlternate;
    p.core[k] = c[k] + random.Below(c[k + 4] - c[k] + 1);
    const auto& d = settings.PlanetDensityRanges;
    p.density[k] = static_cast<uint16_t>(d[k] + random.Below(d[k + 4] - d[k] + 1));
  }
  ModelNatives(settings, random, p);
}

class PlanetGenerationModelTest : public GeneratorStoreTest {
 protected:
  // Every planet on the map and in use; every seventh one not present.
  void MakeUniverse() {
    // The planets lie in a row from x = 1004 to 2501. Ids 3, 10, 17 and so on are absent, so gaps
    // occur throughout the table and the model has to skip them without drawing.
    for (uint16_t id = 1; id <= kPlanetCount; ++id) {
      data->StarMap.At(id).X = static_cast<uint16_t>(1001 + 3 * id);
      data->StarMap.At(id).Y = 2000;
      universe.Present[id] = id % 7 != 3;
    }
    universe.Present[0] = false;
    InitPlanets(*data);
  }
  // The table's values of one planet against the model's; empty when equal.
  std::string Differences(uint16_t id, const ModelPlanet& p) const {
    // Gathers the names of all differing fields, so that one failed comparison shows everything
    // that is wrong with a planet. The model's check values must have been computed before.
    std::string d;
    auto check = [&d](bool same, const char* what) {
      if (!same) d += std::string(" ") + what;
    };
    check(FriendlyCodeText(data->Planets.At(id)) == p.code, "code");
    check(TemperatureOf(data->Planets.At(id)) == p.temperature, "temperature");
    for (uint32_t k = 0; k < 4; ++k) {
      check(CargoOf(data->Planets.At(id), k) == p.surface[k], "surface");
      check(data->Planets.At(id).*kPlanetCoreFields[k] == p.core[k], "core");
      check(data->Planets.At(id).*kPlanetDensityFields[k] == p.density[k], "density");
    }
    check(data->Planets.At(id).NativeRace == p.race, "race");
    check(data->Planets.At(id).NativeGovernment == p.government, "government");
    check(NativesOf(data->Planets.At(id)) == p.natives, "natives");
    check(data->Planets.At(id).NativeHappy == settings.DefaultNativesHappy, "native happiness");
    check(data->Planets.At(id).ColonistHappy == settings.DefaultColonistHappy, "colonist happiness");
    check(
        data->Planets.At(id).Owner == 0 && data->Planets.At(id).NativeTax == 0 && data->Planets.At(id).ColonistTax == 0,
        "zeros");
    check(universe.NativeCashValue[id] == p.cash, "cash");
    check(universe.MinableT[id] == p.minable[0] && universe.MinableD[id] == p.minable[1] &&
              universe.MinableM[id] == p.minable[2],
          "minable");
    return d;
  }
};

TEST_F(PlanetGenerationModelTest, PlanetsFollowTheGenerationRules) {
  struct Case {
    bool bioSupport;
    int32_t level, lowest, highest;
    bool adjust, climateLimits, crystalsDeserts;
    int32_t nativesFrequency;
    bool noRaceWeights, noGovernmentWeights;
    int32_t fewestNatives, mostNatives;
    bool unevenWeights = false;  // zeros between weights, the largest totals
  };
  const Case cases[] = {
      {true, 50, 0, 100, true, true, true, 60, false, false, 250, 10000},
      {false, 50, 20, 30, true, true, false, 100, false, false, 250, 10000},
      {true, 100, 10, 11, true, true, true, 100, false, false, 0, 16000},
      {true, 30, 40, 40, false, true, true, 80, false, false, 250, 10000},  // one temperature only
      {true, 0, 0, 100, true, false, true, 90, true, false, 250, 10000},    // no native race drawn
      {true, 70, 5, 95, true, true, true, 90, false, true, 10, 160000},     // no government drawn
      {true, 50, 0, 100, true, true, true, 100, false, false, 250, 10000, true},
  };
  for (const Case& c : cases) {
    for (int32_t seed : {3, 99, 2026}) {
      settings = GeneratorSettings{};
      settings.BioSupport = c.bioSupport;
      settings.BioSupportLevel = c.level;
      settings.PlanetsTempRange = {c.lowest, c.highest};
      settings.AdjustPopulations = c.adjust;
      settings.ClimateLimitsPopulation = c.climateLimits;
      settings.CrystalsPreferDeserts = c.crystalsDeserts;
      settings.NativesOnPlanetFrequency = c.nativesFrequency;
      if (c.noRaceWeights) settings.NativeTypeFrequencies.fill(0);
      if (c.noGovernmentWeights) settings.NativeGovFrequencies.fill(0);
      if (c.unevenWeights) {
        // Races 1 and 3 can never be drawn, and race 7 only with a weight of 1 in 5007. The
        // governments leave just 1 and 9, the latter 3 times in 1003, so the search has to run
        // across a long stretch of zeros.
        settings.NativeTypeFrequencies = {0, 1000, 0, 7, 1000, 1000, 1, 1000, 999};
        settings.NativeGovFrequencies = {1000, 0, 0, 0, 0, 0, 0, 0, 3};
      }
      settings.NativeRange = {c.fewestNatives, c.mostNatives};
      settings.DefaultColonistHappy = 33;
      settings.DefaultNativesHappy = -7;
      MakeUniverse();
      // Static, so its entries outlive each run. That is harmless because the draws and
      // ModelCheckValues together set every field of a present planet, and the entries of absent
      // ones are not read.
      static ModelPlanet model[kPlanetCount + 1];
      Random modelRandom;
      modelRandom.Seed(seed);
      // Planets are drawn by ascending id with nothing drawn for absent ones. The model has its
      // own generator with the same seed, so the two sides cannot disturb each other.
      for (int id = 1; id <= kPlanetCount; ++id)
        if (universe.Present[id]) ModelPlanetDraws(settings, modelRandom, model[id]);
      random.Seed(seed);
      EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
      // The next draw of both generators has to agree. This catches a draw too many or too few
      // behind the last planet, which the planet values would not show.
      EXPECT_EQ(random.Below(1000000), modelRandom.Below(1000000)) << c.level << " " << seed;
      for (uint16_t id = 1; id <= kPlanetCount; ++id) {
        if (!universe.Present[id]) {
          ASSERT_EQ(data->Planets.At(id).*kPlanetDensityFields[0], 0) << id;  // never generated
          continue;
        }
        ModelCheckValues(settings, model[id]);
        ASSERT_EQ(Differences(id, model[id]), "") << "planet " << id << ", seed " << seed << ", level " << c.level;
      }
    }
  }
}

}  // namespace

namespace {

// The minable amount per turn exactly as the rule reads, every step in
// extended precision. REQUIRES: rate x turns below 2^32.
uint16_t LiteralMinable(uint32_t core, uint16_t density, uint32_t race, uint16_t turns) {
  long double rate = density * 20000.0L / 100 / 100;
  if (race == 3) rate = rate * 2;
  const long double c = core;
  const long double amount = c / rate > turns ? rate * turns : (c / rate) * rate;
  // The amount over all turns is cut to 16 bits before it is divided. With density 1000, race 1
  // and 100 turns a core of 70000 is used up; 70000 leaves 4464, and the result is 44.
  return static_cast<uint16_t>(static_cast<uint16_t>(static_cast<uint32_t>(amount)) / turns);
}

TEST(MinableModelTest, MinableFollowsTheExtendedPrecisionRule) {
  // Every core up to 2500 and the cores around rate x turns and near the top
  // of 32 bits, for every density a generation gives and two beyond.
  std::vector<uint16_t> densities;
  for (uint16_t d = 1; d <= 100; ++d) densities.push_back(d);
  densities.push_back(1000);
  densities.push_back(65535);
  int productsBelowCore = 0;
  for (uint16_t density : densities) {
    for (uint32_t race : {1u, 3u}) {
      for (uint16_t turns : {1, 2, 7, 20, 100, 65535}) {
        // Rate times turns as a whole number: twice the density, or four times for race 3.
        // Starting from a 64-bit factor keeps the product from overflowing before it is checked.
        const uint64_t allTurns = uint64_t{race == 3 ? 4u : 2u} * density * turns;
        // Such products do not fit the 32-bit cast in LiteralMinable. In this sweep that leaves
        // out only density 65535 together with 65535 turns.
        if (allTurns >= (uint64_t{1} << 32)) continue;
        std::vector<uint32_t> cores;
        for (uint32_t c = 0; c <= 2500; ++c) cores.push_back(c);
        // Three cores on either side of the point where the turns, not the core, become the limit.
        // For a product below 3 the loop starts at 0, as the unsigned subtraction would wrap.
        for (uint64_t c = allTurns < 3 ? 0 : allTurns - 3; c <= allTurns + 3; ++c)
          cores.push_back(static_cast<uint32_t>(c));
        for (uint32_t c = 0; c < 64; ++c) cores.push_back(UINT32_MAX - c * 977);
        for (uint32_t core : cores) {
          const uint16_t expected = LiteralMinable(core, density, race, turns);
          ASSERT_EQ(MinableFor(core, density, race, turns), expected)
              << core << " " << density << " " << race << " " << turns;
          const long double rate = 2.0L * density * (race == 3 ? 2 : 1);
          // Counts cores that are used up within the turns but whose quotient times rate rounds to
          // slightly less than the core. The cast then drops a whole unit, so a shortcut that
          // simply takes the core would be one too high.
          productsBelowCore += core <= allTurns && core / rate * rate < core;
        }
      }
    }
  }
  // The sweep reaches the cores whose extended product falls just below them.
  EXPECT_GT(productsBelowCore, 1000);
}

// The native income exactly as the rule reads, every step in extended
// precision.
uint16_t LiteralNativeCash(uint32_t race, uint32_t government, uint32_t natives) {
  if (race == 0) return 0;
  const long double g = government, n = natives;
  // All constants are long double, so no step is rounded to double on the way. Race 4 adds
  // 11.76..., which equals adding 10 before the division by 0.85.
  long double rate = ((g * 0.5L + 5) - std::sqrt(n / 10000 / 100)) / 0.85L;
  if (race == 4) rate = rate + 11.764705882352942L;
  long double value = std::trunc((rate * (n / 100) * g + 2500) / 5000);
  if (race == 6) value = 2 * value;
  if (race == 5) value = 0;
  return static_cast<uint16_t>(value < 0 ? 0 : value > 65535 ? 65535 : value);
}

TEST(NativeCashModelTest, CashFollowsTheExtendedPrecisionRule) {
  // Every race and government a generation gives and some beyond, natives
  // from none through the incomes near 0 and 65535 to the negative rates.
  std::vector<uint32_t> natives;
  for (uint32_t n = 0; n <= 20000; n += 100) natives.push_back(n);
  // Grows by about 5 percent a step, 20000 to 21007 and so on, which covers the 32-bit range with
  // few values. The counter has 64 bits because n * 21 would overflow in 32.
  for (uint64_t n = 20000; n < UINT32_MAX; n = n * 21 / 20 + 7) natives.push_back(static_cast<uint32_t>(n));
  natives.push_back(UINT32_MAX);
  int paying = 0, largest = 0;
  for (uint32_t race = 0; race <= 10; ++race) {
    // Government 0 pays nothing, since only 2500 / 5000 remains and is cut to 0. The huge ones
    // drive the income to the upper limit.
    for (uint32_t government : {0u, 1u, 2u, 5u, 9u, 12u, 1000u, 70000u, UINT32_MAX}) {
      for (uint32_t n : natives) {
        const uint16_t expected = LiteralNativeCash(race, government, n);
        ASSERT_EQ(NativeCashFor(race, government, n), expected) << race << " " << government << " " << n;
        // The two counters guard the sweep itself: if the inputs were changed so that nearly all
        // incomes were 0, the comparisons would still pass but prove little.
        paying += expected > 0;
        largest += expected == 65535;
      }
    }
  }
  // The sweep reaches both clamps and the incomes between.
  EXPECT_GT(paying, 1000);
  EXPECT_GT(largest, 100);
}

}  // namespace

}  // namespace zenomap
