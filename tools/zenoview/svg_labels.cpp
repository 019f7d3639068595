// The names on the map, placed greedily so that no two overlap and none
// crosses a planet, a ring or the panel's edge: the homeworlds first (they
// are always named, at the least crowded place when no place is free), then
// on a handout the race's other planets and the ids of the planets around.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_text.h"

namespace zenomap {

namespace {

struct Box {
  double X1, Y1, X2, Y2;
  bool Overlaps(const Box& o) const { return X1 < o.X2 && o.X1 < X2 && Y1 < o.Y2 && o.Y1 < Y2; }
};

struct Circle {
  double X, Y, R;
  // The box touches the circle's line: its nearest point lies inside the
  // circle and its farthest outside.
  bool Crosses(const Box& b) const {
    const double nx = std::clamp(X, b.X1, b.X2) - X, ny = std::clamp(Y, b.Y1, b.Y2) - Y;
    const double fx = std::max(std::abs(b.X1 - X), std::abs(b.X2 - X)),
                 fy = std::max(std::abs(b.Y1 - Y), std::abs(b.Y2 - Y));
    return std::hypot(nx, ny) <= R + 1.5 && std::hypot(fx, fy) >= R - 1.5;
  }
};

struct Label {
  double X, Y;       // the point named
  double Clearance;  // radius of its symbol
  std::string Text;
  double Size;
  std::string Colour;
  bool Bold = false;
  bool Always = false;  // placed even where every place is taken
};

class Placer {
 public:
  void Block(const Box& b) { boxes_.push_back(b); }
  void Avoid(const Circle& c) { circles_.push_back(c); }

  // The text's box, its anchor and baseline at the first free candidate
  // place; false when none is free and the label need not be shown.
  bool Place(const Label& label, Box& box, double& textX, double& textY, const char*& anchor) {
    const double width = TextWidth(label.Text, label.Size, label.Bold), height = TextHeight(label.Size);
    int bestCost = 1 << 30;
    for (double gap : {label.Clearance + 3, label.Clearance + 10}) {
      for (const auto& [dx, dy] : kDirections) {
        const double cx = label.X + dx * (gap + width / 2), cy = label.Y + dy * (gap + height / 2);
        const Box candidate{cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2};
        const int cost = Cost(candidate);
        if (cost < bestCost) {
          bestCost = cost;
          box = candidate;
        }
        if (cost == 0) break;
      }
      if (bestCost == 0) break;
    }
    if (bestCost != 0 && !label.Always) return false;
    // A name that has to be shown stays inside the panel, never cut off at its edge.
    const double dx = std::max(0.0, kPanelLeft + 2 - box.X1) - std::max(0.0, box.X2 - (kPanelLeft + kPanelSize - 2));
    const double dy = std::max(0.0, kPanelTop + 2 - box.Y1) - std::max(0.0, box.Y2 - (kPanelTop + kPanelSize - 2));
    box = {box.X1 + dx, box.Y1 + dy, box.X2 + dx, box.Y2 + dy};
    textX = box.X1;
    textY = box.Y2 - TextDescent(label.Size);
    anchor = "start";
    boxes_.push_back(box);
    return true;
  }

 private:
  // Right, left, above, below and the four corners, in this order.
  static constexpr std::pair<double, double> kDirections[] = {{1, 0},      {-1, 0},      {0, -1},    {0, 1},
                                                              {0.8, -0.8}, {-0.8, -0.8}, {0.8, 0.8}, {-0.8, 0.8}};

  int Cost(const Box& b) const {
    int cost = 0;
    if (b.X1 < kPanelLeft + 2 || b.X2 > kPanelLeft + kPanelSize - 2 || b.Y1 < kPanelTop + 2 ||
        b.Y2 > kPanelTop + kPanelSize - 2)
      cost += 100;
    for (const Box& o : boxes_) cost += b.Overlaps(o) ? 10 : 0;
    for (const Circle& c : circles_) cost += c.Crosses(b) ? 1 : 0;
    return cost;
  }

  std::vector<Box> boxes_;
  std::vector<Circle> circles_;
};

std::string PlanetLabel(const PlanetMark& planet) {
  return planet.Name.empty() ? "Planet " + std::to_string(planet.Id) : planet.Name;
}

void BlockBodies(Placer& placer, const Scene& s) {
  for (const PlanetMark& planet : s.View.Planets) {
    const double x = s.P.X(planet.X), y = s.P.Y(planet.Y), r = planet.Homeworld ? 11 : planet.Starbase ? 8 : 4;
    placer.Block({x - r, y - r, x + r, y + r});
  }
  for (const ShipMark& ship : s.View.Ships) {
    if (s.Faint(ship.Owner)) continue;
    const double x = s.P.X(ship.X) + 11, y = s.P.Y(ship.Y) - 11;
    placer.Block({x - 6, y - 7, x + 6, y + 6});
  }
  if (!s.RingsShown()) return;
  for (const PlanetMark& planet : s.View.Planets) {
    if (planet.Homeworld && !s.Faint(planet.Owner))
      placer.Avoid({s.P.X(planet.X), s.P.Y(planet.Y), s.P.Length(s.View.HomeworldsRadius)});
  }
}

std::vector<Label> Labels(const Scene& s) {
  std::vector<Label> labels;
  for (const PlanetMark& planet : s.View.Planets) {
    // The race's number tells whose it is where two colours look alike.
    if (planet.Homeworld && !s.Faint(planet.Owner))
      labels.push_back({s.P.X(planet.X), s.P.Y(planet.Y), 10,
                        PlanetLabel(planet) + " (" + std::to_string(planet.Owner) + ")", 12, PlayerColour(planet.Owner),
                        true, true});
  }
  if (!s.Handout()) return labels;
  for (const PlanetMark& planet : s.View.Planets) {
    if (!planet.Homeworld && planet.Owner == uint32_t(s.Options.Player))
      labels.push_back({s.P.X(planet.X), s.P.Y(planet.Y), 5, PlanetLabel(planet), 11, PlayerColour(planet.Owner)});
  }
  for (const PlanetMark& planet : s.View.Planets) {
    if (planet.Owner != uint32_t(s.Options.Player))
      labels.push_back({s.P.X(planet.X), s.P.Y(planet.Y), 3, std::to_string(planet.Id), 9, "#8d96b0"});
  }
  return labels;
}

}  // namespace

void AppendNames(std::string& svg, const Scene& s) {
  Placer placer;
  BlockBodies(placer, s);
  svg += LayerStart("names");
  for (const Label& label : Labels(s)) {
    Box box{};
    double x = 0, y = 0;
    const char* anchor = "start";
    if (!placer.Place(label, box, x, y, anchor)) continue;
    svg += TextElement("planet-label", x, y, label.Text,
                       " font-size=\"" + FormatNumber(label.Size) + "\" fill=\"" + label.Colour + "\"" +
                           (label.Bold ? " font-weight=\"bold\"" : "") + " stroke=\"#0b1020\" stroke-width=\"3\"" +
                           " stroke-opacity=\"0.7\" paint-order=\"stroke\"");
  }
  svg += kLayerEnd;
}

}  // namespace zenomap
