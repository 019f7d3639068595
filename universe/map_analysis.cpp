#include "universe/map_analysis.h"

#include "core/messages.h"
#include "gamedata/globaldata.h"
#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "settings/generator_settings.h"
#include "universe/distances.h"
#include "universe/neighbour_lists.h"
#include "universe/planet_present.h"

DistanceRows DistanceTable;
std::array<uint16_t, 501> NearCount{};
std::array<uint16_t, 501> FarCount{};

void MarkPresentPlanets() {
  const auto& rect = Settings.WraparoundRectangle;
  Settings.PlanetsNumber = 0;
  for (int id = 1; id <= kPlanetCount; ++id) {
    int32_t x = GetStarMapX(id);
    int32_t y = GetStarMapY(id);
    bool present = rect[0] <= x && x <= rect[2] && rect[1] <= y && y <= rect[3];
    PlanetPresent[id] = present;
    if (present) ++Settings.PlanetsNumber;
  }
}

void FillDistanceTable() {
  for (int i = 1; i <= kPlanetCount; ++i) {
    if (!PlanetPresent[i]) continue;
    DistanceTable[i][i] = 0;
    for (int j = i + 1; j <= kPlanetCount; ++j) {
      if (!PlanetPresent[j]) continue;
      uint32_t d = PlanetDistanceSquared(i, j);
      DistanceTable[i][j] = d;
      DistanceTable[j][i] = d;
    }
  }
}

void CountNearFarPlanets() {
  uint32_t nearSquared = SquaredRadius(Settings.NearSearchRadius);
  uint32_t farSquared = SquaredRadius(Settings.FarSearchRadius);
  for (int p = 1; p <= kPlanetCount; ++p) {
    if (!PlanetPresent[p]) continue;
    NearCount[p] = static_cast<uint16_t>(NeighboursWithin(p, nearSquared).size());
    FarCount[p] = static_cast<uint16_t>(NeighboursWithin(p, farSquared).size());
  }
}

void AnalyseMap() {
  if (!LoadGlobalData()) FatalError("Cannot read global data.");
  InitPlanets();
  MarkPresentPlanets();
  FillDistanceTable();
  BuildNeighbourLists(SearchReachSquared());
  if (Settings.NearFarPlanetCheck) CountNearFarPlanets();
}
