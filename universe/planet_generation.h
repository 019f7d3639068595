// Planet generation: fills every present planet of the planet table with a
// fresh random climate, minerals and natives, then computes the values the
// homeworld checks compare (native income, minerals minable per turn).
#pragma once

#include <array>
#include <cstdint>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// For planet ids 1..500 in order that are present and pass PlanetExists in
// data:
// owner, cargo, friendly code, buildings, temperature, surface and core
// minerals with densities, taxes, happiness and natives, each drawn in its
// fixed order; then ComputeCheckValues. data's planet table must hold the
// ids (InitPlanets). Allocates nothing on success. Fails (a stop of the run) naming
// BioSupportLevel and PlanetsTempRange, and draws no further, when a
// temperature draw is refused kMaxTemperatureDraws times in a row.
Status GeneratePlanets(UniverseUnderConstruction& universe, GameData& data, Random& random,
                       const GeneratorSettings& settings);
constexpr int32_t kMaxTemperatureDraws = 1000000;

// Fills the universe's NativeCashValue (with NativeCashCheck, else 0) and the
// three minable tables (with MineCheck, else 0) for every present planet from
// data's planet table; a present planet that fails PlanetExists gets 0 (it
// was never generated).
void ComputeCheckValues(UniverseUnderConstruction& universe, const GameData& data, const GeneratorSettings& settings);
// The same from the planet table when the generated planets are known:
// generated[p] is true exactly for the present planets that pass
// PlanetExists.
void ComputeCheckValuesOf(UniverseUnderConstruction& universe, const PlanetTable& planets,
                          const GeneratorSettings& settings, const PlanetFlags& generated);

// The largest native population (people) the climate allows a native race at
// temperature t (0..100): 15600000 without ClimateLimitsPopulation; t x 100000
// for race 9 with CrystalsPreferDeserts; else sin(t x 3.14159 / 100) x
// 15600000. The last two pass through single precision before truncation.
int32_t NativePopulationCap(const GeneratorSettings& settings, uint32_t nativeRace, uint16_t temperature);

// Megacredits per turn that natives pay: race 0 or 5 pay nothing, race 4 a
// fixed bonus on the rate, race 6 twice; clamped to 0..65535.
uint16_t NativeCashFor(uint32_t nativeRace, uint32_t government, uint32_t natives);
// Mineral minable per turn over maxMineTurns turns from a core amount and a
// density: the rate is 2 x density (doubled for native race 3), the amount
// min(core, rate x turns) in extended precision, truncated, then divided by
// the turns. 0 when maxMineTurns or density is 0.
uint16_t MinableFor(uint32_t core, uint16_t density, uint32_t nativeRace, uint16_t maxMineTurns);

// The same for a planet record (its natives, or mineral 1..3 = T, D, M;
// REQUIRES: mineral 0..3).
uint16_t PlanetNativeCash(const PlanetRecord& planet);
uint16_t PlanetMinable(const PlanetRecord& planet, int mineral, uint16_t maxMineTurns);

// A weighted pick over nine weights: r = Below(sum), the first i in 1..9
// whose running sum exceeds r; 0 ("none") when all weights are 0 (the draw
// Below(0) still happens).
uint32_t PickWeighted(Random& random, const NativeRaceValues& weights);

}  // namespace zenomap
