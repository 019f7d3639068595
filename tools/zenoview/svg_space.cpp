// The map frame with its seam, the ion storms and the wormholes.
#include <algorithm>
#include <cmath>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_text.h"

namespace {

std::string Point(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string Line(const char* cssClass, const Projection& p, double x1, double y1, double x2, double y2,
                 const std::string& style) {
  return std::string("<line") + Attribute("class", cssClass) + Attribute("x1", p.X(x1)) + Attribute("y1", p.Y(y1)) +
         Attribute("x2", p.X(x2)) + Attribute("y2", p.Y(y2)) + style + "/>\n";
}

// A small cross where a wormhole end drifts to, joined to the end by a
// dotted line.
std::string DriftTarget(const Projection& p, int fromX, int fromY, int toX, int toY, const char* colour) {
  if (fromX == toX && fromY == toY) return "";
  const double x = p.X(toX), y = p.Y(toY);
  return Line("wormhole-drift", p, fromX, fromY, toX, toY,
              std::string(" stroke=\"") + colour + "\" stroke-width=\"1\" stroke-dasharray=\"1 3\"") +
         "<path class=\"wormhole-target\" d=\"M" + FormatNumber(x - 4) + "," + FormatNumber(y - 4) + " l8,8 m0,-8 l-8,8\"" +
         " stroke=\"" + colour + "\" stroke-width=\"1.5\"/>\n";
}

std::string WormholeTooltip(int number, const WormholeRecord& w) {
  std::string text = "Wormhole " + std::to_string(number) + (w.Mass < 0 ? " (one-way)" : " (both ways)") + ": " +
                     Point(w.StartX, w.StartY) + " to " + Point(w.EndX, w.EndY) + ", mass " +
                     std::to_string(std::abs(static_cast<long>(w.Mass))) + ", instability " +
                     std::to_string(w.Instability);
  if (w.StartTargetX != w.StartX || w.StartTargetY != w.StartY)
    text += ", start drifts to " + Point(w.StartTargetX, w.StartTargetY);
  if (w.EndTargetX != w.EndX || w.EndTargetY != w.EndY) text += ", end drifts to " + Point(w.EndTargetX, w.EndTargetY);
  return text;
}

// A bar of a round number of light years below the map, 60 to 200 pixels
// long.
std::string ScaleBar(const Projection& p) {
  double years = 10;
  for (double candidate : {10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000}) {
    years = candidate;
    if (p.Length(candidate) >= 60) break;
  }
  const double right = kPanelLeft + kPanelSize, left = right - p.Length(years), y = kPanelTop + kPanelSize + 14;
  return "<g class=\"scale-bar\"><path d=\"M" + FormatNumber(left) + "," + FormatNumber(y - 4) + " v4 H" +
         FormatNumber(right) + " v-4\" fill=\"none\" stroke=\"#e8eaf0\" stroke-width=\"1.5\"/>" +
         TextElement("scale-text", left - 6, y + 1, FormatNumber(years) + " light years",
                     " font-size=\"12\" fill=\"#e8eaf0\" text-anchor=\"end\"") + "</g>\n";
}

}  // namespace

void AppendMapFrame(std::string& svg, const UniverseView& view, const Projection& p) {
  const MapFrame& m = view.Map;
  const std::string box = Attribute("x", p.X(m.X1)) + Attribute("y", p.Y(m.Y2)) +
                          Attribute("width", p.Length(m.X2 - m.X1)) + Attribute("height", p.Length(m.Y2 - m.Y1));
  svg += "<rect class=\"map-rectangle\"" + box + " fill=\"#111a30\" stroke=\"#5a6a8a\" stroke-width=\"1.5\">" +
         Tooltip("Map rectangle " + Point(m.X1, m.Y1) + " to " + Point(m.X2, m.Y2)) + "</rect>\n";
  if (!m.Wraps) return;
  svg += "<rect class=\"wrap-seam\"" + box +
         " fill=\"none\" stroke=\"#ff6b6b\" stroke-width=\"2.5\" stroke-dasharray=\"12 6\">" +
         Tooltip("Wrap-around seam: leaving the map on one side enters it on the other") + "</rect>\n";
  svg += TextElement("wrap-seam-label", p.X(m.X1) + 4, p.Y(m.Y2) - 5, "map wraps around at the dashed seam",
                     " font-size=\"12\" fill=\"#ff8a8a\"");
}

void AppendScaleBar(std::string& svg, const Projection& p) { svg += ScaleBar(p); }

void AppendIonStorms(std::string& svg, const UniverseView& view, const Projection& p) {
  for (const IonStorm& s : view.Storms) {
    const double cx = p.X(s.X), cy = p.Y(s.Y), r = std::max(3.0, p.Length(s.Radius));
    const double heading = s.Heading * M_PI / 180.0;
    svg += "<g class=\"ion-storm\">" +
           Tooltip("Ion storm at " + Point(s.X, s.Y) + ", radius " + std::to_string(s.Radius) + ", voltage " +
                   std::to_string(s.Voltage) + ", heading " + std::to_string(s.Heading)) +
           "<circle" + Attribute("cx", cx) + Attribute("cy", cy) + Attribute("r", r) +
           " fill=\"#7fb2ff\" fill-opacity=\"0.18\" stroke=\"#7fb2ff\" stroke-width=\"1.5\" stroke-dasharray=\"4 3\"/>"
           "<line" + Attribute("x1", cx) + Attribute("y1", cy) + Attribute("x2", cx + r * std::sin(heading)) +
           Attribute("y2", cy - r * std::cos(heading)) + " stroke=\"#7fb2ff\" stroke-width=\"1.5\"/></g>\n";
  }
}

void AppendWormholes(std::string& svg, const UniverseView& view, const Projection& p) {
  int number = 0;
  for (const WormholeRecord& w : view.Wormholes) {
    const bool oneWay = w.Mass < 0;
    const char* colour = oneWay ? "#ffb347" : "#e0e6ff";
    const std::string style = std::string(" stroke=\"") + colour + "\" stroke-width=\"1.3\" stroke-opacity=\"0.8\"" +
                              (oneWay ? " stroke-dasharray=\"7 4\" marker-end=\"url(#arrow-one-way)\""
                                      : " marker-start=\"url(#arrow-two-way)\" marker-end=\"url(#arrow-two-way)\"");
    svg += std::string("<g class=\"wormhole ") + (oneWay ? "one-way" : "two-way") + "\">" +
           Tooltip(WormholeTooltip(++number, w)) + "\n" +
           Line("wormhole-passage", p, w.StartX, w.StartY, w.EndX, w.EndY, style) + "<circle" +
           Attribute("cx", p.X(w.StartX)) + Attribute("cy", p.Y(w.StartY)) + " r=\"2.5\" fill=\"" + colour + "\"/>\n" +
           DriftTarget(p, w.StartX, w.StartY, w.StartTargetX, w.StartTargetY, colour) +
           DriftTarget(p, w.EndX, w.EndY, w.EndTargetX, w.EndTargetY, colour) + "</g>\n";
  }
}
