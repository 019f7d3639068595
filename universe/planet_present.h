// Which of the 500 planet slots take part in the universe. Process-wide and
// indexed by planet id 1..500 (slot 0 unused). A new map sets it through
// ChoosePresentPlanets; the map analysis sets it again from the coordinates
// after every map load. Every later step looks only at present planets.
#pragma once

#include <array>

#include "gamedata/planets.h"

extern std::array<bool, kPlanetCount + 1> PlanetPresent;
