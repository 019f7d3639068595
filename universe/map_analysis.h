// The analysis that follows every map load: which planets take part, the
// squared distances between them, their neighbour lists and their near and
// far neighbour counts, all kept in the universe being built.
#pragma once

#include "core/status.h"
#include "gamedata/game_data.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// Loads the global data into data, each file's messages going to out (when
// that fails, fails with "Cannot read global data.", a stop of the run),
// clears the planet table, then MarkPresentPlanets, FillDistanceTable, the
// neighbour lists (reaching SearchReachSquared) and, with
// NearFarPlanetCheck, CountNearFarPlanets.
Status AnalyseMap(UniverseUnderConstruction& universe, GameData& data, const GeneratorSettings& settings,
                  MessageSink& out);

// The steps of AnalyseMap after the load, for a map already in the star map.
// A planet is present when x1 <= X <= x2 and y1 <= Y <= y2 for the
// WraparoundRectangle; universe.PlanetsNumber becomes the number of present
// planets.
void MarkPresentPlanets(UniverseUnderConstruction& universe, const StarMapTable& map,
                        const GeneratorSettings& settings);
// REQUIRES: Present set. The distance table measures the map from now on:
// every present pair as PlanetDistanceSquared gives it now (data's star map
// and planet table), each row worked out at its first use.
void FillDistanceTable(UniverseUnderConstruction& universe, const GameData& data);
// REQUIRES: neighbour lists built with at least FarSearchRadius and
// NearSearchRadius in reach.
void CountNearFarPlanets(UniverseUnderConstruction& universe, const GeneratorSettings& settings);

}  // namespace zenomap
