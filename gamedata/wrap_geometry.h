// The wrap-around map geometry (GameData::Wrap), derived from the host
// options AllowWraparoundMap and WraparoundRectangle. With wrap-around,
// leaving the rectangle on one side means entering it on the other:
// positions are brought back into the rectangle and differences are measured
// the shorter way, possibly across the seam. Without wrap-around every
// position is inside and nothing is moved.
//
// The inside test is half-open: MinX <= x < MaxX and MinY <= y < MaxY. All
// coordinates and differences are signed 16-bit values.
#pragma once

#include <cstdint>

#include "core/status.h"

namespace zenomap {

struct HostConfig;

// A default geometry has no wrap-around, as a zero-filled host configuration
// gives.
struct WrapGeometry {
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

// Computes the geometry from the host configuration (corners ordered so that
// x1 <= x2 and y1 <= y2). Done whenever the host options change: after they
// get their defaults and after every read of zconfig.src. With
// AllowWraparoundMap on, a rectangle of zero width or height fails with
// "Wrap-around map rectangle %d,%d,%d,%d has no width or height: change
// WraparoundRectangle or set AllowWraparoundMap to No." (no position could
// be brought inside it) and leaves the geometry without wrap-around.
Status LoadWrapGeometry(WrapGeometry& wrap, const HostConfig& host);

// The coordinate moved by whole widths (heights) into MinX <= x < MaxX
// (MinY <= y < MaxY); unchanged without wrap-around.
int16_t NormalizeX(const WrapGeometry& g, int16_t x);
int16_t NormalizeY(const WrapGeometry& g, int16_t y);

// The difference moved by whole widths (heights) into
// -HalfWidth <= d <= HalfWidth (likewise for Y); unchanged without
// wrap-around.
int16_t NormalizeDX(const WrapGeometry& g, int16_t d);
int16_t NormalizeDY(const WrapGeometry& g, int16_t d);

// True when (x, y) lies in the half-open rectangle; always true without
// wrap-around.
inline bool IsInsideMap(const WrapGeometry& g, int16_t x, int16_t y) {
  return !g.WrapEnabled || (g.MinX <= x && x < g.MaxX && g.MinY <= y && y < g.MaxY);
}

// Squared distance of two positions, the differences taken as signed 16-bit
// values and, with wrap-around, the shorter way across the seam.
uint32_t MapDistanceSquared(const WrapGeometry& g, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// True when MapDistanceSquared(x1, y1, x2, y2) <= radius * radius.
bool IsWithinDistance(const WrapGeometry& g, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint32_t radius);

}  // namespace zenomap
