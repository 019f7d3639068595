#include "universe/map_analysis.h"

#include "core/messages.h"
#include "gamedata/globaldata.h"
#include "gamedata/planets.h"
#include "gamedata/starmap.h"

namespace zenomap {

void MarkPresentPlanets(UniverseUnderConstruction& universe, const GeneratorSettings& settings) {
  const auto& rect = settings.WraparoundRectangle;
  universe.PlanetsNumber = 0;
  for (int id = 1; id <= kPlanetCount; ++id) {
    int32_t x = GetStarMapX(id);
    int32_t y = GetStarMapY(id);
    bool present = rect[0] <= x && x <= rect[2] && rect[1] <= y && y <= rect[3];
    universe.Present[id] = present;
    if (present) ++universe.PlanetsNumber;
  }
}

void FillDistanceTable(UniverseUnderConstruction& universe) {
  universe.Distances.Measure(universe.Wrap, universe.Present);
}

void CountNearFarPlanets(UniverseUnderConstruction& universe, const GeneratorSettings& settings) {
  uint32_t nearSquared = SquaredRadius(settings.NearSearchRadius);
  uint32_t farSquared = SquaredRadius(settings.FarSearchRadius);
  for (int p = 1; p <= kPlanetCount; ++p) {
    if (!universe.Present[p]) continue;
    universe.NearCount[p] = static_cast<uint16_t>(universe.Neighbours.Within(p, nearSquared).size());
    universe.FarCount[p] = static_cast<uint16_t>(universe.Neighbours.Within(p, farSquared).size());
  }
}

void AnalyseMap(UniverseUnderConstruction& universe, const GeneratorSettings& settings) {
  if (!LoadGlobalData()) FatalError("Cannot read global data.");
  InitPlanets();
  MarkPresentPlanets(universe, settings);
  FillDistanceTable(universe);
  universe.Neighbours.Build(universe.Distances, SearchReachSquared(settings), settings);
  if (settings.NearFarPlanetCheck) CountNearFarPlanets(universe, settings);
}

}  // namespace zenomap
