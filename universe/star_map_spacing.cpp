// The spacing pass of CreateStarMap. A pass walks i = 1..499 over present
// planets and compares each with every present j after it until one is
// closer than PlanetsMinDistance; that i is moved, and every later i is then
// compared only with the next present planet. Every comparison of a pass
// sees positions from before the pass (the moved i is never compared again),
// so the pass is: find the first present i that has a present j after it too
// close, move it, then walk on comparing neighbours in id order. The first i
// comes from counts of close pairs that the passes over one map keep up to
// date as planets move.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "core/status.h"
#include "random/ranmar.h"
#include "universe/distances.h"
#include "universe/planet_grid.h"
#include "universe/star_map_create.h"

namespace zenomap {

namespace {

bool TooClose(const WrapPeriods& wrap, const MapRecord& a, const MapRecord& b, int64_t minimumSquared) {
  return PointDistanceSquared(wrap, a.X, a.Y, b.X, b.Y) < minimumSquared;
}

// The first present i < 500 with a present j > i too close, 0 when none: all
// pairs in id order, the plain form.
int FirstCrowdedPlanetPlain(const WorkingMap& map, const UniverseUnderConstruction& universe, int64_t minimumSquared) {
  const PlanetFlags& present = universe.Present;
  for (int i = 1; i < kPlanetCount; ++i) {
    if (!present[i]) continue;
    for (int j = i + 1; j <= kPlanetCount; ++j)
      if (present[j] && TooClose(universe.Wrap, map[i], map[j], minimumSquared)) return i;
  }
  return 0;
}

// For every present planet, how many present planets after it are too
// close, kept up to date while planets move: the first planet with a count
// is the one a pass moves first. The pairs of a moved planet are found
// through a grid of cells no smaller than PlanetsMinDistance, where a pair
// too close always lies in the same or in adjacent cells; those of the whole
// map at the start by a sweep along x.
class CloseCounts {
 public:
  // False when a present planet lies outside the rectangle or a wrap period
  // is smaller than the rectangle: the grid cannot hold that map.
  bool Build(const WorkingMap& map, const UniverseUnderConstruction& universe, const MapRectangle& rectangle,
             int64_t minimum) {
    wrap_ = universe.Wrap;
    minimumSquared_ = minimum * minimum;
    // Planets inside the rectangle have coordinates of at most 32767.
    shortRange_ = HasShortPeriods(wrap_);
    if (!grid_.Start(wrap_, {rectangle.x1, rectangle.y1, rectangle.x2, rectangle.y2}, static_cast<int32_t>(minimum)))
      return false;
    later_.fill(0);
    for (int id = 1; id <= kPlanetCount; ++id) {
      if (!universe.Present[id]) continue;
      if (!grid_.Holds(map[id].X, map[id].Y)) return false;
      grid_.Add(static_cast<uint16_t>(id), map[id].X, map[id].Y);
    }
    grid_.Seal();
    if (!CountPairsBySweep(map, universe.Present, rectangle.x1, minimum)) {
      for (int id = 1; id <= kPlanetCount; ++id)
        if (universe.Present[id]) CountPairsOf(map, id, 1, true);
    }
    return true;
  }

  // The first present i < 500 with a present j > i too close, 0 when none.
  int First() const {
    for (int i = 1; i < kPlanetCount; ++i)
      if (later_[i] > 0) return i;
    return 0;
  }

  // REQUIRES: a present planet; the new position strictly inside.
  void Move(WorkingMap& map, int id, const MapPosition& position) {
    CountPairsOf(map, id, -1, false);
    grid_.Remove(static_cast<uint16_t>(id));
    map[id] = {position.X, position.Y, 0};
    grid_.Add(static_cast<uint16_t>(id), position.X, position.Y);
    CountPairsOf(map, id, 1, false);
  }

 private:
  // The close pairs of the whole map by a sweep along x: the planets in
  // order of x, each compared with those after it (round the seam, with
  // wrap-around) that lie less than the minimum further along, so that every
  // pair close on x is met once. False, counting nothing, for a wrap period
  // below twice the minimum, where a pair could be met from both sides.
  bool CountPairsBySweep(const WorkingMap& map, const PlanetFlags& present, int32_t low, int64_t minimum) {
    if (wrap_.Wraps && wrap_.Width < 2 * minimum) return false;
    const int64_t period = wrap_.Wraps ? wrap_.Width : 0;
    std::array<uint32_t, kPlanetCount> order;  // offset along x, then id
    int32_t count = 0;
    for (int id = 1; id <= kPlanetCount; ++id) {
      if (!present[id]) continue;
      int64_t offset = int64_t{map[id].X} - low;
      if (wrap_.Wraps && offset == period) offset = 0;
      order[static_cast<std::size_t>(count++)] = static_cast<uint32_t>(offset) << 9 | static_cast<uint32_t>(id);
    }
    std::sort(order.begin(), order.begin() + count);
    for (int32_t k = 0; k < count; ++k) {
      const int64_t from = order[static_cast<std::size_t>(k)] >> 9;
      const int i = static_cast<int>(order[static_cast<std::size_t>(k)] & 511);
      for (int32_t step = 1; step < count; ++step) {
        int32_t m = k + step;
        int64_t along = 0;
        if (m < count) {
          along = int64_t{order[static_cast<std::size_t>(m)] >> 9} - from;
        } else {
          if (!wrap_.Wraps) break;
          m -= count;
          along = int64_t{order[static_cast<std::size_t>(m)] >> 9} + period - from;
        }
        if (along >= minimum) break;
        const int j = static_cast<int>(order[static_cast<std::size_t>(m)] & 511);
        if (Close(map[i], map[j])) ++later_[std::min(i, j)];
      }
    }
    return true;
  }

  // Adds change to the count of the first planet of every close pair of the
  // planet: with laterOnly, of the pairs with a later planet only.
  void CountPairsOf(const WorkingMap& map, int id, int16_t change, bool laterOnly) {
    grid_.AnyAround(map[id].X, map[id].Y, [&](uint16_t j) {
      if (j != id && (j > id || !laterOnly) && Close(map[id], map[j]))
        later_[std::min<int>(id, j)] = static_cast<int16_t>(later_[std::min<int>(id, j)] + change);
      return false;
    });
  }

  bool Close(const MapRecord& a, const MapRecord& b) const {
    if (shortRange_) return ShortPointDistanceSquared(wrap_, a.X, a.Y, b.X, b.Y) < minimumSquared_;
    return TooClose(wrap_, a, b, minimumSquared_);
  }

  PlanetGrid grid_;
  WrapPeriods wrap_;
  bool shortRange_ = false;
  int64_t minimumSquared_ = 0;
  std::array<int16_t, kPlanetCount + 1> later_{};
};

// The state of the passes over one map: the close counts when the grid can
// hold the map, else every pair is compared at each pass.
struct Spacing {
  Random& random;
  const UniverseUnderConstruction& universe;
  const MapRectangle& rectangle;
  const MapMask* mask;
  Status& status;
  int64_t minimum;
  CloseCounts counts;
  bool counted = false;

  int FirstCrowded(const WorkingMap& map) const {
    return counted ? counts.First() : FirstCrowdedPlanetPlain(map, universe, minimum * minimum);
  }
  // False after the status failed: the mask found the planet no place.
  bool MovePlanet(WorkingMap& map, int id) {
    const std::optional<MapPosition> position = PlaceInRectangle(random, rectangle, mask, status);
    if (!position) return false;
    if (counted)
      counts.Move(map, id, *position);
    else
      map[id] = {position->X, position->Y, 0};
    return true;
  }
};

void StartSpacing(Spacing& spacing, const WorkingMap& map) {
  spacing.counted = spacing.counts.Build(map, spacing.universe, spacing.rectangle, spacing.minimum);
}

int64_t MinimumDistance(const GeneratorSettings& settings) {
  return std::llabs(static_cast<int64_t>(settings.PlanetsMinDistance));
}

// True when a planet was moved; false also after the status failed.
bool SpacingPass(WorkingMap& map, Spacing& spacing) {
  const int first = spacing.FirstCrowded(map);
  if (first == 0) return false;
  if (!spacing.MovePlanet(map, first)) return false;
  const PlanetFlags& present = spacing.universe.Present;
  const int64_t minimumSquared = spacing.minimum * spacing.minimum;
  int i = first + 1;
  while (i < kPlanetCount && !present[i]) ++i;
  while (i < kPlanetCount) {
    int j = i + 1;
    while (j <= kPlanetCount && !present[j]) ++j;
    if (j > kPlanetCount) break;
    if (TooClose(spacing.universe.Wrap, map[i], map[j], minimumSquared) && !spacing.MovePlanet(map, i)) return false;
    i = j;
  }
  return true;
}

}  // namespace

bool RunSpacingPass(WorkingMap& map, Random& random, const UniverseUnderConstruction& universe,
                    const GeneratorSettings& settings, const MapRectangle& rectangle, const MapMask* mask,
                    Status& status) {
  const int64_t minimum = MinimumDistance(settings);
  if (minimum == 0) return false;  // no distance is below 0
  Spacing spacing{random, universe, rectangle, mask, status, minimum, {}};
  StartSpacing(spacing, map);
  return SpacingPass(map, spacing);
}

bool RunSpacingPasses(WorkingMap& map, Random& random, const UniverseUnderConstruction& universe,
                      const GeneratorSettings& settings, const MapRectangle& rectangle, const MapMask* mask,
                      int32_t& passes, int32_t limit, Status& status) {
  const int64_t minimum = MinimumDistance(settings);
  if (minimum == 0) return false;
  Spacing spacing{random, universe, rectangle, mask, status, minimum, {}};
  StartSpacing(spacing, map);
  bool changed = false;
  while (passes < limit && SpacingPass(map, spacing)) {
    changed = true;
    ++passes;
  }
  return changed;
}

}  // namespace zenomap
