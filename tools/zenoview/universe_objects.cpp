// Loaders of the ships, starbases and players of the picture.
#include <string>

#include "gamedata/gameheader.h"
#include "gamedata/ships.h"
#include "gamedata/specs.h"
#include "gamedata/starbases.h"
#include "tools/zenoview/fairness/game_files.h"
#include "tools/zenoview/universe_loaders.h"

namespace zenomap {

namespace {

// Copies players, starbases and ships from the store into the view and counts bases and ships per
// race. A missing file leaves a note and is no failure. LoadStarbases writes onto entries of
// view.Planets, so the planets must be collected first, and LoadShips may use hull names if the
// caller has read the hull specs.
bool IsPlayer(uint32_t owner) { return owner >= 1 && owner <= 11; }

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

ShipMark MarkShip(uint16_t id, bool hullNames) {
  ShipMark ship;
  ship.Id = id;
  ship.Owner = GetShipOwner(id);
  ship.X = GetShipX(id);
  ship.Y = GetShipY(id);
  // The store keeps the waypoint as an offset: a ship at x = 1200 with an offset of -50 heads for
  // 1150.
  ship.WaypointX = ship.X + GetShipWaypointDX(id);
  ship.WaypointY = ship.Y + GetShipWaypointDY(id);
  ship.Name = Trimmed(GetShipName(id));
  const uint16_t hull = GetShipHull(id);
  // A hull number outside 1 to kHullCount leaves the name empty instead of reaching GetHullName.
  if (hullNames && hull >= 1 && hull <= kHullCount) ship.HullName = Trimmed(GetHullName(hull));
  return ship;
}

void MarkBaseOnPlanet(UniverseView& view, uint16_t planetId, uint32_t owner) {
  for (PlanetMark& planet : view.Planets) {
    // A base has the id of its planet. If that planet lies outside the map rectangle, nothing
    // matches and no mark is set.
    if (planet.Id != planetId) continue;
    planet.Starbase = true;
    planet.StarbaseOwner = owner;
  }
}

}  // namespace

bool LoadPlayersFile(UniverseView& view) {
  if (!GameFileFound("gen.hst")) {
    view.Notes.push_back("no gen.hst: who takes part is not known");
    return true;
  }
  if (!ReadGameHeader()) return false;
  for (uint16_t player = 1; player <= 11; ++player) view.Races[player].Active = GetPlayerActive(player) != 0;
  return true;
}

bool LoadStarbases(UniverseView& view) {
  if (!GameFileFound("bdata.hst")) {
    view.Notes.push_back("no bdata.hst: starbases not shown");
    return true;
  }
  uint16_t count = 0, trailer = 0;
  if (!ReadStarbases(&count, &trailer)) return false;
  for (uint16_t id = 1; id <= kStarbaseCount; ++id) {
    if (!HasStarbase(id)) continue;
    const uint32_t owner = GetStarbaseOwner(id);
    // The base counts for its owner even when its planet is not drawn; an owner outside 1 to 11
    // must not index Races.
    if (IsPlayer(owner)) ++view.Races[owner].Bases;
    MarkBaseOnPlanet(view, id, owner);
  }
  return true;
}

bool LoadShips(UniverseView& view, bool hullNames) {
  if (!GameFileFound("ship.hst")) {
    view.Notes.push_back("no ship.hst: ships not shown");
    return true;
  }
  uint16_t count = 0;
  if (!ReadShips(&count)) return false;
  for (uint16_t id = 1; id <= kShipCount; ++id) {
    if (!ShipExists(id)) continue;
    view.Ships.push_back(MarkShip(id, hullNames));
    if (IsPlayer(view.Ships.back().Owner)) ++view.Races[view.Ships.back().Owner].Ships;
  }
  return true;
}

}  // namespace zenomap
