// The per-planet values the homeworld checks compare: what the natives would
// pay and what the core would yield per turn. Extended precision throughout,
// as the thresholds of the checks were tuned with it.
#include <cmath>

#include "gamedata/planets.h"
#include "universe/planet_generation.h"

std::array<uint16_t, kPlanetCount + 1> NativeCashValue{};
std::array<uint16_t, kPlanetCount + 1> MinableT{};
std::array<uint16_t, kPlanetCount + 1> MinableD{};
std::array<uint16_t, kPlanetCount + 1> MinableM{};

uint16_t NativeCashFor(uint32_t nativeRace, uint32_t government, uint32_t natives) {
  if (nativeRace == 0) return 0;
  const long double g = government, n = natives;
  long double rate = ((g * 0.5L + 5) - std::sqrt(n / 10000 / 100)) / 0.85L;
  if (nativeRace == 4) rate += 11.764705882352942L;
  long double value = std::trunc((rate * (n / 100) * g + 2500) / 5000);
  if (nativeRace == 6) value = 2 * value;
  if (nativeRace == 5) value = 0;
  if (value < 0) return 0;
  if (value > 65535) return 65535;
  return static_cast<uint16_t>(value);
}

uint16_t MinableFor(uint32_t core, uint16_t density, uint32_t nativeRace, uint16_t maxMineTurns) {
  if (maxMineTurns == 0 || density == 0) return 0;
  long double rate = density * 20000.0L / 100 / 100;
  if (nativeRace == 3) rate = 2 * rate;
  const long double turns = static_cast<long double>(maxMineTurns);
  long double turnsOfCore = static_cast<long double>(core) / rate;
  long double amount = turnsOfCore > turns ? rate * turns : turnsOfCore * rate;
  // The table keeps the amount in 16 bits before it is spread over the turns.
  uint16_t kept = static_cast<uint16_t>(static_cast<uint32_t>(amount));
  return static_cast<uint16_t>(kept / maxMineTurns);
}

uint16_t PlanetNativeCash(uint16_t planetId) {
  uint32_t race = GetPlanetNativeRace(planetId);
  if (race == 0) return 0;
  return NativeCashFor(race, GetPlanetNativeGovernment(planetId), GetPlanetNatives(planetId));
}

uint16_t PlanetMinable(uint16_t planetId, int mineral, uint16_t maxMineTurns) {
  return MinableFor(GetPlanetCore(planetId, mineral), GetPlanetDensity(planetId, mineral),
                    GetPlanetNativeRace(planetId), maxMineTurns);
}

void ComputeCheckValues() {
  const uint16_t turns = static_cast<uint16_t>(Settings.MaxMineTurns);
  for (uint16_t planet = 1; planet <= kPlanetCount; ++planet) {
    if (!PlanetPresent[planet]) continue;
    NativeCashValue[planet] = MinableT[planet] = MinableD[planet] = MinableM[planet] = 0;
    if (!PlanetExists(planet)) continue;
    if (Settings.NativeCashCheck) NativeCashValue[planet] = PlanetNativeCash(planet);
    if (!Settings.MineCheck) continue;
    MinableT[planet] = PlanetMinable(planet, CargoTritanium, turns);
    MinableD[planet] = PlanetMinable(planet, CargoDuranium, turns);
    MinableM[planet] = PlanetMinable(planet, CargoMolybdenum, turns);
  }
}
