// The text form of each kind of game file, one dumper per file. Each reads
// its file through the store from gGameDirectory (and gRootDirectory for the
// global files), sets the summary line "# NAME: summary" and adds one record
// per non-empty record of the file, and returns false when the reader failed
// (it has printed why).
#pragma once

#include <string>
#include <vector>

#include "tools/zenoview/record_line.h"

namespace zenomap {

struct FileDump {
  std::string Summary;
  std::vector<RecordLine> Records;
};

bool DumpPlanets(FileDump& dump);      // pdata.hst
bool DumpShips(FileDump& dump);        // ship.hst
bool DumpStarbases(FileDump& dump);    // bdata.hst
bool DumpGameHeader(FileDump& dump);   // gen.hst, passwords left out
bool DumpStarMap(FileDump& dump);      // xyplan.dat
bool DumpStarMapCopy(FileDump& dump);  // xyplan.hst, the same layout
bool DumpMines(FileDump& dump);        // mines.hst
bool DumpExtMines(FileDump& dump);     // extmines.hst (read with mines.hst)
bool DumpIonStorms(FileDump& dump);    // grey.hst
bool DumpReference(FileDump& dump);    // refdata.hst
bool DumpMessages(FileDump& dump);     // messpnt.ext with mess.ext
bool DumpWormholes(FileDump& dump);    // wormhole.txt
bool DumpHullSpecs(FileDump& dump);    // hullspec.dat
bool DumpEngineSpecs(FileDump& dump);  // engspec.dat
bool DumpBeamSpecs(FileDump& dump);    // beamspec.dat
bool DumpTorpSpecs(FileDump& dump);    // torpspec.dat
bool DumpTrueHull(FileDump& dump);     // truehull.dat
bool DumpRaceNames(FileDump& dump);    // race.nm
bool DumpPlanetNames(FileDump& dump);  // planet.nm

}  // namespace zenomap
