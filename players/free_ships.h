// Free ships: ready-made ships for every playing race at its homeworld and,
// with FreeShipsOnBases, at each further base, equipped from the FreeShips*
// defaults and the ship templates, at random ship ids.
#pragma once

#include <cstdint>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "players/home_planets.h"
#include "settings/generator_settings.h"
#include "settings/templates.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// Free ship ids are drawn from 1..FreeShipIdLimit(host, shipLimit): the
// smaller of the ship count word of ship.hst (shipLimit) and the host's
// NumShips, so that every id holds a placeholder.
int32_t FreeShipIdLimit(const HostConfig& host, int32_t shipLimit);

// The ships go into data.Ships, equipped from data's component tables.
// REQUIRES: an empty ship table, the component tables loaded, the
// homeworlds, the bases and the star map of the current universe. The
// designs come from the FreeShips* settings and the templates; ids from
// 1..FreeShipIdLimit(data.Host, shipLimit).
// For each playing race, FreeShipsNumber ships per row (row 0 at the
// homeworld, row j at players.Bases[p][j], or at the homeworld when that place
// is empty; a race without homeworld at one drawn position). The status
// fails, naming the hull list, when a race that gets ships needs a hull list
// without any hull, and naming the file, hull and race when a ship would get
// a hull id of truehull.dat outside the hull table or more beams, launchers
// or fighter bays from hullspec.dat than a ship record holds; the ship table
// is then half made, and the run must stop. Warns on out "Cannot create
// ship ! No ship slots free." when no free id is drawn and skips that ship.
Status CreateFreeShips(const UniverseUnderConstruction& universe, GameData& data, const PlayerPlanets& players,
                       Random& random, const GeneratorSettings& settings, const Templates& templates, int32_t shipLimit,
                       MessageSink& out);

}  // namespace zenomap
