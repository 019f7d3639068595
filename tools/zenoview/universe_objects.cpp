// Loaders of the ships, starbases and players of the picture.
#include <string>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "tools/zenoview/fairness/game_files.h"
#include "tools/zenoview/universe_loaders.h"

namespace zenomap {

namespace {

// Adds the taking part of the players, the starbases and the ships to the view. Each loader notes
// a missing file and goes on, and gives false only when its reader fails. LoadStarbases marks
// entries of view.Planets, so the planets must be there first. Races are numbered 1 to 11, and
// IsPlayer keeps other owner values from being used as an index into view.Races.
bool IsPlayer(uint32_t owner) { return owner >= 1 && owner <= 11; }

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

ShipMark MarkShip(const GameData& data, uint16_t id, bool hullNames) {
  const ShipRecord& record = data.Ships.At(id);
  ShipMark ship;
  ship.Id = id;
  ship.Owner = record.Owner;
  ship.X = record.X;
  ship.Y = record.Y;
  // The record holds the waypoint as an offset from the ship: x = 1200 with an offset of -30 gives
  // 1170.
  ship.WaypointX = ship.X + record.WaypointDX;
  ship.WaypointY = ship.Y + record.WaypointDY;
  char name[kShipNameSize];
  ship.Name = Trimmed(ShipNameOf(record, name));
  const uint16_t hull = record.Hull;
  char hullName[kHullNameLength + 1];
  // The hull names are only filled when hullspec.dat was read, and a hull number out of range has
  // no entry; either way HullName stays empty.
  if (hullNames && hull >= 1 && hull <= kHullCount)
    ship.HullName = Trimmed(CopyTextField(data.Hulls.At(hull).Name, hullName));
  return ship;
}

// A planet outside the map rectangle has no mark, so nothing happens for it; its base is still
// counted for the race.
void MarkBaseOnPlanet(UniverseView& view, uint16_t planetId, uint32_t owner) {
  for (PlanetMark& planet : view.Planets) {
    if (planet.Id != planetId) continue;
    planet.Starbase = true;
    planet.StarbaseOwner = owner;
  }
}

}  // namespace

bool LoadPlayersFile(GameData& data, UniverseView& view) {
  if (!GameFileFound("gen.hst")) {
    view.Notes.push_back("no gen.hst: who takes part is not known");
    return true;
  }
  if (!PrintedOk(ReadGameHeader(data.Header))) return false;
  const GameHeaderRecord& header = data.Header.Record();
  // The header counts players from 0, the view from 1.
  for (uint16_t player = 1; player <= 11; ++player) view.Races[player].Active = header.PlayerActive[player - 1] != 0;
  return true;
}

bool LoadStarbases(GameData& data, UniverseView& view) {
  if (!GameFileFound("bdata.hst")) {
    view.Notes.push_back("no bdata.hst: starbases not shown");
    return true;
  }
  uint16_t count = 0, trailer = 0;
  if (!PrintedOk(ReadStarbases(data.Starbases, count, trailer))) return false;
  for (uint16_t id = 1; id <= kStarbaseCount; ++id) {
    if (!data.Starbases.Has(id)) continue;
    const uint32_t owner = data.Starbases.At(id).Owner;
    if (IsPlayer(owner)) ++view.Races[owner].Bases;
    // A starbase has the id of its planet, so the one number serves for both.
    MarkBaseOnPlanet(view, id, owner);
  }
  return true;
}

bool LoadShips(GameData& data, UniverseView& view, bool hullNames) {
  if (!GameFileFound("ship.hst")) {
    view.Notes.push_back("no ship.hst: ships not shown");
    return true;
  }
  uint16_t count = 0;
  if (!PrintedOk(ReadShips(data.Ships, count))) return false;
  for (uint16_t id = 1; id <= kShipCount; ++id) {
    if (!data.Ships.Has(id)) continue;
    view.Ships.push_back(MarkShip(data, id, hullNames));
    if (IsPlayer(view.Ships.back().Owner)) ++view.Races[view.Ships.back().Owner].Ships;
  }
  return true;
}

}  // namespace zenomap
