// The text form of the game's binary files: one line per non-empty record,
// "kind id: Field=value Field=value ...", so that a game master can read or
// diff a universe. Texts are quoted, with bytes outside printable ASCII, the
// quote and the backslash written as \xNN; names lose their padding spaces.
// Passwords are never shown.
#pragma once

#include <string>
#include <vector>

#include "tools/zenoview/dumpers.h"

namespace zenomap {

// Reads the file at path into its records, chosen by its name (letter case
// ignored): pdata.hst, ship.hst, bdata.hst, gen.hst, xyplan.dat, xyplan.hst,
// mines.hst, extmines.hst, grey.hst, refdata.hst, messpnt.ext or mess.ext
// (both read together), wormhole.txt, hullspec.dat, engspec.dat,
// beamspec.dat, torpspec.dat, truehull.dat, race.nm and planet.nm. The
// summary is "# NAME: summary". False after a message naming the file when
// the name is unknown or the file is missing or cannot be read; the dump may
// then hold a part and must not be shown.
// The file is read into data, whose host options have their defaults
// (SetAllDefaults). Sets gGameDirectory and gRootDirectory to the file's
// directory.
bool DumpGameFile(GameData& data, const std::string& path, FileDump& dump);
// The same as lines: the summary, then one line per record.
bool DumpGameFile(GameData& data, const std::string& path, std::vector<std::string>& lines);

// The known name of the file at path in lower case ("pdata.hst"); empty for
// a name DumpGameFile does not know.
std::string KnownDumpName(const std::string& path);

// The file names DumpGameFile knows, separated by ", ".
std::string KnownDumpNames();

}  // namespace zenomap
