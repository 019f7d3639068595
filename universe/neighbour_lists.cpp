#include "universe/neighbour_lists.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/messages.h"
#include "settings/generator_settings.h"
#include "universe/map_analysis.h"
#include "universe/planet_present.h"

namespace {

// The lists of all planets, one after the other; the list of planet p is
// Entries[ListStart[p] .. ListStart[p + 1]).
std::vector<Neighbour> Entries;
std::array<uint32_t, kPlanetCount + 2> ListStart{};
uint32_t Reach = 0;

bool Nearer(const Neighbour& a, const Neighbour& b) {
  if (a.DistanceSquared != b.DistanceSquared) return a.DistanceSquared < b.DistanceSquared;
  return a.Id < b.Id;
}

void AppendNeighbours(int p, uint32_t reachSquared) {
  for (int j = 1; j <= kPlanetCount; ++j) {
    if (j == p || !PlanetPresent[j]) continue;
    uint32_t d = DistanceTable[p][j];
    if (d <= reachSquared) Entries.push_back({static_cast<uint16_t>(j), d});
  }
}

}  // namespace

uint32_t SearchReachSquared() {
  uint32_t radius = std::max({static_cast<uint32_t>(Settings.NearSearchRadius),
                              static_cast<uint32_t>(Settings.FarSearchRadius),
                              static_cast<uint32_t>(Settings.NativeCashSearchRadius),
                              static_cast<uint32_t>(Settings.MineSearchRadius)});
  return SquaredRadius(radius);
}

void BuildNeighbourLists(uint32_t reachSquared) {
  if (Entries.capacity() == 0) Entries.reserve(kPlanetCount * (kPlanetCount - 1));
  Entries.clear();
  ListStart[0] = ListStart[1] = 0;
  for (int p = 1; p <= kPlanetCount; ++p) {
    if (PlanetPresent[p]) AppendNeighbours(p, reachSquared);
    ListStart[p + 1] = static_cast<uint32_t>(Entries.size());
    std::sort(Entries.begin() + ListStart[p], Entries.end(), Nearer);
  }
  Reach = reachSquared;
}

uint32_t NeighbourReachSquared() { return Reach; }

std::span<const Neighbour> NeighboursWithin(int planet, uint32_t radiusSquared) {
  ZM_ASSERT(planet >= 1 && planet <= kPlanetCount);
  ZM_ASSERT(radiusSquared <= Reach);
  const Neighbour* first = Entries.data() + ListStart[planet];
  const Neighbour* last = Entries.data() + ListStart[planet + 1];
  const Neighbour* end = std::upper_bound(
      first, last, radiusSquared,
      [](uint32_t limit, const Neighbour& n) { return limit < n.DistanceSquared; });
  return {first, end};
}
