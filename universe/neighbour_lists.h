// Each present planet's present neighbours within the largest search radius
// of the homeworld checks, nearest first. Built once per map from
// DistanceTable, so that the near and far counts and the cash and mine sums
// of every planet generation read a few short lists instead of all pairs.
#pragma once

#include <cstdint>
#include <span>

struct Neighbour {
  uint16_t Id;
  uint32_t DistanceSquared;
};

// The largest squared search radius the settings ask for (NearSearchRadius,
// FarSearchRadius, NativeCashSearchRadius, MineSearchRadius), whether or not
// their checks are switched on.
uint32_t SearchReachSquared();

// REQUIRES: PlanetPresent and DistanceTable hold the current map.
// For every present planet p, lists every other present planet j with
// DistanceTable[p][j] <= reachSquared, by distance and then by id. Allocates
// only on its first call.
void BuildNeighbourLists(uint32_t reachSquared);

// The squared reach of the last BuildNeighbourLists (0 before the first).
uint32_t NeighbourReachSquared();

// REQUIRES: planet 1..500; radiusSquared <= NeighbourReachSquared() (else
// AssertionFailed). The present neighbours of the planet with a squared
// distance <= radiusSquared, nearest first. Empty for a planet that was not
// present when the lists were built.
std::span<const Neighbour> NeighboursWithin(int planet, uint32_t radiusSquared);

// Squared radius of a search radius setting.
constexpr uint32_t SquaredRadius(uint32_t radius) { return radius * radius; }
