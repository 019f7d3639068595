// Reading and writing a whole game at once: every per-game file in a fixed
// order. The generator writes its files one by one and uses neither.
//
// Left out: the host's binary configuration hconfig.hst, the tonnage file
// tons.hst, the wormhole list and the special hull functions.
#pragma once

#include <cstdint>

#include "core/status.h"
#include "hostfiles/auxdata.h"
#include "hostfiles/hostio.h"

namespace zenomap {

struct GameData;

// The count words of the three counted files and the bdata.hst trailer
// word, kept from a read for the write that follows.
struct CountWords {
  uint16_t Planets = 500;
  uint16_t Ships = 500;
  uint16_t Bases = 500;
  uint16_t BaseTrailer = 0;
};

// What the host keeps of a game besides the tables of its GameData: the
// auxiliary data, the turn state and the count words. Owned by whoever reads
// a whole game (tests, fuzz targets).
struct HostGame {
  explicit HostGame(AuxVersion version) : Aux(version) {}

  AuxState Aux;
  TurnState Turns;
  CountWords Words;
};

// The step that reads the host configuration into data.Host. The reader of
// zconfig.src lives above the data store (settings), so a program that
// reads whole games hands it in here, for example a function that calls
// ReadHostConfig; it prints what it has to say itself and returns false on
// a failure. Without one (null), the host configuration already in data is
// used as it is.
using HostConfigReader = bool (*)(GameData& data);

// Reads, stopping at the first failure: the host configuration (through the
// reader handed in), the turn state, pdata.hst, ship.hst and bdata.hst
// (keeping their count words and the bdata.hst trailer word in game.Words),
// the minefields and gen.hst; then, when no turn has been run yet, fresh
// auxiliary data, else auxdata.hst (which must be read); last the
// cloak-control data (its outcome does not count, its warning is kept). On a
// failure adds "Unable to read game data files" and fails. A file that is
// there but cannot be opened, the cloak-control file too, stops the reading
// with the open's message alone (the status is stopped).
Status ReadGameData(GameData& data, HostGame& game, HostConfigReader reader = nullptr);

// Writes, stopping at the first failure: pdata.hst, ship.hst and bdata.hst
// (with game.Words; before any read 500, 500, 500 and 0), the minefield
// files, auxdata.hst, gen.hst and the cloak-control data. On a failure adds
// "Unable to successfully write game data files" and fails, except after a
// file that cannot be opened: the open's message is all, and the status is
// stopped. Every file's messages go to out before the next file is opened,
// so the returned Status only says whether writing failed or stopped.
Status WriteGameData(const GameData& data, const HostGame& game, MessageSink& out);

// A new ship (CreateShip) whose auxiliary control words are reset for its
// owner (ResetShipAux); 0 when no id is free.
uint16_t CreateHostShip(GameData& data, HostGame& game, uint32_t owner);

// The base's build order is cancelled (its hull slot becomes 0) and the base
// leaves the build queue. REQUIRES: a base at the planet.
void CancelHostBuildOrder(GameData& data, HostGame& game, uint16_t planetId);

}  // namespace zenomap
