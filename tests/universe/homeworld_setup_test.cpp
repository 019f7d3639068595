/*
 * Tests the step that turns chosen planets into homeworlds by writing each race's configured
 * values into the planet table, and the check that refuses values the table cannot hold. The
 * fixture places planets and assigns homeworlds directly, without a search, so a test knows which
 * planet belongs to which race. Setup also draws random friendly codes, which makes its results
 * depend on the seed and on the order of the races.
 */
#include <cstdio>
#include <functional>
#include <string>

#include "random/ranmar.h"
#include "search_fixture.h"
#include "support/game_data.h"
#include "universe/homeworld_setup.h"

namespace zenomap {

namespace {

class Setup : public HandUniverse {
 protected:
  void SetUp() override {
    HandUniverse::SetUp();
    // Twenty planets in a row, from x 1050 to 2000 in steps of 50.
    for (int p = 1; p <= 20; ++p) Place(p, 1000 + 50 * p, 2000);
    Analyse();
    // Race r gets planet r + 5, so races 1..11 use planets 6..16, all of them placed above and no
    // two the same.
    for (int r = 1; r <= 11; ++r) universe.ChosenHomeworld[r] = static_cast<uint16_t>(r + 5);
  }
  // What a planet generation leaves behind.
  void GiveNatives(uint16_t planet) {
    // These values differ from what setup must leave behind, so a field it failed to reset would
    // show: happiness 40 against 71, temperature 3 against 50.
    SetNatives(data->Planets.At(planet), 500000);
    data->Planets.At(planet).NativeRace = 3;
    data->Planets.At(planet).NativeGovernment = 6;
    SetNativeTax(data->Planets.At(planet), 12);
    SetNativeHappy(data->Planets.At(planet), 40);
    SetTemperature(data->Planets.At(planet), 3);
  }
};

TEST_F(Setup, HomeworldGetsEveryValueOfItsRace) {
  GeneratorSettings& s = settings;
  // Almost every setting has its own number, so two fields swapped by mistake cannot pass. Race 2
  // is used rather than race 1 so that a wrong race index shows as well.
  s.HomeworldMines[2] = 11;
  s.HomeworldFactories[2] = 12;
  s.HomeworldDefence[2] = 13;
  s.HomeworldSurfaceN[2] = 21;
  s.HomeworldSurfaceT[2] = 22;
  s.HomeworldSurfaceD[2] = 23;
  s.HomeworldSurfaceM[2] = 24;
  s.HomeworldClans[2] = 31;
  s.HomeworldSupplies[2] = 32;
  s.HomeworldCash[2] = 33;
  s.HomeworldCoreN[2] = 41;
  s.HomeworldCoreT[2] = 42;
  s.HomeworldCoreD[2] = 43;
  s.HomeworldCoreM[2] = 44;
  s.HomeworldDensityN[2] = 51;
  s.HomeworldDensityT[2] = 52;
  s.HomeworldDensityD[2] = 53;
  s.HomeworldDensityM[2] = 54;
  s.HomeworldColonistTax[2] = 61;
  // Negative, to show that the sign survives storage in the planet record.
  s.HomeworldColonistHappy[2] = -62;
  s.DefaultNativesHappy = 71;
  const uint16_t planet = universe.ChosenHomeworld[2];
  GiveNatives(planet);
  random.Seed(99);
  // Each race's code takes one draw, in race order, so race 2 has the second. The seed is set
  // again before the setup so that it makes the same draws.
  random.Below(1000);  // race 1's code
  char expectedCode[8];
  // The code is padded to three digits: a draw of 7 becomes 007.
  std::snprintf(expectedCode, sizeof expectedCode, "%03d", random.Below(1000));
  random.Seed(99);
  SetupHomeworldPlanets(universe, *data, random, settings);

  EXPECT_EQ(data->Planets.At(planet).Owner, 2u);
  EXPECT_EQ(FriendlyCodeText(data->Planets.At(planet)), expectedCode);
  EXPECT_EQ(data->Planets.At(planet).Mines, 11);
  EXPECT_EQ(data->Planets.At(planet).Factories, 12);
  EXPECT_EQ(data->Planets.At(planet).Defence, 13);
  // The order is N, T, D, M, colonists, supplies, cash. Clans are stored as colonists, a hundred
  // to the clan, so 31 becomes 3100.
  const uint32_t cargo[7] = {21, 22, 23, 24, 3100, 32, 33};
  for (uint32_t kind = 0; kind < 7; ++kind) EXPECT_EQ(CargoOf(data->Planets.At(planet), kind), cargo[kind]) << kind;
  // The core and density fields are reached through tables of member pointers, in the same N, T,
  // D, M order as the settings above.
  for (uint32_t m = 0; m < 4; ++m) {
    EXPECT_EQ(data->Planets.At(planet).*kPlanetCoreFields[m], 41 + m) << m;
    EXPECT_EQ(data->Planets.At(planet).*kPlanetDensityFields[m], 51 + m) << m;
  }
  EXPECT_EQ(data->Planets.At(planet).ColonistTax, 61);
  EXPECT_EQ(data->Planets.At(planet).ColonistHappy, -62);
  EXPECT_EQ(NativesOf(data->Planets.At(planet)), 0u);
  EXPECT_EQ(data->Planets.At(planet).NativeRace, 0u);
  EXPECT_EQ(data->Planets.At(planet).NativeGovernment, 0u);
  EXPECT_EQ(data->Planets.At(planet).NativeTax, 0);
  // Native happiness is not cleared to 0 like the other native fields but takes the configured
  // default.
  EXPECT_EQ(data->Planets.At(planet).NativeHappy, 71);
  EXPECT_EQ(TemperatureOf(data->Planets.At(planet)), 50);
}

TEST_F(Setup, OnlyRacesThatNeedAHomeworldAreSetUp) {
  // Both races still have a planet in ChosenHomeworld, 8 and 9, so the entry alone must not lead
  // to a setup.
  settings.RaceIsPlaying[3] = false;
  settings.OwnedPlanets[4] = 0;
  SetupHomeworldPlanets(universe, *data, random, settings);
  EXPECT_EQ(data->Planets.At(universe.ChosenHomeworld[3]).Owner, 0u);
  EXPECT_EQ(data->Planets.At(universe.ChosenHomeworld[4]).Owner, 0u);
  EXPECT_EQ(data->Planets.At(universe.ChosenHomeworld[5]).Owner, 5u);
}

TEST_F(Setup, DesertHomeworldOnlyForPlayerRaceSevenWithCrystalsPreferDeserts) {
  struct Case {
    int32_t playerRace;
    bool crystals;
    uint16_t temperature;
  };
  // The setup runs three times on the same planet. The desert case comes first, so the later 50s
  // also show that an earlier temperature of 100 is overwritten.
  for (Case c : {Case{7, true, 100}, Case{7, false, 50}, Case{6, true, 50}}) {
    settings.PlayerRace[1] = c.playerRace;
    settings.CrystalsPreferDeserts = c.crystals;
    SetupHomeworldPlanets(universe, *data, random, settings);
    EXPECT_EQ(TemperatureOf(data->Planets.At(universe.ChosenHomeworld[1])), c.temperature)
        << c.playerRace << c.crystals;
  }
}

TEST_F(Setup, ValuesThePlanetTableCannotHoldAreRefused) {
  struct Case {
    std::function<void(GeneratorSettings&)> change;
    const char* message;
  };
  const Case cases[] = {
      {[](GeneratorSettings& s) { s.HomeworldColonistTax[3] = 101; },
       "Error: HomeworldColonistTax of race 3 is 101; a tax rate must lie in 0..100.\n"},
      {[](GeneratorSettings& s) { s.HomeworldDensityD[11] = 0; },
       "Error: HomeworldDensityD of race 11 is 0; a mining density must lie in 1..100.\n"},
      {[](GeneratorSettings& s) {
         // A density of 0 is refused for race 11 above but accepted here, because race 3 owns no
         // planets, needs no homeworld and its values are never used.
         s.HomeworldDensityN[3] = 0;
         s.OwnedPlanets[3] = 0;
       },
       ""},
      {[](GeneratorSettings& s) { s.HomeworldColonistTax[3] = 100; }, ""},
  };
  const GeneratorSettings start = settings;
  for (const Case& c : cases) {
    // Each case changes a fresh copy, so an error from one cannot appear in the next.
    settings = start;
    c.change(settings);
    const Status checked = CheckHomeworldValues(settings);
    EXPECT_EQ(PrintedText(checked), c.message);
    // An empty expected message stands for success, so the status must fail exactly when there is
    // text to print.
    EXPECT_EQ(checked.Failed(), *c.message != '\0');
  }
}

}  // namespace

}  // namespace zenomap
