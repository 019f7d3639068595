// The planet name accessors of the game: only for planets that exist.
#include "core/messages.h"
#include "gamedata/planetnames.h"
#include "gamedata/planets.h"

namespace zenomap {

const char* GetPlanetName(uint16_t planet, char* buffer) {
  ZM_ASSERT(PlanetExists(planet));
  return GetStoredPlanetName(planet, buffer);
}

void SetPlanetName(uint16_t planet, const char* name) {
  ZM_ASSERT(PlanetExists(planet));
  SetStoredPlanetName(planet, name);
}

}  // namespace zenomap
