// The text form of each kind of game file, one dumper per file. Each reads
// its file through the store's readers into data from gGameDirectory (and
// gRootDirectory for the global files), sets the summary line "# NAME: summary" and adds one record
// per non-empty record of the file, and returns false when the reader failed
// (it has printed why).
#pragma once

#include <string>
#include <vector>

#include "tools/zenoview/record_line.h"

namespace zenomap {

struct GameData;

struct FileDump {
  std::string Summary;
  std::vector<RecordLine> Records;
};

bool DumpPlanets(GameData& data, FileDump& dump);      // pdata.hst
bool DumpShips(GameData& data, FileDump& dump);        // ship.hst
bool DumpStarbases(GameData& data, FileDump& dump);    // bdata.hst
bool DumpGameHeader(GameData& data, FileDump& dump);   // gen.hst, passwords left out
bool DumpStarMap(GameData& data, FileDump& dump);      // xyplan.dat
bool DumpStarMapCopy(GameData& data, FileDump& dump);  // xyplan.hst, the same layout
bool DumpMines(GameData& data, FileDump& dump);        // mines.hst
bool DumpExtMines(GameData& data, FileDump& dump);     // extmines.hst (read with mines.hst)
bool DumpIonStorms(GameData& data, FileDump& dump);    // grey.hst
bool DumpReference(GameData& data, FileDump& dump);    // refdata.hst
bool DumpMessages(GameData& data, FileDump& dump);     // messpnt.ext with mess.ext
bool DumpWormholes(GameData& data, FileDump& dump);    // wormhole.txt
bool DumpHullSpecs(GameData& data, FileDump& dump);    // hullspec.dat
bool DumpEngineSpecs(GameData& data, FileDump& dump);  // engspec.dat
bool DumpBeamSpecs(GameData& data, FileDump& dump);    // beamspec.dat
bool DumpTorpSpecs(GameData& data, FileDump& dump);    // torpspec.dat
bool DumpTrueHull(GameData& data, FileDump& dump);     // truehull.dat
bool DumpRaceNames(GameData& data, FileDump& dump);    // race.nm
bool DumpPlanetNames(GameData& data, FileDump& dump);  // planet.nm

}  // namespace zenomap
