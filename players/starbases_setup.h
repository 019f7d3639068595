// Starbases of the playing races: one at each homeworld and, as OwnedBases
// asks, further ones on home planets, which may hop among the home planets
// and be brought to the front of the home planet lists.
#pragma once

#include <array>
#include <cstdint>

#include "players/home_planets.h"

// BasePlanets[p][k]: planet id of race p's k-th base besides the homeworld
// base, 0 = none. Position 0 is unused.
extern HomePlanetLists BasePlanets;

// Empties BasePlanets (step 1 of the run).
void ResetBasePlanets();

// REQUIRES: AssignHomePlanets has run. Lowers OwnedBases[p] to
// OwnedPlanets[p] where it is above; puts the bases on the OwnedBases - 1
// nearest home planets; then, for races with OwnedPlanets > OwnedBases >= 2,
// makes BaseHopsNumber - 1 base hops within the BaseHopsLimit band and, with
// BindPlanetsToBases, moves the base planets (nearest first) to the front of
// the home planet list and the others, nearest first, behind them. An empty
// home planet place (planets ran out) is never a hop target and sorts last.
void ChooseBasePlanets();

// REQUIRES: SetUpHomePlanets has run (the planets have their owners), the
// starbase table holds no base on these planets. Creates and equips the
// homeworld bases (OwnedBases not 0) and the bases of BasePlanets.
void CreateStarbases();
