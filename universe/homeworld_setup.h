// The start values of the chosen homeworlds.
#pragma once

#include "core/status.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// Refuses homeworld values that the planet table cannot hold, before any
// construction work: fails (a stop of the run) with the first of
//   "HomeworldColonistTax of race %d is %ld; a tax rate must lie in 0..100."
//   "HomeworldDensity%c of race %d is 0; a mining density must lie in 1..100."
// for the races that need a homeworld, in order.
Status CheckHomeworldValues(const GeneratorSettings& settings);

// REQUIRES: ChosenHomeworld holds a planet in use of data.Planets for every race that needs
// a homeworld; CheckHomeworldValues passed.
// For races 1..11 that need a homeworld, in order: owner, friendly code
// (Below(1000), the only draw), mines, factories, defence, surface
// minerals, colonists (HomeworldClans x 100), supplies, cash, core minerals,
// densities, colonist tax and happiness from the race's homeworld settings;
// no natives (happiness DefaultNativesHappy); temperature 100 for player
// race 7 with CrystalsPreferDeserts, else 50.
void SetupHomeworldPlanets(const UniverseUnderConstruction& universe, GameData& data, Random& random,
                           const GeneratorSettings& settings);

}  // namespace zenomap
