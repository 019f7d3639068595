#include "universe/neighbour_lists.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/messages.h"
#include "universe/planet_grid.h"

namespace zenomap {

namespace {

bool Nearer(const Neighbour& a, const Neighbour& b) {
  if (a.DistanceSquared != b.DistanceSquared) return a.DistanceSquared < b.DistanceSquared;
  return a.Id < b.Id;
}

// The list of one planet sorted by distance and then by id: a short list by
// insertion of keys that hold both, a long one by the library's sort.
void SortNearestFirst(Neighbour* first, Neighbour* last) {
  constexpr std::ptrdiff_t kShortList = 48;
  const std::ptrdiff_t count = last - first;
  if (count > kShortList) return std::sort(first, last, Nearer);
  uint64_t keys[kShortList];
  for (std::ptrdiff_t k = 0; k < count; ++k) {
    const uint64_t key = uint64_t{first[k].DistanceSquared} << 16 | first[k].Id;
    std::ptrdiff_t place = k;
    for (; place > 0 && keys[place - 1] > key; --place) keys[place] = keys[place - 1];
    keys[place] = key;
  }
  for (std::ptrdiff_t k = 0; k < count; ++k)
    first[k] = {static_cast<uint16_t>(keys[k] & 0xFFFF), static_cast<uint32_t>(keys[k] >> 16)};
}

// Keys of distance and id (distance << 16 | id) in increasing order: a
// short run by insertion, a long one by the library's sort.
void SortKeys(uint64_t* first, uint64_t* last) {
  constexpr std::ptrdiff_t kShortList = 48;
  if (last - first > kShortList) return std::sort(first, last);
  for (uint64_t* next = first + 1; next < last; ++next) {
    const uint64_t key = *next;
    uint64_t* place = next;
    for (; place > first && place[-1] > key; --place) *place = place[-1];
    *place = key;
  }
}

// Returns one past the last entry whose distance equals or is below the limit: for distances 4, 9,
// 9, 16 and limit 9 it points at the 16.
const Neighbour* EndWithin(const Neighbour* first, const Neighbour* last, uint32_t radiusSquared) {
  return std::upper_bound(first, last, radiusSquared,
                          [](uint32_t limit, const Neighbour& n) { return limit < n.DistanceSquared; });
}

}  // namespace

uint32_t SearchReachSquared(const GeneratorSettings& settings) {
  uint32_t radius = std::max(
      {static_cast<uint32_t>(settings.NearSearchRadius), static_cast<uint32_t>(settings.FarSearchRadius),
       static_cast<uint32_t>(settings.NativeCashSearchRadius), static_cast<uint32_t>(settings.MineSearchRadius)});
  return SquaredRadius(radius);
}

// Every other planet of the list of ids with row[j] within reach.
void NeighbourLists::AppendNeighbours(int p, const DistanceTable::Row& row, uint32_t reachSquared, const uint16_t* ids,
                                      int32_t count) {
  for (int32_t k = 0; k < count; ++k) {
    const uint16_t j = ids[k];
    if (row[j] <= reachSquared && j != p) entries_.push_back({j, row[j]});
  }
}

// The same for a map where every planet is present: four entries of the row
// are compared at once, and only those within reach are looked at one by one.
void NeighbourLists::AppendNeighboursOfFullMap(int p, const DistanceTable::Row& row, uint32_t reachSquared) {
  int j = 1;
#if defined(__SSE2__)
  // Unsigned comparison through the signed one, both sides moved by 2^31.
  const __m128i bias = _mm_set1_epi32(INT32_MIN);
  // Flipping the top bit makes signed order match unsigned order: 1 becomes INT32_MIN + 1 and 2^31
  // becomes 0, so the larger stays larger.
  const __m128i reach = _mm_xor_si128(_mm_set1_epi32(static_cast<int32_t>(reachSquared)), bias);
  for (; j + 3 <= kPlanetCount; j += 4) {
    const __m128i d = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&row[j])), bias);
    // The comparison marks lanes beyond reach, so the mask is inverted and cut to four bits. If
    // lanes 1 and 3 are beyond, 10 becomes 5, leaving ids j and j + 2.
    unsigned within = ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(d, reach)))) & 15u;
    // Clearing the lowest set bit each time yields ids in ascending order, which the insertion
    // sort relies on for ties.
    for (; within != 0; within &= within - 1) {
      const int id = j + __builtin_ctz(within);
      if (id != p) entries_.push_back({static_cast<uint16_t>(id), row[id]});
    }
  }
#endif
  for (; j <= kPlanetCount; ++j)
    if (row[j] <= reachSquared && j != p) entries_.push_back({static_cast<uint16_t>(j), row[j]});
}

void NeighbourLists::LearnSearchRadii(const GeneratorSettings& settings) {
  const int32_t radii[kKnownRadii] = {settings.NearSearchRadius, settings.FarSearchRadius,
                                      settings.NativeCashSearchRadius, settings.MineSearchRadius};
  for (int k = 0; k < kKnownRadii; ++k) {
    KnownRadius& known = known_[k];
    known.RadiusSquared = SquaredRadius(static_cast<uint32_t>(radii[k]));
    known.Known = known.RadiusSquared <= reach_;
    if (!known.Known) continue;
    // Search radii are often equal: their lengths are measured once.
    const KnownRadius* same = nullptr;
    for (int e = 0; e < k && same == nullptr; ++e)
      if (known_[e].Known && known_[e].RadiusSquared == known.RadiusSquared) same = &known_[e];
    if (same != nullptr) {
      known.Lengths = same->Lengths;
      continue;
    }
    for (int p = 1; p <= kPlanetCount; ++p) {
      const Neighbour* first = entries_.data() + listStart_[p];
      known.Lengths[p] =
          static_cast<uint16_t>(EndWithin(first, entries_.data() + listStart_[p + 1], known.RadiusSquared) - first);
    }
  }
}

void NeighbourLists::StartEntries() {
  if (entries_.capacity() == 0) entries_.reserve(kPlanetCount * (kPlanetCount - 1));
  entries_.clear();
  listStart_[0] = listStart_[1] = 0;
}

void NeighbourLists::EndList(int p) {
  listStart_[p + 1] = static_cast<uint32_t>(entries_.size());
  SortNearestFirst(entries_.data() + listStart_[p], entries_.data() + listStart_[p + 1]);
}

void NeighbourLists::BuildAllPairs(const PlanetFlags& present, const DistanceTable& distances, uint32_t reachSquared,
                                   const GeneratorSettings& settings) {
  StartEntries();
  std::array<uint16_t, kPlanetCount> ids;
  int32_t count = 0;
  for (int p = 1; p <= kPlanetCount; ++p)
    if (present[p]) ids[count++] = static_cast<uint16_t>(p);
  for (int p = 1; p <= kPlanetCount; ++p) {
    if (present[p]) {
      if (count == kPlanetCount)
        AppendNeighboursOfFullMap(p, distances[p], reachSquared);
      else
        AppendNeighbours(p, distances[p], reachSquared, ids.data(), count);
    }
    EndList(p);
  }
  reach_ = reachSquared;
  LearnSearchRadii(settings);
}

// A planet not in use is kAbsentPlanetDistance from every other, beyond a
// reach below that, so only the planets in use have neighbours then. Their
// close pairs are found through a grid of cells no smaller than the reach,
// each pair once, from its first planet; both lists get it.
bool NeighbourLists::BuildByGrid(const MeasuredMap& map, uint32_t reachSquared) {
  if (reachSquared >= kAbsentPlanetDistance) return false;
  PlanetGrid grid;
  if (!grid.Start(map.Wrap, map.Bounds, RadiusOfSquared(reachSquared))) return false;
  for (uint16_t id = 1; id <= kPlanetCount; ++id)
    if (map.Exists[id]) grid.Add(id, map.X[id], map.Y[id]);
  grid.Seal();
  if (pairs_.capacity() == 0) pairs_.reserve(kPlanetCount * (kPlanetCount - 1) / 2);
  pairs_.clear();
  const bool shortRange = HasShortPeriods(map.Wrap) && map.Bounds.X2 <= INT16_MAX && map.Bounds.Y2 <= INT16_MAX;
  for (int p = 1; p <= kPlanetCount; ++p) {
    if (!map.Exists[p]) continue;
    if (shortRange)
      FindLaterPairs<true>(grid, map, p, reachSquared);
    else
      FindLaterPairs<false>(grid, map, p, reachSquared);
  }
  ListPairs();
  return true;
}

template <bool kShortRange>
void NeighbourLists::FindLaterPairs(const PlanetGrid& grid, const MeasuredMap& map, int p, uint32_t reachSquared) {
  const int32_t x = map.X[p], y = map.Y[p];
  grid.AnyAround(x, y, [&](uint16_t j) {
    if (j <= p) return false;
    const uint32_t d = kShortRange ? ShortPointDistanceSquared(map.Wrap, x, y, map.X[j], map.Y[j])
                                   : PointDistanceSquared(map.Wrap, x, y, map.X[j], map.Y[j]);
    if (d <= reachSquared) pairs_.push_back({static_cast<uint16_t>(p), j, d});
    return false;
  });
}

// Every pair into the lists of both its planets, then each list sorted.
void NeighbourLists::ListPairs() {
  std::array<uint32_t, kPlanetCount + 2> at{};
  for (const ClosePair& pair : pairs_) ++at[pair.First + 1], ++at[pair.Second + 1];
  listStart_[0] = listStart_[1] = 0;
  for (int p = 1; p <= kPlanetCount; ++p) listStart_[p + 1] = listStart_[p] + at[p + 1];
  if (entries_.capacity() == 0) entries_.reserve(kPlanetCount * (kPlanetCount - 1));
  entries_.resize(listStart_[kPlanetCount + 1]);
  if (listKeys_.capacity() == 0) listKeys_.reserve(kPlanetCount * (kPlanetCount - 1));
  listKeys_.resize(entries_.size());
  std::copy(listStart_.begin(), listStart_.end(), at.begin());
  for (const ClosePair& pair : pairs_) {
    const uint64_t distance = uint64_t{pair.DistanceSquared} << 16;
    listKeys_[at[pair.First]++] = distance | pair.Second;
    listKeys_[at[pair.Second]++] = distance | pair.First;
  }
  for (int p = 1; p <= kPlanetCount; ++p)
    SortKeys(listKeys_.data() + listStart_[p], listKeys_.data() + listStart_[p + 1]);
  for (std::size_t k = 0; k < entries_.size(); ++k)
    entries_[k] = {static_cast<uint16_t>(listKeys_[k] & 0xFFFF), static_cast<uint32_t>(listKeys_[k] >> 16)};
}

void NeighbourLists::Build(const DistanceTable& distances, uint32_t reachSquared, const GeneratorSettings& settings) {
  const MeasuredMap* map = distances.Map();
  ZM_ASSERT(map != nullptr);
  if (!BuildByGrid(*map, reachSquared)) return BuildAllPairs(map->Present, distances, reachSquared, settings);
  reach_ = reachSquared;
  LearnSearchRadii(settings);
}

std::span<const Neighbour> NeighbourLists::WithinAnyRadius(int planet, uint32_t radiusSquared) const {
  ZM_ASSERT(planet >= 1 && planet <= kPlanetCount);
  ZM_ASSERT(radiusSquared <= reach_);
  const Neighbour* first = entries_.data() + listStart_[planet];
  return {first, EndWithin(first, entries_.data() + listStart_[planet + 1], radiusSquared)};
}

}  // namespace zenomap
