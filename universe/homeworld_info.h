// The per-race homeworld lines of option -i after a successful search.
#pragma once

#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// For each playing race: its adjective in "%13s ", then "No Homeword" when
// its OwnedPlanets is 0, else for its homeworld the near and far counts
// (with NearFarPlanetCheck), the cash sum (with NativeCashCheck) and the
// three mineral sums (with MineCheck). One PrintInfo line per race.
// REQUIRES: the race names loaded and ChosenHomeworld filled.
void PrintHomeworldInfo(const UniverseUnderConstruction& universe, const GeneratorSettings& settings);

}  // namespace zenomap
