/*
 * Computes the squared distance between two planets, given by id, from their star map coordinates
 * and the wrap periods.
 */
#include "gamedata/game_data.h"
#include "universe/distances.h"

namespace zenomap {

uint32_t PlanetDistanceSquared(const GameData& data, const WrapPeriods& wrap, uint16_t a, uint16_t b) {
  // Either planet missing decides the result, so a missing planet is kAbsentPlanetDistance even
  // from itself.
  if (!PlanetExists(data, a) || !PlanetExists(data, b)) return kAbsentPlanetDistance;
  const StarMapEntry& from = data.StarMap.At(a);
  const StarMapEntry& to = data.StarMap.At(b);
  return PointDistanceSquared(wrap, from.X, from.Y, to.X, to.Y);
}

}  // namespace zenomap
