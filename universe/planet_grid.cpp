/*
 * Builds the grid in two steps: Start lays out the cells, and Add calls before Seal only note each
 * point's cell. Seal then packs the ids into one array ordered by cell. From then on the packed
 * array keeps its layout: Remove blanks an entry, and a point added again goes to the moved list
 * that visits read last.
 */
#include "universe/planet_grid.h"

#include <algorithm>
#include <cmath>

#include "core/messages.h"

namespace zenomap {

// With wrap-around two points of the box are measured the short way round
// only when they are less than a period apart, which holds when the period
// is at least the box's size. Every cell is at least the radius long.
bool GridAxis::Start(bool wraps, int32_t low, int32_t high, int32_t period, int32_t radius) {
  Low = low;
  Round = wraps;
  const int64_t span = Round ? int64_t{period} : int64_t{high} - low + 1;
  // A period of exactly high - low passes: both borders are then the same place, and CellOf puts
  // offset Span into cell 0.
  if (high < low || span <= 0 || span > INT32_MAX || (Round && period < high - low)) return false;
  Span = static_cast<int32_t>(span);
  Cells = static_cast<int32_t>(std::clamp<int64_t>(span / std::max(radius, 1), 1, PlanetGrid::kMaxCellsPerAxis));
  return true;
}

int32_t GridAxis::AroundStraight(int32_t v, int32_t radius, int32_t* cells) const {
  // The offsets within the radius that the box holds.
  const int64_t first = std::max<int64_t>(int64_t{v} - radius - Low, 0);
  // v itself may lie outside the box; clipping both ends leaves no offsets when the box is out of
  // reach.
  const int64_t last = std::min<int64_t>(int64_t{v} + radius - Low, Span - 1);
  if (first > last) return 0;
  const auto cellOf = [this](int64_t offset) { return static_cast<int32_t>(offset * Cells / Span); };
  int32_t count = 0;
  for (int32_t c = cellOf(first); c <= cellOf(last); ++c) cells[count++] = c;
  // A cell is at least the radius long, so a window of twice the radius touches at most three.
  // With Span 1000 and radius 84 there are 11 cells; offset 500 reaches 416 to 584, which are
  // cells 4, 5 and 6.
  ZM_ASSERT(count <= 3);
  return count;
}

bool PlanetGrid::Start(const WrapPeriods& wrap, const GridBounds& bounds, int32_t radius) {
  if (radius < 0 || !x_.Start(wrap.Wraps, bounds.X1, bounds.X2, wrap.Width, radius) ||
      !y_.Start(wrap.Wraps, bounds.Y1, bounds.Y2, wrap.Height, radius))
    return false;
  radius_ = radius;
  sealed_ = false;
  addedCount_ = movedCount_ = 0;
  std::fill_n(start_.begin(), x_.Cells * y_.Cells + 1, uint16_t{0});
  return true;
}

void PlanetGrid::Add(uint16_t id, int32_t x, int32_t y) {
  ZM_ASSERT(id >= 1 && id <= kPlanetCount && Holds(x, y));
  if (sealed_) {
    // The -1 tells Remove to search moved_ instead of blanking an entry of ids_.
    slot_[id] = -1;
    moved_[static_cast<std::size_t>(movedCount_++)] = id;
    return;
  }
  cell_[id] = static_cast<int16_t>(CellOf(x, y));
  added_[static_cast<std::size_t>(addedCount_++)] = id;
}

void PlanetGrid::Seal() {
  ZM_ASSERT(!sealed_);
  const int32_t cells = x_.Cells * y_.Cells;
  // Counts go one place up so that the running sum turns them into starts: cells holding 2, 0 and
  // 3 points give 0, 2, 2, 5.
  for (int32_t k = 0; k < addedCount_; ++k) ++start_[static_cast<std::size_t>(cell_[added_[k]] + 1)];
  for (int32_t c = 0; c < cells; ++c) start_[c + 1] = static_cast<uint16_t>(start_[c + 1] + start_[c]);
  std::array<uint16_t, kCellCount + 1> fill = start_;
  for (int32_t k = 0; k < addedCount_; ++k) {
    const uint16_t id = added_[k];
    const uint16_t at = fill[static_cast<std::size_t>(cell_[id])]++;
    ids_[at] = static_cast<int16_t>(id);
    slot_[id] = static_cast<int16_t>(at);
  }
  sealed_ = true;
}

void PlanetGrid::Remove(uint16_t id) {
  ZM_ASSERT(id >= 1 && id <= kPlanetCount && sealed_);
  if (slot_[id] >= 0) {
    // Visits skip a 0, so the other points keep their slots and start_ stays valid.
    ids_[static_cast<std::size_t>(slot_[id])] = 0;
    return;
  }
  uint16_t* const end = moved_.data() + movedCount_;
  uint16_t* const found = std::find(moved_.data(), end, id);
  ZM_ASSERT(found != end);
  *found = end[-1];
  --movedCount_;
}

int32_t RadiusOfSquared(uint64_t squared) {
  // The truncated root is only a first guess; the loops settle it exactly. For 50 it is 7, and
  // since 49 is less than 50 the result is 8.
  auto radius = static_cast<uint64_t>(std::sqrt(static_cast<double>(squared)));
  while (radius * radius < squared) ++radius;
  while (radius > 0 && (radius - 1) * (radius - 1) >= squared) --radius;
  return static_cast<int32_t>(std::min<uint64_t>(radius, INT32_MAX));
}

}  // namespace zenomap
