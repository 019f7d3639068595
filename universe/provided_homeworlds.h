// Homeworlds given by the settings (ProvideHomeworlds Yes) instead of
// searched for.
#pragma once

#include "core/status.h"
#include "gamedata/game_data.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// Checks the Homeworlds ids of the playing races and copies them into the
// universe's ChosenHomeworld; no check of the search applies and nothing is drawn.
// Fails (a stop of the run), leaving ChosenHomeworld as it was, with
//   "Check provided homeworlds. Two IDs are equal." when two playing races
//     have the same id (whatever their OwnedPlanets);
//   "Check provided homeworlds. Race %d has 0 as homeworld ID." when a race
//     that needs a homeworld has the id 0;
//   "Check provided homeworlds. Race %d has homeworld ID %d, which is not a
//     planet of the map." when a race that needs a homeworld names a planet
//     that is not a map planet (IsMapPlanet) of data.
// REQUIRES: AnalyseMap and InitPlanets done for the current map.
Status UseProvidedHomeworlds(UniverseUnderConstruction& universe, const GameData& data,
                             const GeneratorSettings& settings);

}  // namespace zenomap
