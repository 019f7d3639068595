// The per-planet values the homeworld checks compare: what the natives would
// pay and what the core would yield per turn. Extended precision throughout,
// as the thresholds of the checks were tuned with it.
#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "gamedata/game_data.h"
#include "universe/planet_generation.h"

namespace zenomap {

uint16_t NativeCashFor(uint32_t nativeRace, uint32_t government, uint32_t natives) {
  if (nativeRace == 0 || nativeRace == NativeAmorphous) return 0;
  const long double g = government, n = natives;
  long double rate = ((g * 0.5L + 5) - std::sqrt(n / 10000 / 100)) / 0.85L;
  if (nativeRace == NativeAvian) rate += 11.764705882352942L;
  // The payment is trunc(x), doubled for insectoids, clamped to 0..65535:
  // 0 below 1, 65535 from 65536 on, and in between one truncating conversion.
  const long double x = (rate * (n / 100) * g + 2500) / 5000;
  if (!(x >= 1)) return 0;
  if (x >= 65536) return 65535;
  int32_t value = static_cast<int32_t>(x);
  if (nativeRace == NativeInsectoid) value *= 2;
  return static_cast<uint16_t>(std::min(value, 65535));
}

namespace {

// trunc(core / rate x rate) in extended precision, for core <= rate x turns.
// The product lies within 2^-30 of core (two roundings of 64-bit mantissas,
// core below 2^32), so its truncation is core, or core - 1 when the product
// fell just below it: one comparison instead of a conversion that switches
// the rounding mode.
uint32_t CoreThroughRate(uint32_t core, uint32_t rate) {
  const long double turnsOfCore = static_cast<long double>(core) / static_cast<long double>(rate);
  const long double amount = turnsOfCore * static_cast<long double>(rate);
  return amount < static_cast<long double>(core) ? core - 1 : core;
}

}  // namespace

namespace {

// MinableFor with the rate's factor (2, or 4 for reptilians) and REQUIRES:
// maxMineTurns and density not 0.
uint16_t MinableAtRate(uint32_t core, uint16_t density, uint32_t factor, uint16_t maxMineTurns) {
  // density x 20000 / 100 / 100 is exactly 2 x density, doubled for reptilians.
  const uint32_t rate = factor * density;
  // core / rate > turns in extended precision exactly when core > rate x
  // turns: the two differ by at least 1 / rate, far above the rounding of the
  // quotient. Then the amount is rate x turns, an integer.
  const uint64_t allTurns = uint64_t{rate} * maxMineTurns;
  // The table keeps the amount in 16 bits before it is spread over the turns.
  if (core > allTurns) return static_cast<uint16_t>(static_cast<uint16_t>(allTurns) / maxMineTurns);
  // The amount is core or core - 1; kept in 16 bits, the two give the same
  // quotient unless core's 16 bits are a multiple of the turns (0 included).
  const uint16_t kept = static_cast<uint16_t>(core);
  if (kept % maxMineTurns != 0) return static_cast<uint16_t>(kept / maxMineTurns);
  return static_cast<uint16_t>(static_cast<uint16_t>(CoreThroughRate(core, rate)) / maxMineTurns);
}

uint32_t RateFactor(uint32_t nativeRace) { return nativeRace == NativeReptilian ? 4u : 2u; }

}  // namespace

uint16_t MinableFor(uint32_t core, uint16_t density, uint32_t nativeRace, uint16_t maxMineTurns) {
  if (maxMineTurns == 0 || density == 0) return 0;
  return MinableAtRate(core, density, RateFactor(nativeRace), maxMineTurns);
}

uint16_t PlanetNativeCash(const PlanetRecord& planet) {
  if (planet.NativeRace == 0) return 0;
  return NativeCashFor(planet.NativeRace, planet.NativeGovernment, NativesOf(planet));
}

uint16_t PlanetMinable(const PlanetRecord& planet, int mineral, uint16_t maxMineTurns) {
  ZM_ASSERT(mineral >= 0 && mineral <= 3);
  const auto m = static_cast<std::size_t>(mineral);
  return MinableFor(planet.*kPlanetCoreFields[m], planet.*kPlanetDensityFields[m], planet.NativeRace, maxMineTurns);
}

namespace {

void ComputePlanetCheckValues(UniverseUnderConstruction& universe, const GeneratorSettings& settings, uint16_t id,
                              const PlanetRecord& planet, uint16_t turns) {
  ZM_ASSERT(planet.PlanetId != 0);
  const uint32_t race = planet.NativeRace;
  if (settings.NativeCashCheck && race != 0)
    universe.NativeCashValue[id] = NativeCashFor(race, planet.NativeGovernment, PeopleOfClans(planet.NativeClans));
  if (!settings.MineCheck || turns == 0) return;
  const uint32_t factor = RateFactor(race);
  const auto minable = [&](uint32_t core, uint16_t density) {
    return density == 0 ? uint16_t{0} : MinableAtRate(core, density, factor, turns);
  };
  universe.MinableT[id] = minable(planet.CoreT, planet.DensityT);
  universe.MinableD[id] = minable(planet.CoreD, planet.DensityD);
  universe.MinableM[id] = minable(planet.CoreM, planet.DensityM);
}

}  // namespace

void ComputeCheckValuesOf(UniverseUnderConstruction& universe, const PlanetTable& planets,
                          const GeneratorSettings& settings, const PlanetFlags& generated) {
  const uint16_t turns = static_cast<uint16_t>(settings.MaxMineTurns);
  const std::span<const PlanetRecord, kPlanetCount> records = planets.Records();
  for (uint16_t planet = 1; planet <= kPlanetCount; ++planet) {
    if (!universe.Present[planet]) continue;
    universe.NativeCashValue[planet] = universe.MinableT[planet] = universe.MinableD[planet] =
        universe.MinableM[planet] = 0;
    if (generated[planet]) ComputePlanetCheckValues(universe, settings, planet, records[planet - 1], turns);
  }
}

void ComputeCheckValues(UniverseUnderConstruction& universe, const GameData& data, const GeneratorSettings& settings) {
  PlanetFlags generated;
  MarkExistingPlanets(data, generated);
  for (uint16_t planet = 1; planet <= kPlanetCount; ++planet)
    generated[planet] = generated[planet] && universe.Present[planet];
  ComputeCheckValuesOf(universe, data.Planets, settings, generated);
}

}  // namespace zenomap
