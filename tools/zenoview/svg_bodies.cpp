// The planets with their natives, homeworld marks and starbases, and the
// ships.
#include <map>
#include <utility>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_text.h"

namespace zenomap {

namespace {

// Writes the planets and ships of the map as SVG text, appended to the string the caller passes
// in. AppendPlanets and AppendShips each open a layer, add one group per body with its data-id and
// tooltip, and close the layer; positions come from the scene's projection. What a handout may
// show is settled through the scene's Faint and ShownOwner, both in the tooltips and in the
// shapes. Text order is drawing order, so whatever is appended later lies on top.
constexpr const char* kNativesColour = "#6fcf87";

std::string Minerals(const char* label, const std::array<uint32_t, 4>& amounts) {
  return std::string(label) + " N " + std::to_string(amounts[0]) + ", T " + std::to_string(amounts[1]) + ", D " +
         std::to_string(amounts[2]) + ", M " + std::to_string(amounts[3]);
}

// Race 0 stands for no natives; the other native fields are not read then.
std::string Natives(const PlanetMark& planet) {
  if (planet.NativeRace == 0) return "no natives";
  return "natives: " + std::to_string(planet.Natives) + " " + planet.NativeRaceName + " (government " +
         std::to_string(planet.NativeGovernment) + "), " + std::to_string(planet.NativeCash) + " megacredits per turn";
}

// Everything a game master asks about a planet, a line each.
std::string PlanetTooltip(const Scene& s, const PlanetMark& planet) {
  std::string text = "Planet " + std::to_string(planet.Id);
  if (!planet.Name.empty()) text += " " + planet.Name;
  // Id, name and place come before the Faint test and everything else after it. A new detail that
  // a handout must not give away belongs below the test.
  text += " at " + PointText(planet.X, planet.Y);
  // A handout tells a player nothing about planets that are not its own.
  if (s.Faint(planet.Owner)) return text;
  text += ", owner " + OwnerName(s.View, planet.Owner);
  if (planet.Homeworld) text += ", homeworld";
  if (planet.Starbase) text += ", starbase of " + OwnerName(s.View, planet.StarbaseOwner);
  // Of the minable amounts only T, D and M are written, indexes 1 to 3; index 0, the N of
  // Minerals, is left out.
  text += "\ntemperature " + std::to_string(planet.Temperature) + "\n" + Minerals("surface", planet.Surface) + "\n" +
          Minerals("core", planet.Core) + "\nminable per turn T " + std::to_string(planet.Minable[1]) + ", D " +
          std::to_string(planet.Minable[2]) + ", M " + std::to_string(planet.Minable[3]) + "\n" + Natives(planet);
  // The three are tested as one sum, so a planet with 0 clans and 50 supplies still gets the whole
  // line, zeros included.
  if (planet.Clans + planet.Megacredits + planet.Supplies > 0)
    text += "\ncolonists " + std::to_string(planet.Clans) + " clans, " + std::to_string(planet.Megacredits) +
            " megacredits, " + std::to_string(planet.Supplies) + " supplies";
  return text;
}

std::string Circle(const std::string& cssClass, double cx, double cy, double r, const std::string& style) {
  return "<circle" + Attribute("class", cssClass) + Attribute("cx", cx) + Attribute("cy", cy) + Attribute("r", r) +
         style + "/>\n";
}

void AppendPlanet(std::string& svg, const Scene& s, const PlanetMark& planet) {
  const double x = s.P.X(planet.X), y = s.P.Y(planet.Y);
  // Colour, size and homeworld ring follow the shown owner, not planet.Owner, so that the drawing
  // tells no more than the tooltip does.
  const uint32_t owner = s.ShownOwner(planet.Owner);
  // Only a handout dims planets; on the full map a planet without owner keeps full opacity and is
  // just grey and smaller.
  const bool faint = s.Handout() && owner == 0;
  const std::string colour = PlayerColour(owner);
  svg += "<g class=\"body\"" + Attribute("data-id", std::to_string(planet.Id)) + (faint ? " opacity=\"0.45\"" : "") +
         ">" + Tooltip(PlanetTooltip(s, planet));
  // The marks differ in size so that a planet with all of them still shows each: disc 4.5 or 2.6,
  // natives ring 5, starbase square 7 to each side, homeworld ring 10.
  if (planet.NativeRace != 0 && !s.Faint(planet.Owner))
    svg += Circle(
        "natives", x, y, 5,
        std::string(" fill=\"none\" stroke=\"") + kNativesColour + "\" stroke-width=\"0.9\" stroke-opacity=\"0.55\"");
  if (planet.Homeworld && owner != 0)
    svg += Circle("homeworld", x, y, 10, " fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2.5\"");
  // The base is judged and coloured by its own owner, which is a separate field from the planet's
  // owner.
  if (planet.Starbase && s.ShownOwner(planet.StarbaseOwner) != 0)
    svg += "<rect class=\"starbase\"" + Attribute("x", x - 7) + Attribute("y", y - 7) +
           " width=\"14\" height=\"14\" fill=\"none\" stroke=\"" + PlayerColour(planet.StarbaseOwner) +
           "\" stroke-width=\"1.6\"/>\n";
  svg += Circle(owner != 0 ? "planet owned" : "planet unowned", x, y, owner != 0 ? 4.5 : 2.6,
                std::string(" fill=\"") + colour + "\"");
  svg += "</g>\n";
}

std::string ShipTooltip(const UniverseView& view, const ShipMark& ship) {
  std::string text = "Ship " + std::to_string(ship.Id);
  if (!ship.Name.empty()) text += " " + ship.Name;
  if (!ship.HullName.empty()) text += " (" + ship.HullName + ")";
  text += " of " + OwnerName(view, ship.Owner) + " at " + PointText(ship.X, ship.Y);
  // A waypoint equal to the ship's own place means no course; AppendShip makes the same test for
  // the line.
  if (ship.WaypointX != ship.X || ship.WaypointY != ship.Y)
    text += ", heading for " + PointText(ship.WaypointX, ship.WaypointY);
  return text;
}

// A ship beside the planet it orbits, up and to the right of it: a
// triangle in its owner's colour with a dark edge.
void AppendShip(std::string& svg, const Scene& s, const ShipMark& ship) {
  // BlockBodies in svg_labels.cpp keeps names off the box around this same shifted point, so a
  // change of the offset or of the triangle's size has to be made there too.
  const double x = s.P.X(ship.X) + 11, y = s.P.Y(ship.Y) - 11;
  const std::string colour = PlayerColour(ship.Owner);
  svg += "<g class=\"ship\"" + Attribute("data-id", std::to_string(ship.Id)) + ">" + Tooltip(ShipTooltip(s.View, ship));
  // The course starts at the shifted triangle but ends at the waypoint's true place. It is written
  // before the triangle, which therefore covers its start.
  if (ship.WaypointX != ship.X || ship.WaypointY != ship.Y)
    svg += std::string("<line class=\"ship-course\"") + Attribute("x1", x) + Attribute("y1", y) +
           Attribute("x2", s.P.X(ship.WaypointX)) + Attribute("y2", s.P.Y(ship.WaypointY)) + " stroke=\"" + colour +
           "\" stroke-width=\"1\" stroke-opacity=\"0.7\" stroke-dasharray=\"3 2\"/>\n";
  svg += "<path d=\"M" + FormatNumber(x) + "," + FormatNumber(y - 6) + " L" + FormatNumber(x + 5) + "," +
         FormatNumber(y + 4.5) + " L" + FormatNumber(x - 5) + "," + FormatNumber(y + 4.5) + " Z\" fill=\"" + colour +
         "\" stroke=\"#0b1020\" stroke-width=\"0.8\"/></g>\n";
}

}  // namespace

void AppendPlanets(std::string& svg, const Scene& s) {
  svg += LayerStart("planets");
  for (const PlanetMark& planet : s.View.Planets) AppendPlanet(svg, s, planet);
  svg += kLayerEnd;
}

void AppendShips(std::string& svg, const Scene& s) {
  // Keyed by map coordinates, so only ships at exactly the same point are counted together.
  std::map<std::pair<int, int>, int> stacks;
  bool any = false;
  // Looks for one ship to show before the layer is opened, so that no empty layer is written.
  for (const ShipMark& ship : s.View.Ships) any = any || !s.Faint(ship.Owner);
  if (!any) return;
  svg += LayerStart("ships");
  for (const ShipMark& ship : s.View.Ships) {
    if (s.Faint(ship.Owner)) continue;
    AppendShip(svg, s, ship);
    ++stacks[{ship.X, ship.Y}];
  }
  // Ships at one place are drawn over each other; a number tells how many.
  for (const auto& [place, count] : stacks) {
    if (count < 2) continue;
    // The triangle is centred 11 to the right and reaches 5 further, to 16, so the number at 18
    // stands just beside it.
    svg += TextElement("ship-count", s.P.X(place.first) + 18, s.P.Y(place.second) - 13, std::to_string(count),
                       " font-size=\"10\" fill=\"#f0f2f8\"");
  }
  svg += kLayerEnd;
}

}  // namespace zenomap
