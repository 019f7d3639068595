// Points of a map (planets by id) sorted into a grid of cells no smaller
// than a radius, so that every point within the radius of a position, by the
// generator's distance (universe/distances.h), lies in the position's cell
// or in a cell next to it. With wrap-around the cells go round the wrap
// period, the last touching the first. The map analysis, the spacing of a
// new map and the wormholes find their close pairs through it instead of
// measuring every pair; the order in which a visit meets the points is the
// grid's own, so callers use it only where that order does not matter.
#pragma once

#include <array>
#include <cstdint>

#include "gamedata/planets.h"
#include "universe/distances.h"

namespace zenomap {

// The box every point lies in, borders included.
struct GridBounds {
  int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// One axis: a coordinate v lies at offset v - Low, in cell offset * Cells /
// Span. Without wrap-around Span is the number of coordinates of the box;
// with it the wrap period, and an offset of a whole period is offset 0.
struct GridAxis {
  int32_t Low = 0, Span = 1, Cells = 1;
  bool Round = false;

  // False when the box does not fit in one period, or has no room.
  bool Start(bool wraps, int32_t low, int32_t high, int32_t period, int32_t radius);
  bool Holds(int32_t v) const {
    const int64_t offset = int64_t{v} - Low;
    return offset >= 0 && (Round ? offset <= Span : offset < Span);
  }
  int32_t CellOf(int32_t v) const {
    int64_t offset = int64_t{v} - Low;
    if (Round && offset == Span) offset = 0;
    return static_cast<int32_t>(offset * Cells / Span);
  }
  // The distinct cells that may hold a point within the radius of v, at
  // most three. REQUIRES: Holds(v) when Round.
  int32_t Around(int32_t v, int32_t radius, int32_t* cells) const {
    if (!Round) return AroundStraight(v, radius, cells);
    const int32_t c = CellOf(v);
    if (Cells < 3) {
      for (int32_t k = 0; k < Cells; ++k) cells[k] = k;
      return Cells;
    }
    cells[0] = c == 0 ? Cells - 1 : c - 1;
    cells[1] = c;
    cells[2] = c + 1 == Cells ? 0 : c + 1;
    return 3;
  }
  // The same cells as runs of consecutive cells, first[k] .. last[k], at
  // most two.
  int32_t RunsAround(int32_t v, int32_t radius, int32_t* first, int32_t* last) const {
    if (!Round || Cells < 3) {
      int32_t cells[3];
      const int32_t count = Around(v, radius, cells);
      if (count == 0) return 0;
      first[0] = cells[0], last[0] = cells[count - 1];
      return 1;
    }
    const int32_t c = CellOf(v);
    if (c == 0 || c == Cells - 1) {  // round the seam: the first and the last cells
      first[0] = 0, last[0] = c == 0 ? 1 : 0;
      first[1] = c == 0 ? Cells - 1 : Cells - 2, last[1] = Cells - 1;
      return 2;
    }
    first[0] = c - 1, last[0] = c + 1;
    return 1;
  }

 private:
  int32_t AroundStraight(int32_t v, int32_t radius, int32_t* cells) const;
};

class PlanetGrid {
 public:
  static constexpr int32_t kMaxCellsPerAxis = 32;

  // Empty cells for points of the box within the radius (0 or more) of each
  // other, by the wrap periods. False when a wrap period is smaller than the
  // box or the box has no room: the grid cannot hold such a map.
  bool Start(const WrapPeriods& wrap, const GridBounds& bounds, int32_t radius);

  // The point may be added: it lies in the box.
  bool Holds(int32_t x, int32_t y) const { return x_.Holds(x) && y_.Holds(y); }
  // A position may be visited around: with wrap-around, within the box's
  // period; without, anywhere.
  bool Covers(int32_t x, int32_t y) const { return (!x_.Round || x_.Holds(x)) && (!y_.Round || y_.Holds(y)); }

  // REQUIRES: Holds(x, y); the id 1..500 not in the grid. Points added
  // before Seal go into their cells there; later ones (points that moved)
  // into a short list that every visit reads through.
  void Add(uint16_t id, int32_t x, int32_t y);
  // Sorts the points added so far into their cells, once after Start.
  void Seal();
  // REQUIRES: the id in the grid.
  void Remove(uint16_t id);

  // Calls visit(id) for every point in the cells around the position until
  // one call returns true; true then. REQUIRES: Covers(x, y).
  template <typename Visit>
  bool AnyAround(int32_t x, int32_t y, Visit&& visit) const {
    int32_t columns[3], firstRows[2], lastRows[2];
    const int32_t columnCount = x_.Around(x, radius_, columns);
    const int32_t runCount = y_.RunsAround(y, radius_, firstRows, lastRows);
    // The cells of a column are consecutive in the cell order: a run of
    // rows is one run of points.
    for (int32_t a = 0; a < columnCount; ++a) {
      const int32_t base = columns[a] * y_.Cells;
      for (int32_t b = 0; b < runCount; ++b) {
        const int16_t* point = ids_.data() + start_[base + firstRows[b]];
        const int16_t* const end = ids_.data() + start_[base + lastRows[b] + 1];
        for (; point != end; ++point)
          if (*point != 0 && visit(static_cast<uint16_t>(*point))) return true;
      }
    }
    for (int32_t k = 0; k < movedCount_; ++k)
      if (visit(moved_[k])) return true;
    return false;
  }

 private:
  static constexpr int32_t kCellCount = kMaxCellsPerAxis * kMaxCellsPerAxis;
  int32_t CellOf(int32_t x, int32_t y) const { return x_.CellOf(x) * y_.Cells + y_.CellOf(y); }

  GridAxis x_, y_;
  int32_t radius_ = 0;
  bool sealed_ = false;
  // The points in cell order: cell c holds ids_[start_[c] .. start_[c + 1]),
  // 0 where a point was removed.
  std::array<uint16_t, kCellCount + 1> start_{};
  std::array<int16_t, kPlanetCount> ids_{};
  std::array<int16_t, kPlanetCount + 1> slot_{};  // where a point is in ids_, -1 in moved_
  std::array<int16_t, kPlanetCount + 1> cell_{};  // before Seal: the cell of a point
  std::array<uint16_t, kPlanetCount> added_{};    // before Seal: the points in order of adding
  int32_t addedCount_ = 0;
  std::array<uint16_t, kPlanetCount> moved_{};
  int32_t movedCount_ = 0;
};

// The smallest radius r with r * r >= squared: every pair within a squared
// distance lies within r on each axis.
int32_t RadiusOfSquared(uint64_t squared);

}  // namespace zenomap
