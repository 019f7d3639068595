// Fitting the map into the panel, and the small markup helpers.
#include <algorithm>
#include <cmath>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_text.h"

namespace zenomap {

namespace {

// There is no empty state: Add only widens, so the four fields must start from a real rectangle or
// point.
struct Bounds {
  double MinX, MinY, MaxX, MaxY;
  void Add(double x, double y) {
    MinX = std::min(MinX, x);
    MaxX = std::max(MaxX, x);
    MinY = std::min(MinY, y);
    MaxY = std::max(MaxY, y);
  }
};

// Everything drawn outside the rectangle widens the view, so that nothing
// of the game is cut off.
Bounds ViewBounds(const UniverseView& view) {
  Bounds b{double(view.Map.X1), double(view.Map.Y1), double(view.Map.X2), double(view.Map.Y2)};
  for (const ShipMark& s : view.Ships) b.Add(s.X, s.Y);
  for (const WormholeRecord& w : view.Wormholes) {
    b.Add(w.StartX, w.StartY);
    b.Add(w.EndX, w.EndY);
    b.Add(w.StartTargetX, w.StartTargetY);
    b.Add(w.EndTargetX, w.EndTargetY);
  }
  // Add treats each axis by itself, so two opposite corners of the square around a storm are
  // enough to cover its circle.
  for (const IonStorm& s : view.Storms) {
    b.Add(s.X - double(s.Radius), s.Y - double(s.Radius));
    b.Add(s.X + double(s.Radius), s.Y + double(s.Radius));
  }
  return b;
}

// One scale serves both axes, so circles stay round; the longer side fills the panel and the
// shorter one is centred by its offset. A 1000 by 500 area with a share of 0.03 gets a margin of
// 30, a scale of 800 / 1060 = 0.755, OffsetX 0 and OffsetY about 189.
Projection Fit(const Bounds& b, double marginShare) {
  // A span of at least 1 keeps the scale finite when all points share one coordinate.
  const double spanX = std::max(1.0, b.MaxX - b.MinX), spanY = std::max(1.0, b.MaxY - b.MinY);
  const double margin = marginShare * std::max(spanX, spanY);
  Projection p;
  p.Scale = kPanelSize / (std::max(spanX, spanY) + 2 * margin);
  p.MinX = b.MinX - margin;
  p.MaxY = b.MaxY + margin;
  p.OffsetX = (kPanelSize - (spanX + 2 * margin) * p.Scale) / 2;
  p.OffsetY = (kPanelSize - (spanY + 2 * margin) * p.Scale) / 2;
  return p;
}

// A handout shows the race's neighbourhood: its homeworld in the middle and
// room for the search radii and the distance to its neighbours.
Projection FitHandout(const UniverseView& view, int player) {
  const uint16_t home = view.Races[player].Homeworld;
  // The middle of the map stands in when no planet has the homeworld's id.
  double cx = (view.Map.X1 + view.Map.X2) / 2.0, cy = (view.Map.Y1 + view.Map.Y2) / 2.0;
  for (const PlanetMark& planet : view.Planets) {
    if (planet.Id != home) continue;
    cx = planet.X;
    cy = planet.Y;
  }
  const double mapSpan = std::max(view.Map.X2 - view.Map.X1, view.Map.Y2 - view.Map.Y1);
  // The largest need wins: radii of 300 and 170 ask for 375 and 425, so half is 425. The next line
  // then limits the window to the map's longer side, which makes it 300 on a map 600 wide.
  double half = std::max({250.0, 1.25 * view.HomeworldsRadius, 2.5 * view.FarSearchRadius});
  half = std::min(half, mapSpan / 2);
  Projection p = Fit(Bounds{cx - half, cy - half, cx + half, cy + half}, 0);
  if (view.Map.Wraps) {
    p.Recentred = true;
    p.CentreX = cx;
    p.CentreY = cy;
    // The period includes the border width. WrapCopies computes the same sum for the whole map, so
    // the two must change together.
    p.PeriodX = view.Map.X2 - view.Map.X1 + view.Map.BorderWidth;
    p.PeriodY = view.Map.Y2 - view.Map.Y1 + view.Map.BorderWidth;
  }
  return p;
}

// std::remainder lies within half a period of zero, either side. With centre 1100 and period 2020,
// 2900 gives -220 and lands on 880.
double Nearest(double value, double centre, double period) {
  if (period <= 0) return value;
  return centre + std::remainder(value - centre, period);
}

}  // namespace

double Projection::MapX(double x) const { return Recentred ? Nearest(x, CentreX, PeriodX) : x; }
double Projection::MapY(double y) const { return Recentred ? Nearest(y, CentreY, PeriodY) : y; }

Projection FitProjection(const UniverseView& view, const PictureOptions& options) {
  if (options.Player != 0) return FitHandout(view, options.Player);
  return Fit(ViewBounds(view), 0.03);
}

int GridStep(double span) {
  // Takes the first step that cuts the span into at most 12 parts: 1060 gives 100, 1300 gives 200.
  // Spans above 60000 get 10000 however many lines that makes.
  for (int step : {50, 100, 200, 500, 1000, 2000, 5000}) {
    if (span / step <= 12) return step;
  }
  return 10000;
}

std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + EscapeXml(value) + "\"";
}

std::string Attribute(const char* name, double value) { return Attribute(name, FormatNumber(value)); }

std::string Tooltip(const std::string& text) { return "<title>" + EscapeXml(text) + "</title>"; }

// extraAttributes goes in as it is, so it must begin with a space and already be valid markup;
// only the text is escaped here.
std::string TextElement(const char* cssClass, double x, double y, const std::string& text,
                        const std::string& extraAttributes) {
  return std::string("<text") + Attribute("class", cssClass) + Attribute("x", x) + Attribute("y", y) + extraAttributes +
         ">" + EscapeXml(text) + "</text>\n";
}

std::string LayerStart(const char* name, bool hidden) {
  return std::string("<g class=\"layer\" id=\"layer-") + name + "\"" + (hidden ? " display=\"none\"" : "") + ">\n";
}

std::string OwnerName(const UniverseView& view, uint32_t owner) {
  if (owner >= 1 && owner <= 11) return view.Races[owner].Adjective + " (player " + std::to_string(owner) + ")";
  return owner == 0 ? "nobody" : "player " + std::to_string(owner);
}

std::string PointText(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace zenomap
