// Reading and writing a whole game at once: every per-game file in a fixed
// order. The generator writes its files one by one and uses neither.
#pragma once

// Reads, stopping at the first failure: the host configuration (zconfig.src),
// the turn state, pdata.hst, ship.hst and bdata.hst (keeping their count
// words and the bdata.hst trailer word for WriteGameData), the minefields and
// gen.hst; then auxdata.hst (or fresh auxiliary data before the first turn)
// and the cloak-control data (its outcome does not count). On a failure
// prints "Unable to read game data files" and returns false.
// REQUIRES: the data store is started (DataStoreInit).
bool ReadGameData();

// Writes, stopping at the first failure: pdata.hst, ship.hst, bdata.hst, the
// minefield files, auxdata.hst, gen.hst and the cloak-control data. On a
// failure prints "Unable to successfully write game data files" and returns
// false.
bool WriteGameData();
