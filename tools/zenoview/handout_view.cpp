// What a race knows of the universe at its first turn.
#include "tools/zenoview/svg_render.h"

namespace zenomap {

namespace {

// A planet of someone else: its place, id and name, nothing more.
PlanetMark Stranger(const PlanetMark& planet) {
  // Starts from an empty mark and copies the permitted fields, rather than blanking the forbidden
  // ones: a field added to PlanetMark later stays hidden until it is listed here.
  PlanetMark known;
  known.Id = planet.Id;
  known.X = planet.X;
  known.Y = planet.Y;
  known.Name = planet.Name;
  return known;
}

}  // namespace

// Built by the same rule as Stranger: what is not copied stays at its default, the fairness table
// among it. player must be 1 to 11, as it indexes Races.
UniverseView RevealedAtStart(const UniverseView& view, int player) {
  UniverseView known;
  known.GameName = view.GameName;
  known.Map = view.Map;
  known.PlanetsOutside = view.PlanetsOutside;
  known.Notes = view.Notes;
  known.SettingsKnown = view.SettingsKnown;
  known.HomeworldsRadius = view.HomeworldsRadius;
  known.NearSearchRadius = view.NearSearchRadius;
  known.FarSearchRadius = view.FarSearchRadius;
  known.HomeworldsKnown = view.HomeworldsKnown;
  known.SettingsProblem = view.SettingsProblem;
  known.RevealedTo = player;
  const uint32_t own = static_cast<uint32_t>(player);
  for (const PlanetMark& planet : view.Planets) {
    PlanetMark shown = planet.Owner == own ? planet : Stranger(planet);
    // A planet of the race may carry another race's starbase; the planet stays in full but the
    // base is not shown.
    if (shown.Starbase && shown.StarbaseOwner != own) shown.Starbase = false;
    known.Planets.push_back(shown);
  }
  for (const ShipMark& ship : view.Ships) {
    if (ship.Owner == own) known.Ships.push_back(ship);
  }
  for (int race = 1; race <= 11; ++race) known.Races[race].Adjective = "Player " + std::to_string(race);
  // Comes after the loop, which gives every race a placeholder name, the player's own included.
  known.Races[player] = view.Races[player];
  return known;
}

}  // namespace zenomap
