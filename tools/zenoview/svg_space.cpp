// The map frame with its seam and grid, the ion storms, the rings and the
// wormholes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_text.h"

namespace zenomap {

namespace {

constexpr const char* kGridColour = "#2b3759";
constexpr const char* kAxisColour = "#8d96b0";
constexpr const char* kTwoWayColour = "#c9c2ff";
constexpr const char* kOneWayColour = "#ffb347";
constexpr const char* kStormColour = "#7fb2ff";

// Takes picture units, unlike MapLine, which projects map coordinates first. The style is appended
// unescaped and must begin with a space.
std::string Line(const char* cssClass, double x1, double y1, double x2, double y2, const std::string& style) {
  return std::string("<line") + Attribute("class", cssClass) + Attribute("x1", x1) + Attribute("y1", y1) +
         Attribute("x2", x2) + Attribute("y2", y2) + style + "/>\n";
}

std::string MapLine(const char* cssClass, const Projection& p, double x1, double y1, double x2, double y2,
                    const std::string& style) {
  // Each end is projected by itself, so on a recentred handout each goes to its own image nearest
  // the centre.
  return Line(cssClass, p.X(x1), p.Y(y1), p.X(x2), p.Y(y2), style);
}

// The offsets at which a circle is drawn again so that it shows across the
// seam of a whole map that wraps around (a handout needs none: it shows
// every position at its image nearest the centre).
std::vector<std::pair<double, double>> WrapCopies(const Scene& s, double x, double y, double r) {
  // The zero offset comes first and is never tested, so callers draw the circle itself even when
  // it lies outside the rectangle.
  std::vector<std::pair<double, double>> copies = {{0, 0}};
  const MapFrame& m = s.View.Map;
  if (!m.Wraps || s.P.Recentred) return copies;
  const double w = m.X2 - m.X1 + m.BorderWidth, h = m.Y2 - m.Y1 + m.BorderWidth;
  // Tries the eight neighbouring periods, corners included, since a circle near a corner can show
  // across both seams.
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      if (i == 0 && j == 0) continue;
      const double cx = x + i * w, cy = y + j * h;
      // Compares the square around the copy with the rectangle. With X from 1000 to 3000 and a
      // period of 2020, a circle at x 2950 of radius 100 has a copy at 930 that reaches 1030, so
      // the offset -2020 is kept. Near a corner the square can touch where the circle does not,
      // which only adds a copy outside the rectangle.
      if (cx + r >= m.X1 && cx - r <= m.X2 && cy + r >= m.Y1 && cy - r <= m.Y2) copies.push_back({i * w, j * h});
    }
  }
  return copies;
}

// The sign of the mass carries the direction and the text shows the mass without it: -500 reads as
// one-way with mass 500. A drift target is mentioned only for an end that is not already there.
std::string WormholeTooltip(int number, const WormholeRecord& w) {
  std::string text = "Wormhole " + std::to_string(number) + (w.Mass < 0 ? " (one-way)" : " (both ways)") + ": " +
                     PointText(w.StartX, w.StartY) + " to " + PointText(w.EndX, w.EndY) + ", mass " +
                     std::to_string(std::abs(static_cast<long>(w.Mass))) + ", instability " +
                     std::to_string(w.Instability);
  if (w.StartTargetX != w.StartX || w.StartTargetY != w.StartY)
    text += ", start drifts to " + PointText(w.StartTargetX, w.StartTargetY);
  if (w.EndTargetX != w.EndX || w.EndTargetY != w.EndY)
    text += ", end drifts to " + PointText(w.EndTargetX, w.EndTargetY);
  return text;
}

// A wormhole end: a small open ring with a dot, unlike any ship or planet.
std::string WormholeEnd(const Projection& p, int x, int y, const char* colour) {
  // The radii are in picture units, so the mark keeps its size at every map scale. The dot follows
  // the ring because later elements are painted on top.
  return "<circle class=\"wormhole-end\"" + Attribute("cx", p.X(x)) + Attribute("cy", p.Y(y)) +
         " r=\"3.5\" fill=\"#0b1020\" fill-opacity=\"0.6\" stroke=\"" + colour + "\" stroke-width=\"1.3\"/>\n" +
         "<circle" + Attribute("cx", p.X(x)) + Attribute("cy", p.Y(y)) + " r=\"1\" fill=\"" + colour + "\"/>\n";
}

std::string DriftTarget(const Projection& p, int fromX, int fromY, int toX, int toY, const char* colour) {
  // An end already at its target adds nothing, so callers can join the results for both ends
  // without a test.
  if (fromX == toX && fromY == toY) return "";
  const double x = p.X(toX), y = p.Y(toY);
  // The path draws a cross centred on the target: from 3.5 up and left it goes 7 down and right,
  // jumps 7 up, then goes 7 down and left.
  return MapLine("wormhole-drift", p, fromX, fromY, toX, toY,
                 std::string(" stroke=\"") + colour + "\" stroke-width=\"1\" stroke-dasharray=\"1 3\"") +
         "<path class=\"wormhole-target\" d=\"M" + FormatNumber(x - 3.5) + "," + FormatNumber(y - 3.5) +
         " l7,7 m0,-7 l-7,7\" stroke=\"" + colour + "\" stroke-width=\"1.3\"/>\n";
}

}  // namespace

void AppendMapFrame(std::string& svg, const Scene& s) {
  const MapFrame& m = s.View.Map;
  const Projection& p = s.P;
  // On a recentred handout the rectangle is a period of an endless map and
  // has no edge to draw.
  if (p.Recentred) return;
  // An SVG rectangle is placed by its top left corner. Map Y grows upwards, so that corner is X1
  // with the high edge Y2.
  const std::string box = Attribute("x", p.X(m.X1)) + Attribute("y", p.Y(m.Y2)) +
                          Attribute("width", p.Length(m.X2 - m.X1)) + Attribute("height", p.Length(m.Y2 - m.Y1));
  svg += "<rect class=\"map-rectangle\"" + box + " fill=\"#10182c\" stroke=\"#4a5878\" stroke-width=\"1.2\">" +
         Tooltip("Map rectangle " + PointText(m.X1, m.Y1) + " to " + PointText(m.X2, m.Y2)) + "</rect>\n";
}

// On a recentred handout the seam runs where the coordinates jump from the
// rectangle's high edge back to its low one.
void AppendRecentredSeam(std::string& svg, const Scene& s) {
  const MapFrame& m = s.View.Map;
  const Projection& p = s.P;
  const std::string style = " stroke=\"#e06a6a\" stroke-opacity=\"0.8\" stroke-width=\"1.6\" stroke-dasharray=\"10 6\"";
  // One group holds all the seam lines, so a single tooltip serves them all.
  svg += "<g class=\"wrap-seam\">" + Tooltip("Wrap-around seam: leaving the map on one side enters it on the other");
  // Starts at the last seam at or left of the panel's edge and steps by whole periods, so PeriodX
  // must be positive. With X1 1000, period 2020 and the left edge at 600, it starts at -1020,
  // which the test below skips, and draws the one at 1000 if the panel reaches that far.
  for (double x = m.X1 + std::floor((p.LeftEdge() - m.X1) / p.PeriodX) * p.PeriodX; x <= p.RightEdge();
       x += p.PeriodX) {
    // Computed without p.X, which would move a line more than half a period from the centre to
    // another image. The grid and its labels do the same.
    const double px = kPanelLeft + p.OffsetX + (x - p.MinX) * p.Scale;
    if (x >= p.LeftEdge()) svg += Line("seam-line", px, kPanelTop, px, kPanelTop + kPanelSize, style);
  }
  for (double y = m.Y1 + std::floor((p.BottomEdge() - m.Y1) / p.PeriodY) * p.PeriodY; y <= p.TopEdge();
       y += p.PeriodY) {
    const double py = kPanelTop + p.OffsetY + (p.MaxY - y) * p.Scale;
    if (y >= p.BottomEdge()) svg += Line("seam-line", kPanelLeft, py, kPanelLeft + kPanelSize, py, style);
  }
  svg += "</g>\n";
}

void AppendSeam(std::string& svg, const Scene& s) {
  const MapFrame& m = s.View.Map;
  const Projection& p = s.P;
  if (!m.Wraps) return;
  if (p.Recentred) {
    AppendRecentredSeam(svg, s);
    return;
  }
  // With no fill the planets and ships inside stay visible, and only the outline answers to the
  // pointer, so this tooltip does not cover theirs.
  svg += "<rect class=\"wrap-seam\"" + Attribute("x", p.X(m.X1)) + Attribute("y", p.Y(m.Y2)) +
         Attribute("width", p.Length(m.X2 - m.X1)) + Attribute("height", p.Length(m.Y2 - m.Y1)) +
         " fill=\"none\" stroke=\"#e06a6a\" stroke-opacity=\"0.8\" stroke-width=\"1.6\" stroke-dasharray=\"10 6\">" +
         Tooltip("Wrap-around seam: leaving the map on one side enters it on the other") + "</rect>\n";
}

void AppendGrid(std::string& svg, const Scene& s) {
  const Projection& p = s.P;
  const double left = p.LeftEdge(), right = p.RightEdge(), bottom = p.BottomEdge(), top = p.TopEdge();
  // AppendGridLabels repeats this step and both loops; change them together, or the numbers no
  // longer stand at their lines.
  const int step = GridStep(std::max(right - left, top - bottom));
  svg += LayerStart("grid");
  const std::string style = std::string(" stroke=\"") + kGridColour + "\" stroke-width=\"0.8\"";
  // Rounding up gives the first multiple of the step inside the panel: a left edge of 970 with
  // step 100 starts at 1000. Lines therefore fall on round coordinates, whatever the window's
  // corner is.
  for (double x = std::ceil(left / step) * step; x <= right; x += step) {
    const double px = kPanelLeft + p.OffsetX + (x - p.MinX) * p.Scale;
    svg += Line("grid-line", px, kPanelTop, px, kPanelTop + kPanelSize, style);
  }
  for (double y = std::ceil(bottom / step) * step; y <= top; y += step) {
    const double py = kPanelTop + p.OffsetY + (p.MaxY - y) * p.Scale;
    svg += Line("grid-line", kPanelLeft, py, kPanelLeft + kPanelSize, py, style);
  }
  svg += kLayerEnd;
}

void AppendGridLabels(std::string& svg, const Scene& s) {
  const Projection& p = s.P;
  const MapFrame& m = s.View.Map;
  const double left = p.LeftEdge(), right = p.RightEdge(), bottom = p.BottomEdge(), top = p.TopEdge();
  const int step = GridStep(std::max(right - left, top - bottom));
  // On a recentred handout a line beyond the seam is labelled with the
  // coordinate it has on the map.
  const auto shown = [&](double value, int low, double period) {
    // Brings the value into the range from low up to, but not including, low + period. With low
    // 1000 and period 2020, 3100 is labelled 1080 and 900 is labelled 2920. A period of zero or
    // less must return here, as the loops below could not end.
    if (!p.Recentred || period <= 0) return value;
    while (value >= low + period) value -= period;
    while (value < low) value += period;
    return value;
  };
  const std::string style = std::string(" font-size=\"11\" fill=\"") + kAxisColour + "\"";
  svg += "<g class=\"grid-labels\">\n";
  for (double x = std::ceil(left / step) * step; x <= right; x += step) {
    const double px = kPanelLeft + p.OffsetX + (x - p.MinX) * p.Scale;
    svg += TextElement("grid-label", px, kPanelTop + kPanelSize + 15, FormatNumber(shown(x, m.X1, p.PeriodX)),
                       style + " text-anchor=\"middle\"");
  }
  for (double y = std::ceil(bottom / step) * step; y <= top; y += step) {
    const double py = kPanelTop + p.OffsetY + (p.MaxY - y) * p.Scale;
    // The y of a text is its baseline, so the 4 units down centre the number on its line.
    svg += TextElement("grid-label", kPanelLeft - 6, py + 4, FormatNumber(shown(y, m.Y1, p.PeriodY)),
                       style + " text-anchor=\"end\"");
  }
  svg += TextElement("grid-note", kPanelLeft, kPanelTop + kPanelSize + 32,
                     "grid every " + std::to_string(step) + " light years", style);
  svg += "</g>\n";
}

void AppendScaleBar(std::string& svg, const Scene& s) {
  double years = 10;
  // Picks the shortest length that is at least 80 picture units long: at a scale of 0.75, 100
  // light years give 75 and 200 give 150, so the bar shows 200. If none is long enough, the last
  // candidate stays.
  for (double candidate : {10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000}) {
    years = candidate;
    if (s.P.Length(candidate) >= 80) break;
  }
  // The right end is fixed at the panel's edge and the bar grows to the left; its text ends 6
  // units before it.
  const double right = kPanelLeft + kPanelSize, left = right - s.P.Length(years), y = kPanelTop + kPanelSize + 30;
  svg += "<g class=\"scale-bar\"><path d=\"M" + FormatNumber(left) + "," + FormatNumber(y - 4) + " v4 H" +
         FormatNumber(right) + " v-4\" fill=\"none\" stroke=\"#e8eaf0\" stroke-width=\"1.5\"/>" +
         TextElement("scale-text", left - 6, y + 1, FormatNumber(years) + " light years",
                     " font-size=\"11\" fill=\"#e8eaf0\" text-anchor=\"end\"") +
         "</g>\n";
}

void AppendIonStorms(std::string& svg, const Scene& s) {
  svg += LayerStart("storms");
  for (const IonStorm& storm : s.View.Storms) {
    svg += "<g class=\"ion-storm\">" +
           Tooltip("Ion storm at " + PointText(storm.X, storm.Y) + ", radius " + std::to_string(storm.Radius) +
                   ", voltage " + std::to_string(storm.Voltage) + ", heading " + std::to_string(storm.Heading));
    // Each copy gets its own circle and heading line, but all sit in the storm's one group and
    // share its tooltip.
    for (const auto& [dx, dy] : WrapCopies(s, storm.X, storm.Y, storm.Radius)) {
      // The minimum radius of 3 keeps a very small storm visible; its heading line, which uses the
      // same r, then has a length too.
      const double cx = s.P.X(storm.X + dx), cy = s.P.Y(storm.Y + dy), r = std::max(3.0, s.P.Length(storm.Radius));
      const double heading = storm.Heading * M_PI / 180.0;
      // Heading 0 points up and 90 to the right, so x takes the sine and y the cosine, subtracted
      // because picture y grows downwards. At 90 the line ends at cx + r, cy.
      svg += "<circle" + Attribute("cx", cx) + Attribute("cy", cy) + Attribute("r", r) + " fill=\"" + kStormColour +
             "\" fill-opacity=\"0.13\" stroke=\"" + kStormColour +
             "\" stroke-opacity=\"0.7\" stroke-width=\"1.2\" stroke-dasharray=\"4 3\"/>" +
             Line("storm-heading", cx, cy, cx + r * std::sin(heading), cy - r * std::cos(heading),
                  std::string(" stroke=\"") + kStormColour + "\" stroke-opacity=\"0.7\" stroke-width=\"1.2\"");
    }
    svg += "</g>\n";
  }
  svg += kLayerEnd;
}

namespace {

std::string Ring(const Scene& s, const char* cssClass, double x, double y, double radius, const std::string& colour,
                 const char* dash, double opacity, const std::string& tooltip) {
  std::string svg = std::string("<g class=\"") + cssClass + "\">" + Tooltip(tooltip);
  // The copies are chosen in map units, before projection, so the offsets are added to the map
  // position and not to the picture position.
  for (const auto& [dx, dy] : WrapCopies(s, x, y, radius))
    svg += "<circle" + Attribute("cx", s.P.X(x + dx)) + Attribute("cy", s.P.Y(y + dy)) +
           Attribute("r", s.P.Length(radius)) + " fill=\"none\" stroke=\"" + colour + "\" stroke-opacity=\"" +
           FormatNumber(opacity) + "\" stroke-width=\"1.1\" stroke-dasharray=\"" + dash + "\"/>";
  return svg + "</g>\n";
}

}  // namespace

void AppendRings(std::string& svg, const Scene& s) {
  // This also decides about the search rings: without known settings or with a HomeworldsRadius of
  // 0, none of them is drawn, even when their own radii are set.
  if (!s.RingsShown()) return;
  svg += LayerStart("rings");
  const UniverseView& v = s.View;
  for (const PlanetMark& planet : v.Planets) {
    // On a handout this leaves only the player's own homeworld, so the picture does not give away
    // where the others are.
    if (!planet.Homeworld || s.Faint(planet.Owner)) continue;
    const std::string colour = PlayerColour(planet.Owner);
    svg += Ring(s, "homeworld-ring", planet.X, planet.Y, v.HomeworldsRadius, colour, "6 5", 0.45,
                "HomeworldsRadius " + std::to_string(v.HomeworldsRadius) + " around the homeworld of " +
                    OwnerName(v, planet.Owner) + ": no other homeworld was allowed closer");
    // The search radii are drawn on a handout only; the whole map stops at the homeworld ring.
    if (!s.Handout()) continue;
    if (v.FarSearchRadius > 0)
      svg += Ring(s, "check-ring", planet.X, planet.Y, v.FarSearchRadius, "#e8eaf0", "2 4", 0.45,
                  "FarSearchRadius " + std::to_string(v.FarSearchRadius));
    if (v.NearSearchRadius > 0)
      svg += Ring(s, "check-ring", planet.X, planet.Y, v.NearSearchRadius, "#e8eaf0", "2 4", 0.45,
                  "NearSearchRadius " + std::to_string(v.NearSearchRadius));
  }
  svg += kLayerEnd;
}

void AppendWormholes(std::string& svg, const Scene& s) {
  if (s.View.Wormholes.empty()) return;
  svg += LayerStart("wormholes");
  // Numbers follow the order of View.Wormholes, starting at 1, and serve both the tooltip and
  // data-id. Skipping a record before the count would renumber those after it.
  int number = 0;
  for (const WormholeRecord& w : s.View.Wormholes) {
    ++number;
    const bool oneWay = w.Mass < 0;
    const char* colour = oneWay ? kOneWayColour : kTwoWayColour;
    // The arrowhead is a reference: the finished picture must define a marker with the id
    // arrow-one-way, or the line ends without one.
    const std::string style = std::string(" stroke=\"") + colour + "\" stroke-width=\"0.9\" stroke-opacity=\"0.3\"" +
                              (oneWay ? " stroke-dasharray=\"6 4\" marker-end=\"url(#arrow-one-way)\"" : "");
    // The passage is written before the end marks so that they cover the ends of the line. A
    // one-way wormhole gets a ring only at its start; the arrowhead marks the other end.
    svg += std::string("<g class=\"wormhole ") + (oneWay ? "one-way" : "two-way") + "\"" +
           Attribute("data-id", std::to_string(number)) + ">" + Tooltip(WormholeTooltip(number, w)) + "\n" +
           MapLine("wormhole-passage", s.P, w.StartX, w.StartY, w.EndX, w.EndY, style) +
           WormholeEnd(s.P, w.StartX, w.StartY, colour) + (oneWay ? "" : WormholeEnd(s.P, w.EndX, w.EndY, colour)) +
           "</g>\n";
  }
  svg += kLayerEnd;
}

void AppendDrift(std::string& svg, const Scene& s) {
  if (!s.DriftShown() || s.View.Wormholes.empty()) return;
  // The layer is hidden when only Interactive asked for it: it is in the markup but not displayed
  // until its display attribute is changed.
  svg += LayerStart("drift", !s.Options.Drift);
  for (const WormholeRecord& w : s.View.Wormholes) {
    // The same sign test as in AppendWormholes, so a drift line has the colour of its wormhole.
    const char* colour = w.Mass < 0 ? kOneWayColour : kTwoWayColour;
    svg += DriftTarget(s.P, w.StartX, w.StartY, w.StartTargetX, w.StartTargetY, colour) +
           DriftTarget(s.P, w.EndX, w.EndY, w.EndTargetX, w.EndTargetY, colour);
  }
  svg += kLayerEnd;
}

}  // namespace zenomap
