/*
 * Runs GeneratePlanets on small or full hand-made maps and checks the planets and per-planet check
 * values it leaves, then tests the pure computations behind them from tables of cases. The
 * generation tests share the fixture's settings, data, universe and random: a test adjusts
 * settings, builds the map, seeds the generator, generates and then reads the planets back. Exact
 * expectations hold only for a given seed and order of draws, so an added, dropped or moved draw
 * in the generator changes them. The tests over the full map check bounds and counts instead.
 */
#include "universe/planet_generation.h"

#include <gtest/gtest.h>

#include <string>

#include "gamedata/hostconfig.h"
#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "gamedata/wrap_geometry.h"
#include "random/ranmar.h"
#include "star_map_test_support.h"
#include "support/game_data.h"

namespace zenomap {

namespace {

// Both helpers give each planet its own x on the line y = 2000 and call InitPlanets last, once the
// positions are set. A test that moves planets afterwards has to call InitPlanets again.
class PlanetGenerationTest : public GeneratorStoreTest {
 protected:
  // The given planets present, in use and on the map; the others absent.
  void MakeUniverse(std::initializer_list<int> ids) {
    SetPresent(ids);
    for (int id : ids) {
      data->StarMap.At(static_cast<uint16_t>(id)).X = static_cast<uint16_t>(1000 + 3 * id);
      data->StarMap.At(static_cast<uint16_t>(id)).Y = 2000;
    }
    InitPlanets(*data);
  }
  void MakeFullUniverse() {
    universe.Present.fill(true);
    // Ids run from 1 to kPlanetCount; entry 0 of the arrays stands for no planet.
    universe.Present[0] = false;
    for (uint16_t id = 1; id <= kPlanetCount; ++id) {
      data->StarMap.At(id).X = static_cast<uint16_t>(1001 + 3 * id);
      data->StarMap.At(id).Y = 2000;
    }
    InitPlanets(*data);
  }
};

TEST_F(PlanetGenerationTest, OnePlanetTakesEveryDrawInOrder) {
  // Seed 2026 gives, as Below with the sizes each step uses: 423 (code),
  // 79 (temperature), 125, 4 < 65 usual, 414 of 701, 10 + 59 (N), 47, 26 <
  // 75 usual, 123 of 501, 10 + 44 (T), 31, 52 < 85, 217, 10 + 31 (D), 21, 48 <
  // 95, 48 of 201, 10 + 1 (M), 25 < 60 natives, 190 of 500 (race 4), 250 +
  // 9200 thousand natives, 99 of 425 (government 3), then 858 for the next.
  settings.BioSupport = false;
  // Planet 18 is there to count the draws of planet 17: code 1, temperature 1, four minerals of 4
  // draws each, natives 4, which makes 22. Its code is therefore draw 23, and one draw more or
  // less for planet 17 would change it.
  MakeUniverse({17, 18});
  random.Seed(2026);
  EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
  EXPECT_EQ(FriendlyCodeText(data->Planets.At(17)), "423");
  EXPECT_EQ(TemperatureOf(data->Planets.At(17)), 79);
  // Both arrays and density follow the order in which the minerals are drawn, N, T, D, M, which is
  // also the order of the cargo and field indices k.
  const uint32_t surface[] = {125, 47, 31, 21}, core[] = {414, 123, 217, 48};
  const uint16_t density[] = {69, 54, 41, 11};
  for (uint32_t k = 0; k < 4; ++k) {
    EXPECT_EQ(CargoOf(data->Planets.At(17), k), surface[k]) << k;
    EXPECT_EQ(data->Planets.At(17).*kPlanetCoreFields[k], core[k]) << k;
    EXPECT_EQ(data->Planets.At(17).*kPlanetDensityFields[k], density[k]) << k;
  }
  EXPECT_EQ(data->Planets.At(17).NativeRace, 4u);
  EXPECT_EQ(NativesOf(data->Planets.At(17)), 9450000u);  // below the climate's 9561376
  EXPECT_EQ(data->Planets.At(17).NativeGovernment, 3u);
  EXPECT_EQ(data->Planets.At(17).NativeHappy, 80);
  EXPECT_EQ(data->Planets.At(17).ColonistHappy, 80);
  EXPECT_EQ(data->Planets.At(17).Owner, 0u);
  EXPECT_EQ(CargoOf(data->Planets.At(17), CargoColonists), 0u);
  EXPECT_EQ(FriendlyCodeText(data->Planets.At(18)), "858");
  // The same race, government and population as the 896 row of NativeCashOfRacesAndGovernments, so
  // the two tests have to change together.
  EXPECT_EQ(universe.NativeCashValue[17], 896);
  // With so little in the core, the amount spread over 20 turns is the limit and not the density:
  // 123 / 20 gives 6 a turn after truncation.
  EXPECT_EQ(universe.MinableT[17], 123 / 20);
  EXPECT_EQ(universe.MinableD[17], 217 / 20);
  EXPECT_EQ(universe.MinableM[17], 48 / 20);
}

TEST_F(PlanetGenerationTest, AllZeroWeightsGiveNoNativesAfterTheirDraw) {
  // Same seed as above: the race pick is draw 20, the government pick draw
  // 22; each still draws Below(0), and the planet then ends, so the next
  // planet's code is draw 21 (943) or draw 23 (858).
  struct Case {
    bool raceWeightsZero;
    const char* nextCode;
  };
  for (Case c : {Case{true, "943"}, Case{false, "858"}}) {
    // Each pass starts from default settings, otherwise the zeroed race weights of the first pass
    // would still hold in the second and the government pick would never be reached.
    settings = GeneratorSettings{};
    settings.BioSupport = false;
    settings.DefaultNativesHappy = 55;
    (c.raceWeightsZero ? settings.NativeTypeFrequencies : settings.NativeGovFrequencies).fill(0);
    MakeUniverse({17, 18});
    random.Seed(2026);
    EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
    // In the second pass a race and a population were already drawn when the government pick found
    // nothing. They have to be cleared again, so both passes expect the same empty planet with the
    // default happiness.
    EXPECT_EQ(data->Planets.At(17).NativeRace, 0u) << c.nextCode;
    EXPECT_EQ(NativesOf(data->Planets.At(17)), 0u) << c.nextCode;
    EXPECT_EQ(data->Planets.At(17).NativeGovernment, 0u) << c.nextCode;
    EXPECT_EQ(data->Planets.At(17).NativeHappy, 55) << c.nextCode;
    EXPECT_EQ(FriendlyCodeText(data->Planets.At(18)), c.nextCode);
  }
}

// A temperature no try accepts (a level the settings reader refuses, so that
// the bound is reached): the generation fails at the first planet, with no
// draw after the last try and the next planet left as it was.
TEST_F(PlanetGenerationTest, TemperatureNeverAcceptedFailsAtOnce) {
  settings.BioSupport = true;
  settings.BioSupportLevel = 1000;
  settings.PlanetsTempRange = {0, 1};
  MakeUniverse({17, 18});
  random.Seed(5);
  // Skips what the failing run uses: one draw for the code, then two for each try, the temperature
  // and its acceptance. The bound given to Below does not matter here, because a call takes one
  // value from the sequence whatever its bound.
  for (int32_t draw = 0; draw < 1 + 2 * kMaxTemperatureDraws; ++draw) random.Below(2);
  const int32_t next = random.Below(1000000);
  random.Seed(5);
  const Status generated = GeneratePlanets(universe, *data, random, settings);
  EXPECT_TRUE(generated.Failed());
  EXPECT_EQ(PrintedText(generated),
            "Error: No planet temperature was accepted in 1000000 draws. Lower BioSupportLevel or widen "
            "PlanetsTempRange.\n");
  // Equal values mean that both sequences stand at the same place, so the run took exactly the
  // skipped number of draws.
  EXPECT_EQ(random.Below(1000000), next) << "drew after the stop";
  // Densities start from 10 in the draws traced above, so 0 marks a planet that was not generated.
  EXPECT_EQ(data->Planets.At(18).*kPlanetDensityFields[0], 0) << "generated a planet after the stop";
}

// The code is text of three digits, so a draw of 5 has to be padded to 005 and not stored as a
// bare 5.
TEST_F(PlanetGenerationTest, FriendlyCodeKeepsLeadingZeros) {
  MakeUniverse({1});
  random.Seed(135);  // first draw 5
  EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
  EXPECT_EQ(FriendlyCodeText(data->Planets.At(1)), "005");
}

TEST_F(PlanetGenerationTest, OnlyPresentExistingPlanetsAreGenerated) {
  data->Host.AllowWraparoundMap = 1;
  data->Host.WraparoundRectangle = {1000, 1000, 3000, 3000};
  // The wrap rectangle has to be loaded before the planets are set up, since it decides which
  // positions count as on the map. Planet 1, at x = 1003, lies inside it.
  PrintMessagesAndStopOnFailure(LoadWrapGeometry(data->Wrap, data->Host));
  MakeUniverse({1, 2});
  data->StarMap.At(2).X = 3000;  // outside the store's half-open rectangle
  data->StarMap.At(3).X = 2000;  // on the map and in use, but not present
  data->StarMap.At(3).Y = 2000;
  // MakeUniverse set the planets up with the old positions, so this runs again after the moves.
  InitPlanets(*data);
  random.Seed(1);
  EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
  EXPECT_EQ(FriendlyCodeText(data->Planets.At(1)).size(), 3u);
  EXPECT_NE(data->Planets.At(1).*kPlanetDensityFields[0], 0);
  // Planet 2 is present but off the map, planet 3 on the map but not present: both conditions are
  // needed for a planet to be generated. A generated one would also have a colonist happiness
  // other than 0.
  for (uint16_t id : {2, 3}) {
    EXPECT_EQ(data->Planets.At(id).*kPlanetDensityFields[0], 0) << id;
    EXPECT_EQ(data->Planets.At(id).ColonistHappy, 0) << id;
  }
  EXPECT_EQ(universe.MinableT[2], 0);  // present, so its check value is cleared
}

TEST_F(PlanetGenerationTest, NativeFrequencyAndRangeBoundThePopulations) {
  // The lower bound below needs the drawn populations unchanged: with the climate cap applied, a
  // planet at temperature 0 would lose its natives, as FrozenPlanetsLoseTheirNatives shows.
  settings.AdjustPopulations = false;
  // 0 means no natives anywhere and 100 natives on every planet. A value above 100 has to act like
  // 100, as the chance draw is then always below it.
  for (int32_t frequency : {0, 100, 1000}) {
    settings.NativesOnPlanetFrequency = frequency;
    MakeFullUniverse();
    random.Seed(frequency + 3);
    EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
    for (uint16_t id = 1; id <= kPlanetCount; ++id) {
      // A clan is 100 natives, so the limits of 2500 and 100000 clans are 250000 and 10000000
      // natives.
      uint32_t clans = NativesOf(data->Planets.At(id)) / 100;
      if (frequency == 0) {
        ASSERT_EQ(data->Planets.At(id).NativeRace, 0u) << id;
        ASSERT_EQ(clans, 0u) << id;
        continue;
      }
      ASSERT_GE(data->Planets.At(id).NativeRace, 1u) << id;
      ASSERT_LE(data->Planets.At(id).NativeRace, 9u) << id;
      ASSERT_GE(data->Planets.At(id).NativeGovernment, 1u) << id;
      ASSERT_GE(clans, 2500u) << id;
      ASSERT_LE(clans, 100000u) << id;
    }
  }
}

// Every planet draws natives, but the climate's cap at temperature 0 is 0. Race and government
// then have to go with the population, and happiness falls back to the configured default, so that
// no planet keeps a race with nobody in it.
TEST_F(PlanetGenerationTest, FrozenPlanetsLoseTheirNatives) {
  settings.PlanetsTempRange = {0, 0};
  settings.NativesOnPlanetFrequency = 100;
  settings.DefaultNativesHappy = 42;
  MakeFullUniverse();
  random.Seed(9);
  EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    ASSERT_EQ(TemperatureOf(data->Planets.At(id)), 0) << id;
    ASSERT_EQ(NativesOf(data->Planets.At(id)), 0u) << id;
    ASSERT_EQ(data->Planets.At(id).NativeRace, 0u) << id;
    ASSERT_EQ(data->Planets.At(id).NativeGovernment, 0u) << id;
    ASSERT_EQ(data->Planets.At(id).NativeHappy, 42) << id;
  }
}

// The first run relies on BioSupport being on by default. The second continues the random sequence
// without a new seed and has to ignore the range, so temperatures fall on both sides of 40.
TEST_F(PlanetGenerationTest, TemperatureRangeCountsOnlyWithBioSupport) {
  settings.PlanetsTempRange = {40, 40};
  MakeFullUniverse();
  random.Seed(12);
  EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
  for (uint16_t id = 1; id <= kPlanetCount; ++id) ASSERT_EQ(TemperatureOf(data->Planets.At(id)), 40) << id;
  settings.BioSupport = false;
  MakeFullUniverse();
  EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
  int low = 0, high = 0;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    low += TemperatureOf(data->Planets.At(id)) < 40;
    high += TemperatureOf(data->Planets.At(id)) > 40;
  }
  EXPECT_GT(low, 100);
  EXPECT_GT(high, 100);
}

TEST_F(PlanetGenerationTest, FullBioSupportAvoidsTheEndsOfTheRange) {
  // With level 100 a temperature t survives with chance about sin(pi t / 100).
  settings.BioSupportLevel = 100;
  MakeFullUniverse();
  random.Seed(31);
  EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
  int ends = 0, middle = 0;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    uint16_t t = TemperatureOf(data->Planets.At(id));
    // The sine weights leave these ends few planets, while the 21 temperatures from 40 to 60 get
    // about 32 percent of them, against about 21 percent if 0 to 100 were uniform. The two limits
    // below lie between the two distributions.
    ends += t <= 10 || t >= 90;
    middle += t >= 40 && t <= 60;
  }
  EXPECT_LT(ends, 40);  // about 16 expected, 100 if uniform
  EXPECT_GT(middle, 120);
}

TEST_F(PlanetGenerationTest, SameSeedSameUniverse) {
  MakeFullUniverse();
  random.Seed(77);
  EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
  std::array<uint32_t, kPlanetCount + 1> natives{};
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    natives[id] = NativesOf(data->Planets.At(id)) + data->Planets.At(id).*kPlanetCoreFields[3];
  // A copy, since the second run overwrites the values in universe.
  auto minable = universe.MinableM;
  MakeFullUniverse();
  random.Seed(77);
  EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    ASSERT_EQ(NativesOf(data->Planets.At(id)) + data->Planets.At(id).*kPlanetCoreFields[3], natives[id]) << id;
  EXPECT_EQ(universe.MinableM, minable);
}

TEST_F(PlanetGenerationTest, CheckValuesFollowTheirSwitches) {
  settings.NativesOnPlanetFrequency = 100;
  settings.AdjustPopulations = false;
  MakeFullUniverse();
  random.Seed(5);
  EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
  int paying = 0, mined = 0;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    ASSERT_EQ(universe.NativeCashValue[id], PlanetNativeCash(data->Planets.At(id))) << id;
    // The 20 has to equal the number of mining turns in the default settings, which the generation
    // used.
    ASSERT_EQ(universe.MinableT[id], PlanetMinable(data->Planets.At(id), CargoTritanium, 20)) << id;
    paying += universe.NativeCashValue[id] > 0;
    mined += universe.MinableT[id] > 0;
  }
  // Guards the comparisons above, which would also hold if both sides were 0 for every planet. Not
  // all planets can pay, as some races yield no cash.
  EXPECT_GT(paying, 300);
  EXPECT_GT(mined, 300);
  settings.NativeCashCheck = false;
  settings.MineCheck = false;
  // Recomputes on the planets already generated: a switched-off check has to write 0 over the
  // earlier values, not leave them standing.
  ComputeCheckValues(universe, *data, settings);
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    ASSERT_EQ(universe.NativeCashValue[id], 0) << id;
    ASSERT_EQ(universe.MinableT[id] + universe.MinableD[id] + universe.MinableM[id], 0) << id;
  }
}

// ---- The pure computations ----

using PlanetValuesTest = GeneratorTest;

TEST_F(PlanetValuesTest, PopulationCapOfTheClimate) {
  struct Case {
    bool climateLimits, crystalsDeserts;
    uint32_t race;
    uint16_t temperature;
    int32_t expected;
  };
  // Without the climate limit the cap is flat. With it, the cap follows the sine of the
  // temperature, except for race 9 when it prefers deserts: then 100 gives the full 10000000 and 0
  // gives none. At 100 the sine misses zero slightly: 41 / 15600000 is about 0.00000265, the
  // difference between pi and 3.14159.
  const Case cases[] = {
      {false, true, 1, 0, 15600000},
      {false, true, 9, 100, 15600000},
      {true, true, 9, 100, 10000000},
      {true, true, 9, 0, 0},
      {true, false, 9, 100, 41},
      {true, true, 1, 0, 0},
      // sin x 15600000 is 15599999.99998 and 9561375.88: single precision
      // rounds them up before the truncation.
      {true, true, 1, 50, 15600000},
      {true, true, 8, 79, 9561376},
      {true, true, 1, 100, 41},
  };
  for (const Case& c : cases) {
    settings.ClimateLimitsPopulation = c.climateLimits;
    settings.CrystalsPreferDeserts = c.crystalsDeserts;
    EXPECT_EQ(NativePopulationCap(settings, c.race, c.temperature), c.expected) << c.race << " " << c.temperature;
  }
}

TEST_F(PlanetValuesTest, NativeCashOfRacesAndGovernments) {
  struct Case {
    uint32_t race, government, natives;
    uint16_t expected;
  };
  const Case cases[] = {
      {1, 3, 9450000, 229},         {4, 3, 9450000, 896}, {6, 3, 9450000, 458}, {5, 3, 9450000, 0}, {0, 3, 9450000, 0},
      {1, 0, 9450000, 0},           {2, 9, 0, 0},         {1, 1, 100000000, 0},  // a negative rate pays nothing
      {6, 100, 1000000000u, 65535},                                              // beyond 16 bits: the largest value
  };
  for (const Case& c : cases)
    EXPECT_EQ(NativeCashFor(c.race, c.government, c.natives), c.expected)
        << c.race << " " << c.government << " " << c.natives;
}

TEST_F(PlanetValuesTest, MinableOverTheMiningTurns) {
  struct Case {
    uint32_t core;
    uint16_t density;
    uint32_t race;
    uint16_t turns;
    uint16_t expected;
  };
  // The result is the smaller of core / turns, truncated, and a rate per turn from the density,
  // here twice the density for race 1 and four times for race 3. So 1000 / 20 = 50 is limited by
  // the core, 5000 / 20 = 250 by the rate of 100, and 3999 / 20 = 199 lies just under race 3's
  // 200. Zero turns has to give 0 and not divide.
  const Case cases[] = {
      {1000, 50, 1, 20, 50},  {5000, 50, 1, 20, 100}, {2000, 50, 1, 20, 100}, {5000, 50, 3, 20, 200},
      {3999, 50, 3, 20, 199}, {0, 50, 1, 20, 0},      {19, 1, 1, 20, 0},      {4000, 100, 1, 1, 200},
      {1000, 50, 1, 0, 0},    {1000, 0, 1, 20, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MinableFor(c.core, c.density, c.race, c.turns), c.expected)
        << c.core << " " << c.density << " " << c.race << " " << c.turns;
}

TEST_F(PlanetValuesTest, WeightedPickWalksTheRunningSums) {
  // Seed 2026's first uniform value is 0.42378: 0.42378 x sum picks the entry.
  struct Case {
    NativeRaceValues weights;
    uint32_t expected;
  };
  // The result counts entries from 1, leaving 0 for weights that are all zero. An entry of weight
  // 0 adds nothing to the running sum, so it is never picked: 0.42378 x 7 passes eight of them and
  // lands on the ninth.
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1, 1, 1, 1}, 4},                                        // 3.8 of 9
      {{0, 0, 0, 0, 0, 0, 0, 0, 7}, 9},   {{42, 0, 0, 0, 0, 0, 0, 0, 58}, 9},  // 42.4 of 100: past the first
      {{43, 0, 0, 0, 0, 0, 0, 0, 57}, 1},                                      // 42.4 of 100: inside the first
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    // Seeds again for each case, so that every pick uses the same first value.
    random.Seed(2026);
    EXPECT_EQ(PickWeighted(random, c.weights), c.expected);
  }
}

}  // namespace

}  // namespace zenomap
