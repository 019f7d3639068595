// The spacing pass of CreateStarMap. A pass walks i = 1..499 over present
// planets and compares each with every present j after it until one is
// closer than PlanetsMinDistance; that i is moved, and every later i is then
// compared only with the next present planet. Every comparison of a pass
// sees positions from before the pass (the moved i is never compared again),
// so the pass is: find the first present i that has a present j after it too
// close, move it, then walk on comparing neighbours in id order. The first i
// is found with a grid of cells no smaller than PlanetsMinDistance, where a
// pair too close always lies in the same or in adjacent cells.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "random/ranmar.h"
#include "universe/distances.h"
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

constexpr int32_t kMaxCellsPerAxis = 32;

// One axis of the grid. A coordinate v goes to cell (v - low) * Cells / Span.
// Without wrap-around Span is the room inside the rectangle; with it the
// wrap period, so that the cells go round and the last one touches the
// first. Every cell is at least PlanetsMinDistance long.
struct GridAxis {
  int32_t Low = 0, Span = 1, Cells = 1;
  bool Round = false;

  int32_t CellOf(uint16_t v) const { return static_cast<int32_t>(int64_t{v - Low} * Cells / Span); }
  // The distinct cells next to and at cell c: 1, 2 or 3 of them.
  int32_t Around(int32_t c, int32_t* cells) const {
    int32_t count = 0;
    for (int32_t d = -1; d <= 1; ++d) {
      int32_t n = c + d;
      if (Round)
        n = (n + Cells) % Cells;
      else if (n < 0 || n >= Cells)
        continue;
      if (std::find(cells, cells + count, n) == cells + count) cells[count++] = n;
    }
    return count;
  }
};

// With wrap-around a pair is measured the short way round only when it is
// less than a period apart; planets strictly inside the rectangle are, when
// the period is at least the rectangle's size.
bool MakeAxis(GridAxis& axis, bool wraps, uint16_t low, uint16_t high, int32_t period, int64_t minimum) {
  axis.Low = low;
  axis.Round = wraps;
  axis.Span = axis.Round ? period : high - low;
  if (axis.Round && period < high - low) return false;
  axis.Cells = static_cast<int32_t>(std::clamp<int64_t>(axis.Span / minimum, 1, kMaxCellsPerAxis));
  return true;
}

bool StrictlyInside(const MapRecord& r, const MapRectangle& rectangle) {
  return rectangle.x1 < r.X && r.X < rectangle.x2 && rectangle.y1 < r.Y && r.Y < rectangle.y2;
}

class SpacingGrid {
 public:
  // False when a present planet lies outside the rectangle or a wrap period
  // is smaller than the rectangle: the grid cannot hold that map.
  bool Build(const WorkingMap& map, const PlanetFlags& present, const WrapPeriods& wrap, const MapRectangle& rectangle,
             int64_t minimum) {
    if (!MakeAxis(x_, wrap.Wraps, rectangle.x1, rectangle.x2, wrap.Width, minimum) ||
        !MakeAxis(y_, wrap.Wraps, rectangle.y1, rectangle.y2, wrap.Height, minimum))
      return false;
    start_.fill(0);
    for (int id = 1; id <= kPlanetCount; ++id) {
      if (!present[id]) continue;
      if (!StrictlyInside(map[id], rectangle)) return false;
      cell_[id] = static_cast<int16_t>(x_.CellOf(map[id].X) * y_.Cells + y_.CellOf(map[id].Y));
      ++start_[cell_[id] + 1];
    }
    for (int32_t c = 0; c < x_.Cells * y_.Cells; ++c) start_[c + 1] += start_[c];
    std::array<uint16_t, kCellCount + 1> fill = start_;
    for (int id = 1; id <= kPlanetCount; ++id)
      if (present[id]) planets_[fill[cell_[id]]++] = static_cast<uint16_t>(id);
    return true;
  }

  // Some present planet after i is too close to it.
  bool HasCrowdingLaterPlanet(const WorkingMap& map, const WrapPeriods& wrap, int i, int64_t minimumSquared) const {
    int32_t columns[3], rows[3];
    const int32_t columnCount = x_.Around(cell_[i] / y_.Cells, columns);
    const int32_t rowCount = y_.Around(cell_[i] % y_.Cells, rows);
    for (int32_t a = 0; a < columnCount; ++a) {
      for (int32_t b = 0; b < rowCount; ++b) {
        const int32_t c = columns[a] * y_.Cells + rows[b];
        for (uint16_t k = start_[c]; k < start_[c + 1]; ++k) {
          const uint16_t j = planets_[k];
          if (j > i && TooClose(wrap, map[i], map[j], minimumSquared)) return true;
        }
      }
    }
    return false;
  }

 private:
  static constexpr int32_t kCellCount = kMaxCellsPerAxis * kMaxCellsPerAxis;
  GridAxis x_, y_;
  std::array<int16_t, kPlanetCount + 1> cell_{};
  std::array<uint16_t, kCellCount + 1> start_{};
  std::array<uint16_t, kPlanetCount> planets_{};
};

int FirstCrowdedPlanet(const WorkingMap& map, const UniverseUnderConstruction& universe, const MapRectangle& rectangle,
                       int64_t minimum) {
  const int64_t minimumSquared = minimum * minimum;
  SpacingGrid grid;
  if (!grid.Build(map, universe.Present, universe.Wrap, rectangle, minimum))
    return FirstCrowdedPlanetPlain(map, universe, minimumSquared);
  for (int i = 1; i < kPlanetCount; ++i)
    if (universe.Present[i] && grid.HasCrowdingLaterPlanet(map, universe.Wrap, i, minimumSquared)) return i;
  return 0;
}

void MovePlanet(MapRecord& record, const MapRectangle& rectangle) {
  const MapPosition position = PlaceInRectangle(rectangle);
  record = {position.X, position.Y, 0};
}

}  // namespace

bool RunSpacingPass(WorkingMap& map, const UniverseUnderConstruction& universe, const GeneratorSettings& settings,
                    const MapRectangle& rectangle) {
  const int64_t minimum = std::llabs(static_cast<int64_t>(settings.PlanetsMinDistance));
  if (minimum == 0) return false;  // no distance is below 0
  const int first = FirstCrowdedPlanet(map, universe, rectangle, minimum);
  if (first == 0) return false;
  MovePlanet(map[first], rectangle);
  const PlanetFlags& present = universe.Present;
  const int64_t minimumSquared = minimum * minimum;
  int i = first + 1;
  while (i < kPlanetCount && !present[i]) ++i;
  while (i < kPlanetCount) {
    int j = i + 1;
    while (j <= kPlanetCount && !present[j]) ++j;
    if (j > kPlanetCount) break;
    if (TooClose(universe.Wrap, map[i], map[j], minimumSquared)) MovePlanet(map[i], rectangle);
    i = j;
  }
  return true;
}

}  // namespace zenomap
