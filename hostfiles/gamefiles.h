// Reading and writing a whole game at once: every per-game file in a fixed
// order. The generator writes its files one by one and uses neither.
//
// Left out: the host's binary configuration hconfig.hst, the tonnage file
// tons.hst, the wormhole list and the special hull functions.
#pragma once

namespace zenomap {

// The step that reads the host configuration. The reader of zconfig.src lives
// above the data store (settings), so a program that reads whole games hands
// it in here, for example a function that calls ReadHostConfig and returns
// true. Without one (null), the host configuration already in the store is
// used as it is.
using HostConfigReader = bool (*)();
void SetHostConfigReader(HostConfigReader reader);

// Reads, stopping at the first failure: the host configuration (through the
// reader handed in), the turn state, pdata.hst, ship.hst and bdata.hst
// (keeping their count words and the bdata.hst trailer word for
// WriteGameData), the minefields and gen.hst; then, when no turn has been run
// yet, fresh auxiliary data, else auxdata.hst (which must be read); last the
// cloak-control data (its outcome does not count). On a failure prints
// "Unable to read game data files" and returns false.
// REQUIRES: the data store is started (DataStoreInit).
bool ReadGameData();

// Writes, stopping at the first failure: pdata.hst, ship.hst and bdata.hst
// (with the words kept by ReadGameData; before any read 500, 500, 500 and 0),
// the minefield files, auxdata.hst, gen.hst and the cloak-control data. On a
// failure prints "Unable to successfully write game data files" and returns
// false.
bool WriteGameData();

}  // namespace zenomap
