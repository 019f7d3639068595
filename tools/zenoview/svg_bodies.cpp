// The planets with their natives and homeworld marks, the starbases and the
// ships.
#include <map>
#include <utility>

#include "tools/zenoview/svg_parts.h"
#include "tools/zenoview/svg_render.h"
#include "tools/zenoview/svg_text.h"

namespace {

std::string PlanetTooltip(const UniverseView& view, const PlanetMark& planet) {
  std::string text = "Planet " + std::to_string(planet.Id);
  if (!planet.Name.empty()) text += " " + planet.Name;
  text += " at (" + std::to_string(planet.X) + ", " + std::to_string(planet.Y) + "), owner " +
          OwnerName(view, planet.Owner);
  if (planet.Homeworld) text += ", homeworld";
  if (planet.NativeRace != 0) text += ", " + std::to_string(planet.Natives) + " " + planet.NativeRaceName + " natives";
  if (planet.Starbase) text += ", starbase";
  return text;
}

std::string Circle(const char* cssClass, double cx, double cy, double r, const std::string& style,
                   const std::string& tooltip = "") {
  return std::string("<circle") + Attribute("class", cssClass) + Attribute("cx", cx) + Attribute("cy", cy) +
         Attribute("r", r) + style + (tooltip.empty() ? "/>\n" : ">" + Tooltip(tooltip) + "</circle>\n");
}

void AppendPlanet(std::string& svg, const UniverseView& view, const PlanetMark& planet, const Projection& p) {
  const double x = p.X(planet.X), y = p.Y(planet.Y);
  const std::string colour = PlayerColour(planet.Owner);
  if (planet.NativeRace != 0)
    svg += Circle("natives", x, y, 5, " fill=\"none\" stroke=\"#6fcf87\" stroke-width=\"1\" stroke-opacity=\"0.75\"");
  if (planet.Homeworld)
    svg += Circle("homeworld", x, y, 10, " fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2.5\"",
                  "Homeworld of " + OwnerName(view, planet.Owner));
  const bool owned = planet.Owner != 0;
  svg += Circle(owned ? "planet owned" : "planet unowned", x, y, owned ? 4.5 : 2.8,
                " fill=\"" + colour + "\"" + Attribute("data-id", std::to_string(planet.Id)),
                PlanetTooltip(view, planet));
  // A name near the right edge of the panel goes to the left of its planet.
  const bool leftward = x > kPanelLeft + kPanelSize - 110;
  if (planet.Homeworld && !planet.Name.empty())
    svg += TextElement("homeworld-label", leftward ? x - 14 : x + 14, y + 12, planet.Name,
                       " font-size=\"11\" fill=\"" + colour + "\"" + (leftward ? " text-anchor=\"end\"" : ""));
}

// Ships at one place are drawn as one stack; the first ones get the
// triangle in full, a number tells how many there are.
using Place = std::pair<int, int>;

std::string ShipTooltip(const UniverseView& view, const ShipMark& ship) {
  std::string text = "Ship " + std::to_string(ship.Id);
  if (!ship.Name.empty()) text += " " + ship.Name;
  if (!ship.HullName.empty()) text += " (" + ship.HullName + ")";
  text += " of " + OwnerName(view, ship.Owner) + " at (" + std::to_string(ship.X) + ", " + std::to_string(ship.Y) + ")";
  if (ship.WaypointX != ship.X || ship.WaypointY != ship.Y)
    text += ", heading for (" + std::to_string(ship.WaypointX) + ", " + std::to_string(ship.WaypointY) + ")";
  return text;
}

void AppendShip(std::string& svg, const UniverseView& view, const ShipMark& ship, const Projection& p) {
  // A ship beside the planet it orbits, up and to the right of it.
  const double x = p.X(ship.X) + 11, y = p.Y(ship.Y) - 11;
  const std::string colour = PlayerColour(ship.Owner);
  if (ship.WaypointX != ship.X || ship.WaypointY != ship.Y)
    svg += std::string("<line class=\"ship-course\"") + Attribute("x1", x) + Attribute("y1", y) +
           Attribute("x2", p.X(ship.WaypointX)) + Attribute("y2", p.Y(ship.WaypointY)) + " stroke=\"" + colour +
           "\" stroke-width=\"1\" stroke-opacity=\"0.7\"/>\n";
  svg += "<path class=\"ship\" d=\"M" + FormatNumber(x) + "," + FormatNumber(y - 6) + " L" + FormatNumber(x + 5) +
         "," + FormatNumber(y + 4.5) + " L" + FormatNumber(x - 5) + "," + FormatNumber(y + 4.5) + " Z\" fill=\"" +
         colour + "\" stroke=\"#0b1020\" stroke-width=\"0.8\"" + Attribute("data-id", std::to_string(ship.Id)) + ">" +
         Tooltip(ShipTooltip(view, ship)) + "</path>\n";
}

}  // namespace

void AppendPlanets(std::string& svg, const UniverseView& view, const Projection& p) {
  for (const PlanetMark& planet : view.Planets) AppendPlanet(svg, view, planet, p);
}

void AppendStarbases(std::string& svg, const UniverseView& view, const Projection& p) {
  for (const PlanetMark& planet : view.Planets) {
    if (!planet.Starbase) continue;
    const double x = p.X(planet.X), y = p.Y(planet.Y);
    svg += "<rect class=\"starbase\"" + Attribute("x", x - 7) + Attribute("y", y - 7) +
           " width=\"14\" height=\"14\" fill=\"none\" stroke=\"" + PlayerColour(planet.StarbaseOwner) +
           "\" stroke-width=\"1.8\"" + Attribute("data-id", std::to_string(planet.Id)) + ">" +
           Tooltip("Starbase of " + OwnerName(view, planet.StarbaseOwner) + " at planet " + std::to_string(planet.Id)) +
           "</rect>\n";
  }
}

void AppendShips(std::string& svg, const UniverseView& view, const Projection& p) {
  std::map<Place, int> stacks;
  for (const ShipMark& ship : view.Ships) {
    AppendShip(svg, view, ship, p);
    ++stacks[{ship.X, ship.Y}];
  }
  for (const auto& [place, count] : stacks) {
    if (count < 2) continue;
    svg += TextElement("ship-count", p.X(place.first) + 18, p.Y(place.second) - 13, std::to_string(count),
                       " font-size=\"10\" fill=\"#f0f2f8\"");
  }
}
