// The regions of the races on the map: each point of the map rectangle
// belongs to the homeworld nearest to it. On a map that wraps around,
// distances are measured as the generator measures them, each axis the
// shorter way across the seam (the period being the rectangle's side plus
// BorderWidth); a region is then the union of the nearest-point cells of the
// homeworld's copies one period away in every direction, each clipped to the
// rectangle.
#pragma once

#include <vector>

namespace zenomap {

struct MapPoint {
  double X = 0, Y = 0;
};

// A convex piece of a region, its corners in order. Edge k runs from corner
// k - 1 (the last for k = 0) to corner k; EdgeSite[k] names what it lies on:
// kRectangleEdge, or the index of the homeworld whose cell lies beyond it.
struct RegionPiece {
  static constexpr int kRectangleEdge = -1;
  std::vector<MapPoint> Corners;
  std::vector<int> EdgeSite;
};

struct TerritoryMap {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // the rectangle
  bool Wraps = false;
  double PeriodX = 0, PeriodY = 0;  // with wrap-around: side plus BorderWidth
};

// The pieces of the region of every site (homeworld), in the order of the
// sites. A point lies in the region of its nearest site; a point at equal
// distance lies on the edge between the two regions.
std::vector<std::vector<RegionPiece>> ComputeTerritories(const std::vector<MapPoint>& sites, const TerritoryMap& map);

// The point lies in the piece, or within tolerance of it.
bool PieceContains(const RegionPiece& piece, const MapPoint& point, double tolerance = 1e-6);

}  // namespace zenomap
