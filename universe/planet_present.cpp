/*
 * Defines the process-wide presence table, with every slot starting out false.
 */
#include "universe/planet_present.h"

std::array<bool, kPlanetCount + 1> PlanetPresent{};
