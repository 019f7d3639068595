/*
 * Gives the squared distance between two planets by id, or kAbsentPlanetDistance if either one
 * does not exist.
 */
#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "universe/distances.h"

namespace zenomap {

uint32_t PlanetDistanceSquared(const WrapPeriods& wrap, uint16_t a, uint16_t b) {
  if (!PlanetExists(a) || !PlanetExists(b)) return kAbsentPlanetDistance;
  return PointDistanceSquared(wrap, GetStarMapX(a), GetStarMapY(a), GetStarMapX(b), GetStarMapY(b));
}

}  // namespace zenomap
