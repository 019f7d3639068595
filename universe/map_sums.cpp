// The coordinate-sum step of CreateStarMap: the map is shifted until the sums
// of all X and all Y coordinates equal ExpectedSumX and ExpectedSumY.
#include "core/status.h"
#include "random/ranmar.h"
#include "universe/star_map_create.h"

namespace zenomap {

namespace {

using Coordinate = uint16_t MapRecord::*;

int32_t SumOf(const WorkingMap& map, Coordinate coordinate) {
  int32_t sum = 0;
  for (int id = 1; id <= kPlanetCount; ++id) sum += map[id].*coordinate;
  return sum;
}

// Moves the sum by d: whole steps of 500 shift every record by 1 (in 16-bit
// arithmetic), the rest shifts drawn records by 1 each.
void ShiftSum(WorkingMap& map, Random& random, Coordinate coordinate, int32_t d) {
  int32_t step = d > 0 ? -1 : 1;
  int32_t whole = d > 0 ? (d - 1) / kPlanetCount : (-d - 1) / kPlanetCount;
  for (int id = 1; id <= kPlanetCount; ++id)
    map[id].*coordinate = static_cast<uint16_t>(map[id].*coordinate + step * whole);
  int32_t rest = (d > 0 ? d : -d) - whole * kPlanetCount;
  for (int32_t k = 0; k < rest; ++k) {
    MapRecord& record = map[random.Below(kPlanetCount) + 1];
    record.*coordinate = static_cast<uint16_t>(record.*coordinate + step);
  }
}

// One pass over ids 1..500 that puts the coordinate back on its side.
// Moves a coordinate off the rectangle (OffMapX or OffMapY).
using OffMapDraw = uint16_t (*)(Random&, const MapRectangle&);

void RepairAxis(WorkingMap& map, Random& random, const PlanetFlags& present, Coordinate coordinate, uint16_t low,
                uint16_t high, OffMapDraw offMap, const MapRectangle& rectangle) {
  for (int id = 1; id <= kPlanetCount; ++id) {
    uint16_t& value = map[id].*coordinate;
    bool inside = low < value && value < high;
    if (present[id] && !inside)
      value = static_cast<uint16_t>(low + 1 + random.Below(high - low - 1));
    else if (!present[id] && inside)
      value = offMap(random, rectangle);
  }
}

bool FixAxis(WorkingMap& map, Random& random, const PlanetFlags& present, Coordinate coordinate, int32_t expected,
             uint16_t low, uint16_t high, OffMapDraw offMap, const MapRectangle& rectangle) {
  int32_t sum = SumOf(map, coordinate);
  if (sum == expected) return false;
  ShiftSum(map, random, coordinate, sum - expected);
  RepairAxis(map, random, present, coordinate, low, high, offMap, rectangle);
  return true;
}

}  // namespace

bool FixCoordinateSums(WorkingMap& map, Random& random, const PlanetFlags& present, const MapRectangle& r,
                       Status& status) {
  for (int32_t iteration = 0; iteration < kMaxSumIterations; ++iteration) {
    bool x = FixAxis(map, random, present, &MapRecord::X, ExpectedSumX, r.x1, r.x2, OffMapX, r);
    bool y = FixAxis(map, random, present, &MapRecord::Y, ExpectedSumY, r.y1, r.y2, OffMapY, r);
    if (!x && !y) return iteration > 0;
  }
  status.Fail(
      "The map's coordinate sums cannot be brought to %d and %d: %d attempts failed. Set "
      "FixMapChecksums to No (or run with -u), or change WraparoundRectangle or PlanetsNumber.",
      ExpectedSumX, ExpectedSumY, kMaxSumIterations);
  return false;
}

}  // namespace zenomap
