#include "universe/map_analysis.h"

#include <cstring>

#include "core/messages.h"
#include "gamedata/globaldata.h"
#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "settings/generator_settings.h"
#include "universe/distance_rows.h"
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

namespace {

// A present planet off the map rectangle's 16-bit range cannot take part in
// the dense rows; the map analysis then measures pair by pair.
bool FitsDenseRows() {
  for (int id = 1; id <= kPlanetCount; ++id)
    if (PlanetPresent[id] && (GetStarMapX(id) > INT16_MAX || GetStarMapY(id) > INT16_MAX)) return false;
  return true;
}

void FillDistanceTablePairByPair() {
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

// The present planets with the planet table's view of them: those that fail
// PlanetExists are kAbsentPlanetDistance from every other present planet.
struct PresentPlanets {
  DensePlanets Dense;
  std::array<bool, kPlanetCount> Exists{};
  std::array<int32_t, kPlanetCount> Missing{};  // dense positions of those that fail
  int32_t MissingCount = 0;
};

void CollectPresentPlanets(PresentPlanets& planets) {
  for (uint16_t id = 1; id <= kPlanetCount; ++id) {
    if (!PlanetPresent[id]) continue;
    const int32_t k = planets.Dense.Count;
    planets.Exists[k] = PlanetExists(id);
    if (!planets.Exists[k]) planets.Missing[planets.MissingCount++] = k;
    AddDensePlanet(planets.Dense, id, GetStarMapX(id), GetStarMapY(id));
  }
}

// A row of the table from the dense row: one block when every planet is
// present, else entry by entry.
void StoreRow(const PresentPlanets& planets, int32_t from, const uint32_t* dense) {
  const DensePlanets& p = planets.Dense;
  std::array<uint32_t, 501>& row = DistanceTable[p.Ids[from]];
  if (p.Count == kPlanetCount) {
    std::memcpy(&row[1], dense, kPlanetCount * sizeof row[0]);
  } else {
    for (int32_t k = 0; k < p.Count; ++k) row[p.Ids[k]] = dense[k];
  }
  if (!planets.Exists[from]) {
    for (int32_t k = 0; k < p.Count; ++k) row[p.Ids[k]] = kAbsentPlanetDistance;
  } else {
    for (int32_t m = 0; m < planets.MissingCount; ++m) row[p.Ids[planets.Missing[m]]] = kAbsentPlanetDistance;
  }
  row[p.Ids[from]] = 0;
}

}  // namespace

void FillDistanceTable() {
  if (!FitsDenseRows()) return FillDistanceTablePairByPair();
  PresentPlanets planets;
  CollectPresentPlanets(planets);
  alignas(16) uint32_t dense[kDenseCapacity];
  for (int32_t from = 0; from < planets.Dense.Count; ++from) {
    SquaredDistanceRow(planets.Dense, from, dense);
    StoreRow(planets, from, dense);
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
