// The text form of each kind of game file, one dumper per file. Each reads
// its file through the store from GameDirectory (and RootDirectory for the
// global files), appends "# NAME: summary" and one line per non-empty record,
// and returns false when the reader failed (it has printed why).
#pragma once

#include <string>
#include <vector>

using DumpLines = std::vector<std::string>;

bool DumpPlanets(DumpLines& lines);     // pdata.hst
bool DumpShips(DumpLines& lines);       // ship.hst
bool DumpStarbases(DumpLines& lines);   // bdata.hst
bool DumpGameHeader(DumpLines& lines);  // gen.hst, passwords left out
bool DumpStarMap(DumpLines& lines);     // xyplan.dat
bool DumpMines(DumpLines& lines);       // mines.hst
bool DumpExtMines(DumpLines& lines);    // extmines.hst (read with mines.hst)
bool DumpIonStorms(DumpLines& lines);   // grey.hst
bool DumpReference(DumpLines& lines);   // refdata.hst
bool DumpMessages(DumpLines& lines);    // messpnt.ext with mess.ext
bool DumpWormholes(DumpLines& lines);   // wormhole.txt
bool DumpHullSpecs(DumpLines& lines);   // hullspec.dat
bool DumpEngineSpecs(DumpLines& lines); // engspec.dat
bool DumpBeamSpecs(DumpLines& lines);   // beamspec.dat
bool DumpTorpSpecs(DumpLines& lines);   // torpspec.dat
bool DumpTrueHull(DumpLines& lines);    // truehull.dat
bool DumpRaceNames(DumpLines& lines);   // race.nm
bool DumpPlanetNames(DumpLines& lines); // planet.nm
