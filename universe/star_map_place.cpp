// Positions for single planets: strictly inside the rectangle (through the
// mask when there is one) or off it.
#include "core/messages.h"
#include "core/status.h"
#include "random/ranmar.h"
#include "universe/map_mask.h"
#include "universe/star_map_create.h"

namespace zenomap {

namespace {

// Both bounds are excluded: low 10 and high 20 give 10 + 1 + Below(9), so 11 to 19.
uint16_t DrawInside(Random& random, uint16_t low, uint16_t high) {
  return static_cast<uint16_t>(low + 1 + random.Below(high - low - 1));
}

MapPosition DrawPosition(Random& random, const MapRectangle& r) {
  // X must be drawn before Y, or the same seed would give another map.
  uint16_t x = DrawInside(random, r.x1, r.x2);
  uint16_t y = DrawInside(random, r.y1, r.y2);
  return {x, y};
}

// Draws 51 to 99 choose the low side, 49 of 100. With low 1000 and high 3000 the result is 500 or
// 3500; with low 0 it is 0 or high itself, on the edge and still not strictly inside.
uint16_t OffMap(Random& random, uint16_t low, uint16_t high) {
  uint16_t base = static_cast<uint16_t>(low / 2);
  return random.Below(100) > 50 ? base : static_cast<uint16_t>(base + high);
}

}  // namespace

MapRectangle GeneratorRectangle(const GeneratorSettings& settings) {
  const SettingsRectangle& r = settings.WraparoundRectangle;
  return {static_cast<uint16_t>(r[0]), static_cast<uint16_t>(r[1]), static_cast<uint16_t>(r[2]),
          static_cast<uint16_t>(r[3])};
}

std::optional<MapPosition> PlaceInRectangle(Random& random, const MapRectangle& r, const MapMask* mask,
                                            Status& status) {
  ZM_ASSERT(r.x2 - r.x1 >= 2 && r.y2 - r.y1 >= 2);
  MapPosition position = DrawPosition(random, r);
  if (mask == nullptr) return position;
  // Counts of inside positions per axis; the offsets passed with them run from 0 at x1 + 1 to
  // spanX - 1 at x2 - 1.
  const uint32_t spanX = r.x2 - r.x1 - 1u, spanY = r.y2 - r.y1 - 1u;
  for (int32_t refused = 0;; position = DrawPosition(random, r)) {
    const int32_t draw = random.Below(mask->MaskMaxValue);
    // The pixel acts as a probability: with a maximum of 255, a pixel of 51 keeps the position for
    // draws 0 to 50, one time in five. A pixel of 0 never keeps it.
    if (draw < MaskPixelAt(*mask, position.X - r.x1 - 1u, spanX, position.Y - r.y1 - 1u, spanY)) return position;
    // The count starts afresh with each call; without this bound an entirely black mask would loop
    // forever.
    if (++refused >= kMaxMaskPlacements) {
      status.Fail(
          "The map mask %s refused %d positions in a row for one planet. Use a mask with more "
          "bright area, or run without -k.",
          mask->FileName.c_str(), refused);
      return std::nullopt;
    }
  }
}

uint16_t OffMapX(Random& random, const MapRectangle& r) { return OffMap(random, r.x1, r.x2); }
uint16_t OffMapY(Random& random, const MapRectangle& r) { return OffMap(random, r.y1, r.y2); }

}  // namespace zenomap
