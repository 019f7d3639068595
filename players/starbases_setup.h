// Starbases of the playing races: one at each homeworld and, as OwnedBases
// asks, further ones on home planets, which may hop among the home planets
// and be brought to the front of the home planet lists.
#pragma once

#include "gamedata/game_data.h"
#include "players/home_planets.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// REQUIRES: AssignHomePlanets has run; the settings checked (OwnedBases[p]
// at most OwnedPlanets[p] for every playing race). Puts the bases on the
// OwnedBases - 1 nearest home planets that are map planets of data
// (players.Bases); then, for races with OwnedPlanets > OwnedBases >= 2,
// makes BaseHopsNumber - 1 base hops within the BaseHopsLimit band and,
// with BindPlanetsToBases, moves the base planets (nearest first) to the
// front of the home planet list and the others, nearest first, behind them. An empty home planet place (planets
// ran out) is never a hop target and sorts last.
void ChooseBasePlanets(const UniverseUnderConstruction& universe, const GameData& data, PlayerPlanets& players,
                       Random& random, const GeneratorSettings& settings);

// REQUIRES: SetUpHomePlanets has run (the planets have their owners), the
// starbase table holds no base on these planets. Creates and equips the
// homeworld bases (OwnedBases not 0) and the bases of players.Bases in
// data.Starbases.
void CreateStarbases(const UniverseUnderConstruction& universe, GameData& data, const PlayerPlanets& players,
                     const GeneratorSettings& settings);

}  // namespace zenomap
