#include "gamedata/wrap_geometry.h"

#include <utility>

#include "core/cleanup.h"
#include "core/messages.h"
#include "gamedata/hostconfig.h"

namespace zenomap {

namespace {

WrapGeometry geometry;

// The value moved by whole periods into low <= value < low + period.
int16_t MoveIntoRange(int16_t value, int16_t low, int16_t period) {
  int32_t offset = (static_cast<int32_t>(value) - low) % period;
  if (offset < 0) offset += period;
  return static_cast<int16_t>(low + offset);
}

// The difference moved by whole periods into -half <= d <= half: values above
// half come down to (half - period, half], values below -half come up to
// [-half, period - half), as repeated steps of one period would leave them.
int16_t MoveDifference(int16_t d, int16_t half, int16_t period) {
  int32_t value = d;
  if (value > half) value -= (value - half + period - 1) / period * period;
  if (value < -half) value += (-half - value + period - 1) / period * period;
  return static_cast<int16_t>(value);
}

}  // namespace

const WrapGeometry& GetWrapGeometry() {
  EnsureWrapGeometry();
  return geometry;
}

void EnsureWrapGeometry() {
  if (geometry.SetUp) return;
  geometry.SetUp = true;
  RegisterCleanup(InvalidateWrapGeometry);
  LoadWrapGeometry();
}

void LoadWrapGeometry() {
  ZM_ASSERT(HostConfigExists());
  const HostConfig& host = GetHostConfig();
  int16_t x1 = static_cast<int16_t>(host.WraparoundRectangle[0]);
  int16_t y1 = static_cast<int16_t>(host.WraparoundRectangle[1]);
  int16_t x2 = static_cast<int16_t>(host.WraparoundRectangle[2]);
  int16_t y2 = static_cast<int16_t>(host.WraparoundRectangle[3]);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  geometry.WrapEnabled = host.AllowWraparoundMap != 0;
  geometry.MinX = x1;
  geometry.MinY = y1;
  geometry.MaxX = x2;
  geometry.MaxY = y2;
  geometry.Width = static_cast<int16_t>(x2 - x1);
  geometry.Height = static_cast<int16_t>(y2 - y1);
  geometry.HalfWidth = static_cast<int16_t>(geometry.Width / 2);
  geometry.HalfHeight = static_cast<int16_t>(geometry.Height / 2);
  if (geometry.WrapEnabled && (geometry.Width <= 0 || geometry.Height <= 0)) {
    geometry.WrapEnabled = false;  // a caller that survives the stop must not divide by zero
    FatalError(
        "Wrap-around map rectangle %d,%d,%d,%d has no width or height: "
        "change WraparoundRectangle or set AllowWraparoundMap to No.",
        x1, y1, x2, y2);
  }
}

void InvalidateWrapGeometry() { geometry.SetUp = false; }

int16_t NormalizeX(int16_t x) {
  EnsureWrapGeometry();
  if (!geometry.WrapEnabled) return x;
  return MoveIntoRange(x, geometry.MinX, geometry.Width);
}

int16_t NormalizeY(int16_t y) {
  EnsureWrapGeometry();
  if (!geometry.WrapEnabled) return y;
  return MoveIntoRange(y, geometry.MinY, geometry.Height);
}

int16_t NormalizeDX(int16_t d) {
  EnsureWrapGeometry();
  if (!geometry.WrapEnabled) return d;
  return MoveDifference(d, geometry.HalfWidth, geometry.Width);
}

int16_t NormalizeDY(int16_t d) {
  EnsureWrapGeometry();
  if (!geometry.WrapEnabled) return d;
  return MoveDifference(d, geometry.HalfHeight, geometry.Height);
}

bool IsInsideMap(int16_t x, int16_t y) {
  EnsureWrapGeometry();
  return IsInsideGeometry(geometry, x, y);
}

uint32_t MapDistanceSquared(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  EnsureWrapGeometry();
  int16_t dx = static_cast<int16_t>(x1 - x2);
  int16_t dy = static_cast<int16_t>(y1 - y2);
  if (geometry.WrapEnabled) {
    dx = NormalizeDX(dx);
    dy = NormalizeDY(dy);
  }
  return static_cast<uint32_t>(dx * dx) + static_cast<uint32_t>(dy * dy);
}

bool IsWithinDistance(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t radius) {
  uint64_t limit = static_cast<uint64_t>(radius) * radius;
  return MapDistanceSquared(x1, y1, x2, y2) <= limit;
}

}  // namespace zenomap
