// The data store's wrap-around map geometry, derived from the host options
// AllowWraparoundMap and WraparoundRectangle. With wrap-around, leaving the
// rectangle on one side means entering it on the other: positions are brought
// back into the rectangle and differences are measured the shorter way,
// possibly across the seam. Without wrap-around every position is inside and
// nothing is moved.
//
// The inside test is half-open: MinX <= x < MaxX and MinY <= y < MaxY. All
// coordinates and differences are signed 16-bit values.
#pragma once

#include <cstdint>

namespace zenomap {

struct WrapGeometry {
  bool SetUp = false;        // the other fields are valid
  bool WrapEnabled = false;  // copy of AllowWraparoundMap
  int16_t MinX = 0;
  int16_t MaxX = 0;
  int16_t MinY = 0;
  int16_t MaxY = 0;
  int16_t Width = 0;       // MaxX - MinX
  int16_t Height = 0;      // MaxY - MinY
  int16_t HalfWidth = 0;   // Width / 2
  int16_t HalfHeight = 0;  // Height / 2
};

// The current geometry, set up on first use (EnsureWrapGeometry).
const WrapGeometry& GetWrapGeometry();

// Sets the geometry up from the host configuration unless it is already set
// up; the first set-up enters InvalidateWrapGeometry in the clean-up registry.
// REQUIRES: the host configuration block and the clean-up registry exist
// (DataStoreInit), else AssertionFailed.
void EnsureWrapGeometry();

// Recomputes the geometry from the current host configuration (corners
// ordered so that x1 <= x2 and y1 <= y2) without touching the set-up flag.
// Called after the host options get their defaults and after every read of
// zconfig.src. With AllowWraparoundMap on, a rectangle of zero width or height
// stops the run (FatalError): no position could be brought inside it.
// REQUIRES: the host configuration block exists.
void LoadWrapGeometry();

// Clears the set-up flag so that the next use reads the host configuration
// again; run by the clean-up registry.
void InvalidateWrapGeometry();

// The coordinate moved by whole widths (heights) into MinX <= x < MaxX
// (MinY <= y < MaxY); unchanged without wrap-around.
int16_t NormalizeX(int16_t x);
int16_t NormalizeY(int16_t y);

// The difference moved by whole widths (heights) into
// -HalfWidth <= d <= HalfWidth (likewise for Y); unchanged without
// wrap-around.
int16_t NormalizeDX(int16_t d);
int16_t NormalizeDY(int16_t d);

// True when (x, y) lies in the half-open rectangle; always true without
// wrap-around.
bool IsInsideMap(int16_t x, int16_t y);
// The same for a geometry in hand, for callers that test many positions.
inline bool IsInsideGeometry(const WrapGeometry& g, int16_t x, int16_t y) {
  return !g.WrapEnabled || (g.MinX <= x && x < g.MaxX && g.MinY <= y && y < g.MaxY);
}

// Squared distance of two positions, the differences taken as signed 16-bit
// values and, with wrap-around, the shorter way across the seam.
uint32_t MapDistanceSquared(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// True when MapDistanceSquared(x1, y1, x2, y2) <= radius * radius.
bool IsWithinDistance(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t radius);

}  // namespace zenomap
