// The optional files of the picture, one loader each. A loader adds a note
// when its file is missing and returns false (after the reader's message)
// when the file is there but cannot be read.
#pragma once

#include "tools/zenoview/universe_view.h"

namespace zenomap {

struct GameData;

bool LoadPlayersFile(GameData& data, UniverseView& view);            // gen.hst: who takes part
bool LoadStarbases(GameData& data, UniverseView& view);              // bdata.hst
bool LoadShips(GameData& data, UniverseView& view, bool hullNames);  // ship.hst
bool LoadWormholes(UniverseView& view);                              // wormhole.txt
bool LoadIonStorms(UniverseView& view);                              // grey.hst
bool LoadHomeworlds(UniverseView& view);                             // refdata.hst

}  // namespace zenomap
