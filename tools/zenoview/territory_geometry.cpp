#include "tools/zenoview/territory_geometry.h"

#include <cmath>

namespace zenomap {

namespace {

struct Copy {
  MapPoint At;
  int Site;
};

// Every site and, on a map that wraps around, its copies one period away:
// the only ones that can be nearest to a point of the rectangle.
std::vector<Copy> Copies(const std::vector<MapPoint>& sites, const TerritoryMap& map) {
  std::vector<Copy> copies;
  const int reach = map.Wraps ? 1 : 0;
  for (int site = 0; site < static_cast<int>(sites.size()); ++site) {
    for (int i = -reach; i <= reach; ++i) {
      for (int j = -reach; j <= reach; ++j)
        copies.push_back({{sites[site].X + i * map.PeriodX, sites[site].Y + j * map.PeriodY}, site});
    }
  }
  return copies;
}

RegionPiece Rectangle(const TerritoryMap& map) {
  RegionPiece piece;
  piece.Corners = {{map.X1, map.Y1}, {map.X2, map.Y1}, {map.X2, map.Y2}, {map.X1, map.Y2}};
  piece.EdgeSite.assign(4, RegionPiece::kRectangleEdge);
  return piece;
}

// Keeps the part of the piece no farther from `own` than from `other`: the
// half-plane (other - own) . p <= (|other|^2 - |own|^2) / 2. The new edge
// along the dividing line is marked with the other site.
RegionPiece KeepNearer(const RegionPiece& piece, const MapPoint& own, const MapPoint& other, int otherSite) {
  const double ax = other.X - own.X, ay = other.Y - own.Y;
  const double limit = (other.X * other.X + other.Y * other.Y - own.X * own.X - own.Y * own.Y) / 2;
  const auto side = [&](const MapPoint& p) { return ax * p.X + ay * p.Y - limit; };  // <= 0: kept
  RegionPiece kept;
  const std::size_t n = piece.Corners.size();
  for (std::size_t k = 0; k < n; ++k) {
    const MapPoint& from = piece.Corners[(k + n - 1) % n];
    const MapPoint& to = piece.Corners[k];
    const double a = side(from), b = side(to);
    const auto crossing = [&] {
      const double t = a / (a - b);
      return MapPoint{from.X + t * (to.X - from.X), from.Y + t * (to.Y - from.Y)};
    };
    if (a <= 0 && b <= 0) {
      kept.Corners.push_back(to);
      kept.EdgeSite.push_back(piece.EdgeSite[k]);
    } else if (a <= 0) {
      kept.Corners.push_back(crossing());
      kept.EdgeSite.push_back(piece.EdgeSite[k]);
    } else if (b <= 0) {
      kept.Corners.push_back(crossing());
      kept.EdgeSite.push_back(otherSite);
      kept.Corners.push_back(to);
      kept.EdgeSite.push_back(piece.EdgeSite[k]);
    }
  }
  return kept;
}

double Area(const RegionPiece& piece) {
  double twice = 0;
  const std::size_t n = piece.Corners.size();
  for (std::size_t k = 0; k < n; ++k) {
    const MapPoint& a = piece.Corners[(k + n - 1) % n];
    const MapPoint& b = piece.Corners[k];
    twice += a.X * b.Y - b.X * a.Y;
  }
  return std::abs(twice) / 2;
}

}  // namespace

std::vector<std::vector<RegionPiece>> ComputeTerritories(const std::vector<MapPoint>& sites, const TerritoryMap& map) {
  const std::vector<Copy> copies = Copies(sites, map);
  std::vector<std::vector<RegionPiece>> regions(sites.size());
  for (std::size_t own = 0; own < copies.size(); ++own) {
    RegionPiece piece = Rectangle(map);
    for (std::size_t other = 0; other < copies.size() && piece.Corners.size() >= 3; ++other) {
      if (other == own) continue;
      const MapPoint& a = copies[own].At;
      const MapPoint& b = copies[other].At;
      // Two homeworlds in one place share it; neither cuts the other.
      if (a.X == b.X && a.Y == b.Y) continue;
      piece = KeepNearer(piece, a, b, copies[other].Site);
    }
    if (piece.Corners.size() >= 3 && Area(piece) > 1e-9) regions[copies[own].Site].push_back(piece);
  }
  return regions;
}

bool PieceContains(const RegionPiece& piece, const MapPoint& point, double tolerance) {
  const std::size_t n = piece.Corners.size();
  if (n < 3) return false;
  // Convex: the point is on the same side of every edge as the piece.
  double orientation = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const MapPoint& a = piece.Corners[(k + n - 1) % n];
    const MapPoint& b = piece.Corners[k];
    orientation += a.X * b.Y - b.X * a.Y;
  }
  const double sign = orientation >= 0 ? 1 : -1;
  for (std::size_t k = 0; k < n; ++k) {
    const MapPoint& a = piece.Corners[(k + n - 1) % n];
    const MapPoint& b = piece.Corners[k];
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    if (length == 0) continue;
    const double cross = ((b.X - a.X) * (point.Y - a.Y) - (b.Y - a.Y) * (point.X - a.X)) / length;
    if (sign * cross < -tolerance) return false;
  }
  return true;
}

}  // namespace zenomap
