// The analysis that follows every map load: which planets take part, the
// squared distances between them and their near and far neighbour counts.
#pragma once

#include <array>
#include <cstdint>

// Squared distance between two present planets, symmetric, 0 on the
// diagonal. Only entries of present pairs are written; the others keep
// whatever an earlier map left there.
using DistanceRows = std::array<std::array<uint32_t, 501>, 501>;
extern DistanceRows DistanceTable;

// Number of other present planets within NearSearchRadius and
// FarSearchRadius (bounds inclusive); a far count includes the near ones.
// Filled only with NearFarPlanetCheck.
extern std::array<uint16_t, 501> NearCount;
extern std::array<uint16_t, 501> FarCount;

// Loads the global data (stops with "Cannot read global data." when that
// fails), clears the planet table, sets PlanetPresent and PlanetsNumber from
// the loaded map, fills DistanceTable, builds the neighbour lists and, with
// NearFarPlanetCheck, the near and far counts.
void AnalyseMap();

// The steps of AnalyseMap after the load, for a map already in the StarMap.
// A planet is present when x1 <= X <= x2 and y1 <= Y <= y2 for the
// WraparoundRectangle; PlanetsNumber becomes the number of present planets.
void MarkPresentPlanets();
// REQUIRES: PlanetPresent set. Uses PlanetDistanceSquared for every present
// pair.
void FillDistanceTable();
// REQUIRES: neighbour lists built with at least FarSearchRadius and
// NearSearchRadius in reach.
void CountNearFarPlanets();
