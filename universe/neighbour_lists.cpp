#include "universe/neighbour_lists.h"

#include <algorithm>
#include <array>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The length of every list within each search radius of the settings at the
// time the lists were built, so that the checks of each planet generation
// find the end of a list without a search.
constexpr int kKnownRadii = 4;
struct KnownRadius {
  bool Known = false;
  uint32_t RadiusSquared = 0;
  std::array<uint16_t, kPlanetCount + 1> Lengths{};
};
std::array<KnownRadius, kKnownRadii> Known;

bool Nearer(const Neighbour& a, const Neighbour& b) {
  if (a.DistanceSquared != b.DistanceSquared) return a.DistanceSquared < b.DistanceSquared;
  return a.Id < b.Id;
}

// The list of one planet, entries in id order, sorted by distance and then
// by id: a short list by insertion, which keeps the id order of equal
// distances, a long one by the library's sort.
void SortByDistance(Neighbour* first, Neighbour* last) {
  constexpr std::ptrdiff_t kShortList = 48;
  if (last - first > kShortList) return std::sort(first, last, Nearer);
  for (Neighbour* next = first + 1; next < last; ++next) {
    const Neighbour moving = *next;
    Neighbour* place = next;
    for (; place > first && place[-1].DistanceSquared > moving.DistanceSquared; --place) *place = place[-1];
    *place = moving;
  }
}

// Every other planet of the list of ids with DistanceTable[p][j] within reach.
void AppendNeighbours(int p, uint32_t reachSquared, const uint16_t* ids, int32_t count) {
  const std::array<uint32_t, 501>& row = DistanceTable[p];
  for (int32_t k = 0; k < count; ++k) {
    const uint16_t j = ids[k];
    if (row[j] <= reachSquared && j != p) Entries.push_back({j, row[j]});
  }
}

#if defined(__SSE2__)
// The same for a map where every planet is present: four entries of the row
// are compared at once, and only those within reach are looked at one by one.
void AppendNeighboursOfFullMap(int p, uint32_t reachSquared) {
  const std::array<uint32_t, 501>& row = DistanceTable[p];
  // Unsigned comparison through the signed one, both sides moved by 2^31.
  const __m128i bias = _mm_set1_epi32(INT32_MIN);
  const __m128i reach = _mm_xor_si128(_mm_set1_epi32(static_cast<int32_t>(reachSquared)), bias);
  int j = 1;
  for (; j + 3 <= kPlanetCount; j += 4) {
    const __m128i d = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&row[j])), bias);
    unsigned within = ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(d, reach)))) & 15u;
    for (; within != 0; within &= within - 1) {
      const int id = j + __builtin_ctz(within);
      if (id != p) Entries.push_back({static_cast<uint16_t>(id), row[id]});
    }
  }
  for (; j <= kPlanetCount; ++j)
    if (row[j] <= reachSquared && j != p) Entries.push_back({static_cast<uint16_t>(j), row[j]});
}
#endif

const Neighbour* EndWithin(const Neighbour* first, const Neighbour* last, uint32_t radiusSquared) {
  return std::upper_bound(first, last, radiusSquared,
                          [](uint32_t limit, const Neighbour& n) { return limit < n.DistanceSquared; });
}

void LearnSearchRadii() {
  const int32_t radii[kKnownRadii] = {Settings.NearSearchRadius, Settings.FarSearchRadius,
                                      Settings.NativeCashSearchRadius, Settings.MineSearchRadius};
  for (int k = 0; k < kKnownRadii; ++k) {
    KnownRadius& known = Known[k];
    known.RadiusSquared = SquaredRadius(static_cast<uint32_t>(radii[k]));
    known.Known = known.RadiusSquared <= Reach;
    if (!known.Known) continue;
    for (int p = 1; p <= kPlanetCount; ++p) {
      const Neighbour* first = Entries.data() + ListStart[p];
      known.Lengths[p] =
          static_cast<uint16_t>(EndWithin(first, Entries.data() + ListStart[p + 1], known.RadiusSquared) - first);
    }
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
  std::array<uint16_t, kPlanetCount> present;
  int32_t count = 0;
  for (int p = 1; p <= kPlanetCount; ++p)
    if (PlanetPresent[p]) present[count++] = static_cast<uint16_t>(p);
  ListStart[0] = ListStart[1] = 0;
  for (int p = 1; p <= kPlanetCount; ++p) {
    if (PlanetPresent[p]) {
#if defined(__SSE2__)
      if (count == kPlanetCount) AppendNeighboursOfFullMap(p, reachSquared);
      else AppendNeighbours(p, reachSquared, present.data(), count);
#else
      AppendNeighbours(p, reachSquared, present.data(), count);
#endif
    }
    ListStart[p + 1] = static_cast<uint32_t>(Entries.size());
    SortByDistance(Entries.data() + ListStart[p], Entries.data() + ListStart[p + 1]);
  }
  Reach = reachSquared;
  LearnSearchRadii();
}

uint32_t NeighbourReachSquared() { return Reach; }

std::span<const Neighbour> NeighboursWithin(int planet, uint32_t radiusSquared) {
  ZM_ASSERT(planet >= 1 && planet <= kPlanetCount);
  ZM_ASSERT(radiusSquared <= Reach);
  const Neighbour* first = Entries.data() + ListStart[planet];
  for (const KnownRadius& known : Known)
    if (known.RadiusSquared == radiusSquared && known.Known) return {first, first + known.Lengths[planet]};
  return {first, EndWithin(first, Entries.data() + ListStart[planet + 1], radiusSquared)};
}
