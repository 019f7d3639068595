#include "universe/homeworld_setup.h"

#include <cstdio>

#include "core/messages.h"
#include "gamedata/planets.h"
#include "random/ranmar.h"
#include "universe/homeworld_checks.h"

namespace zenomap {

namespace {

constexpr int kDesertRace = 7;
constexpr char kMineralLetters[] = "NTDM";

void SetFriendlyCode(Random& random, int planet) {
  char code[8];
  std::snprintf(code, sizeof code, "%03lu", static_cast<unsigned long>(random.Below(1000)));
  SetPlanetFriendlyCode(planet, code);
}

void SetCargo(const GeneratorSettings& s, int planet, int race) {
  SetPlanetCargo(planet, 0, s.HomeworldSurfaceN[race]);
  SetPlanetCargo(planet, 1, s.HomeworldSurfaceT[race]);
  SetPlanetCargo(planet, 2, s.HomeworldSurfaceD[race]);
  SetPlanetCargo(planet, 3, s.HomeworldSurfaceM[race]);
  SetPlanetCargo(planet, 4, s.HomeworldClans[race] * 100);
  SetPlanetCargo(planet, 5, s.HomeworldSupplies[race]);
  SetPlanetCargo(planet, 6, s.HomeworldCash[race]);
}

void SetCoreAndDensity(const GeneratorSettings& s, int planet, int race) {
  SetPlanetCore(planet, 0, s.HomeworldCoreN[race]);
  SetPlanetCore(planet, 1, s.HomeworldCoreT[race]);
  SetPlanetCore(planet, 2, s.HomeworldCoreD[race]);
  SetPlanetCore(planet, 3, s.HomeworldCoreM[race]);
  SetPlanetDensity(planet, 0, s.HomeworldDensityN[race]);
  SetPlanetDensity(planet, 1, s.HomeworldDensityT[race]);
  SetPlanetDensity(planet, 2, s.HomeworldDensityD[race]);
  SetPlanetDensity(planet, 3, s.HomeworldDensityM[race]);
}

void SetupHomeworld(Random& random, const GeneratorSettings& s, int planet, int race) {
  SetPlanetOwner(planet, race);
  SetFriendlyCode(random, planet);
  SetPlanetMines(planet, s.HomeworldMines[race]);
  SetPlanetFactories(planet, s.HomeworldFactories[race]);
  SetPlanetDefence(planet, s.HomeworldDefence[race]);
  SetCargo(s, planet, race);
  SetCoreAndDensity(s, planet, race);
  SetPlanetColonistTax(planet, s.HomeworldColonistTax[race]);
  SetPlanetColonistHappy(planet, s.HomeworldColonistHappy[race]);
  ClearPlanetNatives(planet, s.DefaultNativesHappy);
  bool desert = s.PlayerRace[race] == kDesertRace && s.CrystalsPreferDeserts;
  SetPlanetTemperature(planet, desert ? 100 : 50);
}

void CheckDensity(int race, int mineral, long density) {
  if (density == 0) {
    FatalError("HomeworldDensity%c of race %d is 0; a mining density must lie in 1..100.", kMineralLetters[mineral],
               race);
  }
}

}  // namespace

void CheckHomeworldValues(const GeneratorSettings& s) {
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (!RaceNeedsHomeworld(s, race)) continue;
    long tax = static_cast<long>(s.HomeworldColonistTax[race]);
    if (tax < 0 || tax > 100) {
      FatalError("HomeworldColonistTax of race %d is %ld; a tax rate must lie in 0..100.", race, tax);
    }
    CheckDensity(race, 0, s.HomeworldDensityN[race]);
    CheckDensity(race, 1, s.HomeworldDensityT[race]);
    CheckDensity(race, 2, s.HomeworldDensityD[race]);
    CheckDensity(race, 3, s.HomeworldDensityM[race]);
  }
}

void SetupHomeworldPlanets(const UniverseUnderConstruction& universe, Random& random,
                           const GeneratorSettings& settings) {
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (RaceNeedsHomeworld(settings, race)) SetupHomeworld(random, settings, universe.ChosenHomeworld[race], race);
  }
}

}  // namespace zenomap
