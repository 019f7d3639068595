/*
 * Works out from a star map which planets take part and how they lie to each other. Each step
 * feeds the next through the shared universe: the Present flags go into the distance table, the
 * distances into the neighbour lists, and these lists give the near and far counts. The order of
 * the calls in AnalyseMap must therefore stay.
 */
#include "universe/map_analysis.h"

#include "core/status.h"
#include "gamedata/globaldata.h"

namespace zenomap {

void MarkPresentPlanets(UniverseUnderConstruction& universe, const StarMapTable& map,
                        const GeneratorSettings& settings) {
  const auto& rect = settings.WraparoundRectangle;
  universe.PlanetsNumber = 0;
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    const StarMapEntry& place = map.At(id);
    int32_t x = place.X;
    int32_t y = place.Y;
    // Both edges belong to the rectangle: with 1000 and 2000 as its X limits, a planet at X 2000
    // can be present, one at 2001 cannot.
    bool present = rect[0] <= x && x <= rect[2] && rect[1] <= y && y <= rect[3];
    universe.Present[id] = present;
    if (present) ++universe.PlanetsNumber;
  }
}

void FillDistanceTable(UniverseUnderConstruction& universe, const GameData& data) {
  universe.Distances.Measure(data, universe.Wrap, universe.Present);
}

void CountNearFarPlanets(UniverseUnderConstruction& universe, const GeneratorSettings& settings) {
  uint32_t nearSquared = SquaredRadius(settings.NearSearchRadius);
  uint32_t farSquared = SquaredRadius(settings.FarSearchRadius);
  for (int p = 1; p <= kPlanetCount; ++p) {
    // The counts of an absent planet are left as they were.
    if (!universe.Present[p]) continue;
    universe.NearCount[p] = static_cast<uint16_t>(universe.Neighbours.Within(p, nearSquared).size());
    universe.FarCount[p] = static_cast<uint16_t>(universe.Neighbours.Within(p, farSquared).size());
  }
}

Status AnalyseMap(UniverseUnderConstruction& universe, GameData& data, const GeneratorSettings& settings,
                  MessageSink& out) {
  Status status = LoadGlobalData(data, out);
  if (status.Failed()) {
    // A file that cannot be opened has said all there is to say.
    if (!status.Stopped()) status.Fail("Cannot read global data.");
    return status;
  }
  // Cleared before the distance table is given data, since distances depend on the planet table
  // too.
  InitPlanets(data);
  MarkPresentPlanets(universe, data.StarMap, settings);
  FillDistanceTable(universe, data);
  universe.Neighbours.Build(universe.Distances, SearchReachSquared(settings), settings);
  if (settings.NearFarPlanetCheck) CountNearFarPlanets(universe, settings);
  return status;
}

}  // namespace zenomap
