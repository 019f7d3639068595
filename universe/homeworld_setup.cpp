/*
 * Checks the homeworld settings and later writes them into the planet records of the chosen
 * homeworlds. CheckHomeworldValues has to pass first, because SetupHomeworld narrows the settings
 * to unsigned fields without testing them again. Both walk the races in ascending order and skip
 * those that RaceNeedsHomeworld rejects, so the values of such a race neither stop the run nor
 * reach a planet.
 */
#include "universe/homeworld_setup.h"

#include <cstdio>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "universe/homeworld_checks.h"

namespace zenomap {

namespace {

constexpr int kDesertRace = 7;
// Indexed by mineral number in the same order as the SetDensity indexes below, so 2 gives D in
// both.
constexpr char kMineralLetters[] = "NTDM";

// The code is three digits, padded with zeros: a draw of 7 gives "007".
void DrawFriendlyCode(Random& random, PlanetRecord& planet) {
  char code[8];
  std::snprintf(code, sizeof code, "%03lu", static_cast<unsigned long>(random.Below(1000)));
  SetFriendlyCode(planet, code);
}

uint32_t Amount(int32_t value) { return static_cast<uint32_t>(value); }

void SetHomeworldCargo(const GeneratorSettings& s, PlanetRecord& planet, int race) {
  SetCargo(planet, CargoNeutronium, Amount(s.HomeworldSurfaceN[race]));
  SetCargo(planet, CargoTritanium, Amount(s.HomeworldSurfaceT[race]));
  SetCargo(planet, CargoDuranium, Amount(s.HomeworldSurfaceD[race]));
  SetCargo(planet, CargoMolybdenum, Amount(s.HomeworldSurfaceM[race]));
  // The setting counts clans and the cargo counts colonists, so 250 clans are stored as 25000.
  SetCargo(planet, CargoColonists, Amount(s.HomeworldClans[race] * 100));
  SetCargo(planet, CargoSupplies, Amount(s.HomeworldSupplies[race]));
  SetCargo(planet, CargoMegacredits, Amount(s.HomeworldCash[race]));
}

void SetCoreAndDensity(const GeneratorSettings& s, PlanetRecord& planet, int race) {
  planet.CoreN = Amount(s.HomeworldCoreN[race]);
  planet.CoreT = Amount(s.HomeworldCoreT[race]);
  planet.CoreD = Amount(s.HomeworldCoreD[race]);
  planet.CoreM = Amount(s.HomeworldCoreM[race]);
  SetDensity(planet, 0, static_cast<uint16_t>(s.HomeworldDensityN[race]));
  SetDensity(planet, 1, static_cast<uint16_t>(s.HomeworldDensityT[race]));
  SetDensity(planet, 2, static_cast<uint16_t>(s.HomeworldDensityD[race]));
  SetDensity(planet, 3, static_cast<uint16_t>(s.HomeworldDensityM[race]));
}

void SetupHomeworld(Random& random, const GeneratorSettings& s, PlanetRecord& planet, int race) {
  planet.Owner = static_cast<uint32_t>(race);
  // The one random number a homeworld takes; a further draw here would shift every later number
  // from this generator.
  DrawFriendlyCode(random, planet);
  planet.Mines = static_cast<uint16_t>(s.HomeworldMines[race]);
  planet.Factories = static_cast<uint16_t>(s.HomeworldFactories[race]);
  planet.Defence = static_cast<uint16_t>(s.HomeworldDefence[race]);
  SetHomeworldCargo(s, planet, race);
  SetCoreAndDensity(s, planet, race);
  SetColonistTax(planet, static_cast<uint16_t>(s.HomeworldColonistTax[race]));
  SetColonistHappy(planet, s.HomeworldColonistHappy[race]);
  ClearPlanetNatives(planet, ClampPlanetHappiness(s.DefaultNativesHappy));
  // Looks at the race played in this slot, not at the slot number: slot 3 with PlayerRace 7 can
  // get the desert temperature, slot 7 with PlayerRace 3 cannot.
  bool desert = s.PlayerRace[race] == kDesertRace && s.CrystalsPreferDeserts;
  SetTemperature(planet, desert ? 100 : 50);
}

// False after the status failed.
bool CheckDensity(int race, int mineral, long density, Status& status) {
  if (density != 0) return true;
  status.Fail("HomeworldDensity%c of race %d is 0; a mining density must lie in 1..100.", kMineralLetters[mineral],
              race);
  return false;
}

}  // namespace

Status CheckHomeworldValues(const GeneratorSettings& s) {
  Status status;
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (!RaceNeedsHomeworld(s, race)) continue;
    // Tested while still signed, since the cast to uint16_t in SetupHomeworld would turn -1 into
    // 65535.
    long tax = static_cast<long>(s.HomeworldColonistTax[race]);
    if (tax < 0 || tax > 100) {
      status.Fail("HomeworldColonistTax of race %d is %ld; a tax rate must lie in 0..100.", race, tax);
      return status;
    }
    // The chain stops at the first density of 0, so the status fails once and names that mineral.
    if (!CheckDensity(race, 0, s.HomeworldDensityN[race], status) ||
        !CheckDensity(race, 1, s.HomeworldDensityT[race], status) ||
        !CheckDensity(race, 2, s.HomeworldDensityD[race], status) ||
        !CheckDensity(race, 3, s.HomeworldDensityM[race], status))
      return status;
  }
  return status;
}

void SetupHomeworldPlanets(const UniverseUnderConstruction& universe, GameData& data, Random& random,
                           const GeneratorSettings& settings) {
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (RaceNeedsHomeworld(settings, race))
      SetupHomeworld(random, settings, data.Planets.At(universe.ChosenHomeworld[race]), race);
  }
}

}  // namespace zenomap
