// Fitting the map into the panel, and the small markup helpers.
#include <algorithm>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_text.h"

namespace {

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
  for (const IonStorm& s : view.Storms) {
    b.Add(s.X - double(s.Radius), s.Y - double(s.Radius));
    b.Add(s.X + double(s.Radius), s.Y + double(s.Radius));
  }
  return b;
}

}  // namespace

Projection FitProjection(const UniverseView& view) {
  const Bounds b = ViewBounds(view);
  const double spanX = std::max(1.0, b.MaxX - b.MinX), spanY = std::max(1.0, b.MaxY - b.MinY);
  const double margin = 0.03 * std::max(spanX, spanY);
  Projection p;
  p.Scale = kPanelSize / (std::max(spanX, spanY) + 2 * margin);
  p.MinX = b.MinX - margin;
  p.MaxY = b.MaxY + margin;
  p.OffsetX = (kPanelSize - (spanX + 2 * margin) * p.Scale) / 2;
  p.OffsetY = (kPanelSize - (spanY + 2 * margin) * p.Scale) / 2;
  return p;
}

std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + EscapeXml(value) + "\"";
}

std::string Attribute(const char* name, double value) { return Attribute(name, FormatNumber(value)); }

std::string Tooltip(const std::string& text) { return "<title>" + EscapeXml(text) + "</title>"; }

std::string TextElement(const char* cssClass, double x, double y, const std::string& text,
                        const std::string& extraAttributes) {
  return std::string("<text") + Attribute("class", cssClass) + Attribute("x", x) + Attribute("y", y) +
         extraAttributes + ">" + EscapeXml(text) + "</text>\n";
}

std::string OwnerName(const UniverseView& view, uint32_t owner) {
  if (owner >= 1 && owner <= 11) return view.Races[owner].Adjective + " (player " + std::to_string(owner) + ")";
  return owner == 0 ? "nobody" : "player " + std::to_string(owner);
}
