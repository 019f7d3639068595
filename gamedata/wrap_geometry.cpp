#include "gamedata/wrap_geometry.h"

#include <utility>

#include "gamedata/hostconfig.h"

namespace zenomap {

namespace {

// The value moved by whole periods into low <= value < low + period.
int16_t MoveIntoRange(int16_t value, int16_t low, int16_t period) {
  // The remainder takes the sign of the dividend, so a value below low needs one more period. With
  // low 1000 and period 2000, 900 gives -100, then 1900, and ends at 2900.
  int32_t offset = (static_cast<int32_t>(value) - low) % period;
  if (offset < 0) offset += period;
  return static_cast<int16_t>(low + offset);
}

// The difference moved by whole periods into -half <= d <= half: values above
// half come down to (half - period, half], values below -half come up to
// [-half, period - half), as repeated steps of one period would leave them.
int16_t MoveDifference(int16_t d, int16_t half, int16_t period) {
  int32_t value = d;
  // The division rounds up to the fewest periods that bring the value down to half. With half 1000
  // and period 2000, 1500 becomes -500, while exactly 1000 stays, as does -1000.
  if (value > half) value -= (value - half + period - 1) / period * period;
  if (value < -half) value += (-half - value + period - 1) / period * period;
  return static_cast<int16_t>(value);
}

}  // namespace

Status LoadWrapGeometry(WrapGeometry& wrap, const HostConfig& host) {
  int16_t x1 = static_cast<int16_t>(host.WraparoundRectangle[0]);
  int16_t y1 = static_cast<int16_t>(host.WraparoundRectangle[1]);
  int16_t x2 = static_cast<int16_t>(host.WraparoundRectangle[2]);
  int16_t y2 = static_cast<int16_t>(host.WraparoundRectangle[3]);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  wrap.WrapEnabled = host.AllowWraparoundMap != 0;
  wrap.MinX = x1;
  wrap.MinY = y1;
  wrap.MaxX = x2;
  wrap.MaxY = y2;
  wrap.Width = static_cast<int16_t>(x2 - x1);
  wrap.Height = static_cast<int16_t>(y2 - y1);
  wrap.HalfWidth = static_cast<int16_t>(wrap.Width / 2);
  wrap.HalfHeight = static_cast<int16_t>(wrap.Height / 2);
  Status status;
  if (wrap.WrapEnabled && (wrap.Width <= 0 || wrap.Height <= 0)) {
    wrap.WrapEnabled = false;  // a caller that goes on must not divide by zero
    status.Fail(
        "Wrap-around map rectangle %d,%d,%d,%d has no width or height: "
        "change WraparoundRectangle or set AllowWraparoundMap to No.",
        x1, y1, x2, y2);
  }
  return status;
}

int16_t NormalizeX(const WrapGeometry& g, int16_t x) { return g.WrapEnabled ? MoveIntoRange(x, g.MinX, g.Width) : x; }

int16_t NormalizeY(const WrapGeometry& g, int16_t y) { return g.WrapEnabled ? MoveIntoRange(y, g.MinY, g.Height) : y; }

int16_t NormalizeDX(const WrapGeometry& g, int16_t d) {
  return g.WrapEnabled ? MoveDifference(d, g.HalfWidth, g.Width) : d;
}

int16_t NormalizeDY(const WrapGeometry& g, int16_t d) {
  return g.WrapEnabled ? MoveDifference(d, g.HalfHeight, g.Height) : d;
}

uint32_t MapDistanceSquared(const WrapGeometry& g, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  int16_t dx = NormalizeDX(g, static_cast<int16_t>(x1 - x2));
  int16_t dy = NormalizeDY(g, static_cast<int16_t>(y1 - y2));
  return static_cast<uint32_t>(dx * dx) + static_cast<uint32_t>(dy * dy);
}

bool IsWithinDistance(const WrapGeometry& g, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t radius) {
  uint64_t limit = static_cast<uint64_t>(radius) * radius;
  return MapDistanceSquared(g, x1, y1, x2, y2) <= limit;
}

}  // namespace zenomap
