// The layers that show fairness on the map: each race's territory, the line
// from each homeworld to its nearest rival, and the planets coloured by
// what they hold.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_text.h"
#include "tools/zenoview/territory_geometry.h"

namespace zenomap {

namespace {

// One race's homeworld and its place. The index of an entry in the list from Homeworlds is also
// the site number for ComputeTerritories, so homes[k], regions[k] and the values in EdgeSite must
// keep the same order.
struct Homeworld {
  int Race;
  MapPoint At;
};

// Runs through the races in ascending order and leaves out those with id 0 or an id no planet has.
// An index is therefore not the race less one: if race 1 has no homeworld, race 2 may stand at
// index 0.
std::vector<Homeworld> Homeworlds(const UniverseView& v) {
  std::vector<Homeworld> homes;
  for (int race = 1; race <= 11; ++race) {
    const uint16_t id = v.Races[race].Homeworld;
    for (const PlanetMark& planet : v.Planets) {
      if (id != 0 && planet.Id == id) homes.push_back({race, {double(planet.X), double(planet.Y)}});
    }
  }
  return homes;
}

// One step of a path's "d" attribute in picture units: 'M' starts a new outline at the point, 'L'
// draws a line to it.
std::string PathPoint(const Scene& s, const MapPoint& p, char command) {
  return std::string(1, command) + FormatNumber(s.P.X(p.X)) + "," + FormatNumber(s.P.Y(p.Y));
}

}  // namespace

TerritoryMap TerritoryMapOf(const MapFrame& m) {
  TerritoryMap map{double(m.X1), double(m.Y1), double(m.X2), double(m.Y2), m.Wraps, 0, 0};
  if (m.Wraps) {
    // The border strip counts towards the period, so a position and its copy lie farther apart
    // than the rectangle is wide: X1 = 1000, X2 = 3000 and a border of 20 give 2020. Without
    // wrapping both periods stay 0, which AppendRivals takes as "no copies".
    map.PeriodX = m.X2 - m.X1 + m.BorderWidth;
    map.PeriodY = m.Y2 - m.Y1 + m.BorderWidth;
  }
  return map;
}

bool TerritoriesShown(const Scene& s) { return s.Options.Territories && !s.Handout() && s.View.HomeworldsKnown; }

void AppendTerritories(std::string& svg, const Scene& s) {
  if (!TerritoriesShown(s)) return;
  const std::vector<Homeworld> homes = Homeworlds(s.View);
  std::vector<MapPoint> sites;
  for (const Homeworld& h : homes) sites.push_back({h.At.X, h.At.Y});
  const auto regions = ComputeTerritories(sites, TerritoryMapOf(s.View.Map));
  svg += LayerStart("territories");
  // Collected over all the races and written after the last fill, so that no territory's colour
  // covers a border.
  std::string borders;
  for (std::size_t k = 0; k < homes.size(); ++k) {
    std::string d;
    for (const RegionPiece& piece : regions[k]) {
      // Every piece becomes a closed outline of its own within the one path. On a map that wraps
      // around, a race can have several pieces, and they share one tooltip and one data-player.
      for (std::size_t c = 0; c < piece.Corners.size(); ++c) d += PathPoint(s, piece.Corners[c], c == 0 ? 'M' : 'L');
      d += "Z";
      // Each border is drawn once, from the region of the lower race.
      const std::size_t n = piece.Corners.size();
      for (std::size_t c = 0; c < n; ++c) {
        // EdgeSite[c] belongs to the edge that ends at corner c. For c = 0 that edge starts at the
        // last corner, hence (c + n - 1) % n below: with four corners, corner 3.
        const int other = piece.EdgeSite[c];
        // The rectangle mark is no index into homes and must be tested first. Equality is skipped
        // too, because a race's region can meet its own copy across the seam, and that is no
        // border between races. Between races 2 and 5 the line comes from race 2's region.
        if (other == RegionPiece::kRectangleEdge || homes[std::size_t(other)].Race <= homes[k].Race) continue;
        borders += PathPoint(s, piece.Corners[(c + n - 1) % n], 'M') + PathPoint(s, piece.Corners[c], 'L');
      }
    }
    const int race = homes[k].Race;
    svg += "<path class=\"territory\"" + Attribute("data-player", std::to_string(race)) + Attribute("d", d) +
           " fill=\"" + PlayerColour(race) + "\" fill-opacity=\"0.13\" stroke=\"none\">" +
           Tooltip("Territory of " + OwnerName(s.View, race) +
                   ": the points nearer its homeworld than any other homeworld") +
           "</path>\n";
  }
  // With a single homeworld no edge divides two races, and no border path is written.
  if (!borders.empty())
    svg += "<path class=\"territory-border\"" + Attribute("d", borders) +
           " fill=\"none\" stroke=\"#c8d0e8\" stroke-opacity=\"0.45\" stroke-width=\"1\""
           " vector-effect=\"non-scaling-stroke\"/>\n";
  svg += kLayerEnd;
}

// Depends on the fairness figures, not on HomeworldsKnown as the territories do, since the
// positions, the nearest race and the distance are all read from the fairness rows.
bool RivalsShown(const Scene& s) { return s.Options.Rivals && !s.Handout() && s.View.FairnessKnown; }

// From each homeworld towards its nearest other homeworld: on a map that
// wraps around, to the copy of it that is nearest, so that a line across
// the seam leaves the map and comes in again from the other side.
void AppendRivals(std::string& svg, const Scene& s) {
  if (!RivalsShown(s)) return;
  const UniverseView& v = s.View;
  const TerritoryMap map = TerritoryMapOf(v.Map);
  svg += LayerStart("rivals");
  for (const FairnessRow& row : v.Fairness.Rows) {
    const FairnessRow* rival = nullptr;
    for (const FairnessRow& other : v.Fairness.Rows) {
      if (other.Race == row.NearestRace) rival = &other;
    }
    // Without a row for the nearest race there is no place to draw to.
    if (rival == nullptr) continue;
    // std::remainder gives the shortest signed step, at most half a period either way. From 100 to
    // 1900 with period 2000 it is -200, so the line ends at -100, beyond the edge. A period of 0
    // must bypass it, as the remainder would be NaN.
    const auto nearest = [&](double from, double to, double period) {
      return period > 0 ? from + std::remainder(to - from, period) : to;
    };
    const double rx = nearest(row.X, rival->X, map.PeriodX), ry = nearest(row.Y, rival->Y, map.PeriodY);
    // Two races nearest to each other share one line, unless it crosses the
    // seam and each half is drawn from its own end.
    const bool mutual = rival->NearestRace == row.Race && rival->Race < row.Race;
    // For races 3 and 7, each nearest to the other, row 7 is skipped and row 3 draws the line. If
    // the nearest copy is not the rival's own position, both rows draw, each leaving the map at
    // its own side.
    if (mutual && rx == rival->X && ry == rival->Y) continue;
    const double x1 = s.P.X(row.X), y1 = s.P.Y(row.Y), x2 = s.P.X(rx), y2 = s.P.Y(ry);
    // The label shows the figure from the fairness table; it is not measured from the line drawn.
    const std::string distance = FormatFairnessValue(kNearestHomeworld, row.Values[kNearestHomeworld]);
    svg +=
        "<g class=\"rival\"" + Attribute("data-player", std::to_string(row.Race)) +
        Attribute("data-rival", std::to_string(rival->Race)) + ">" +
        Tooltip("Nearest rival of " + OwnerName(v, uint32_t(row.Race)) + ": " + OwnerName(v, uint32_t(rival->Race)) +
                ", " + distance + " light years") +
        "<line" + Attribute("x1", x1) + Attribute("y1", y1) + Attribute("x2", x2) + Attribute("y2", y2) + " stroke=\"" +
        PlayerColour(uint32_t(row.Race)) +
        "\" stroke-opacity=\"0.8\" stroke-width=\"0.9\" vector-effect=\"non-scaling-stroke\"/>" +
        TextElement("rival-distance", (x1 + 2 * x2) / 3, (y1 + 2 * y2) / 3 - 3, distance,
                    std::string(" font-size=\"10\" text-anchor=\"middle\" fill=\"") + PlayerColour(uint32_t(row.Race)) +
                        "\" stroke=\"#0b1020\" stroke-width=\"3\" stroke-opacity=\"0.7\" paint-order=\"stroke\"") +
        "</g>\n";
  }
  svg += kLayerEnd;
}

// These words serve both as input for ReadResourceWord and, in lower case, as the data- attribute
// names AppendResources writes, so changing one changes both.
const char* ResourceWord(Resource resource) {
  switch (resource) {
    case Resource::MineT: return "T";
    case Resource::MineD: return "D";
    case Resource::MineM: return "M";
    case Resource::NativeCash: return "cash";
    case Resource::Temperature: return "temperature";
    case Resource::None: break;
  }
  return "none";
}

const char* ResourceMeaning(Resource resource) {
  switch (resource) {
    case Resource::MineT: return "minable T per turn";
    case Resource::MineD: return "minable D per turn";
    case Resource::MineM: return "minable M per turn";
    case Resource::NativeCash: return "native megacredits per turn";
    case Resource::Temperature: return "temperature";
    case Resource::None: break;
  }
  return "nothing";
}

// The match is case-sensitive. "none" is refused because kResources does not contain it, and on
// failure the caller's value is left as it was.
bool ReadResourceWord(const std::string& word, Resource& resource) {
  for (Resource r : kResources) {
    if (word == ResourceWord(r)) {
      resource = r;
      return true;
    }
  }
  return false;
}

double ResourceValue(const PlanetMark& planet, Resource resource) {
  switch (resource) {
    case Resource::MineT: return planet.Minable[1];
    case Resource::MineD: return planet.Minable[2];
    case Resource::MineM: return planet.Minable[3];
    case Resource::NativeCash: return planet.NativeCash;
    case Resource::Temperature: return planet.Temperature;
    case Resource::None: break;
  }
  return 0;
}

// The largest amount is taken over all planets, even those a handout leaves out. With no planets
// or only zeros it is 0, which ResourceColour must accept.
double ResourceScale(const UniverseView& v, Resource resource) {
  if (resource == Resource::Temperature) return 100;
  double top = 0;
  for (const PlanetMark& planet : v.Planets) top = std::max(top, ResourceValue(planet, resource));
  return top;
}

std::string ResourceColour(double value, double top, Resource resource) {
  // A top of 0 would divide by zero, so everything then gets the low colour. The clamp keeps each
  // channel within two hex digits, which the 8-byte buffer below relies on.
  const double t = top > 0 ? std::clamp(value / top, 0.0, 1.0) : 0;
  // Cold to hot for the temperature, dark to bright for amounts.
  const int from[3] = {resource == Resource::Temperature ? 0x3a : 0x2a, resource == Resource::Temperature ? 0x8c : 0x3a,
                       resource == Resource::Temperature ? 0xff : 0x8a};
  const int to[3] = {0xff, resource == Resource::Temperature ? 0x50 : 0xd8,
                     resource == Resource::Temperature ? 0x3c : 0x40};
  char colour[8];
  // Each channel is blended on its own and cut to a whole number: temperature 50 of 100 gives t =
  // 0.5 and "#9c6e9d".
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", int(from[0] + t * (to[0] - from[0])),
                int(from[1] + t * (to[1] - from[1])), int(from[2] + t * (to[2] - from[2])));
  return colour;
}

// A disc under every planet, coloured by the resource chosen. The report
// carries every resource on each disc, so that its page can recolour them.
void AppendResources(std::string& svg, const Scene& s) {
  const Resource chosen = s.Options.Resources;
  // With no resource chosen, only the report of the whole universe gets the layer. It is then
  // written hidden, with MineM supplying the first colours.
  if (chosen == Resource::None && (!s.Options.Interactive || s.Handout())) return;
  const Resource drawn = chosen == Resource::None ? Resource::MineM : chosen;
  const double top = ResourceScale(s.View, drawn);
  svg += LayerStart("resources", chosen == Resource::None);
  for (const PlanetMark& planet : s.View.Planets) {
    // On a handout, planets the race does not own get no disc at all, so their values do not reach
    // the document either.
    if (s.Faint(planet.Owner)) continue;
    const double value = ResourceValue(planet, drawn);
    std::string data;
    if (s.Options.Interactive) {
      for (Resource r : kResources) {
        std::string name = std::string("data-") + ResourceWord(r);
        // "data-T" becomes "data-t". The cast to unsigned char is needed because std::tolower is
        // undefined for negative values other than EOF.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        data += Attribute(name.c_str(), FormatNumber(ResourceValue(planet, r)));
      }
    }
    // A planet with none of the resource keeps its disc but fully transparent, so the element and
    // its data remain in the picture. For the temperature 0 is a real reading and stays visible.
    svg += "<circle class=\"resource\"" + Attribute("data-id", std::to_string(planet.Id)) +
           Attribute("cx", s.P.X(planet.X)) + Attribute("cy", s.P.Y(planet.Y)) + " r=\"7\"" + data +
           Attribute("fill", ResourceColour(value, top, drawn)) +
           Attribute("fill-opacity", value > 0 || drawn == Resource::Temperature ? 0.9 : 0.0) + "/>\n";
  }
  svg += kLayerEnd;
}

}  // namespace zenomap
