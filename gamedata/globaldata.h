// The global game data: everything that stays the same for a whole game and
// that every universe attempt loads afresh.
#pragma once

#include <cstdio>
#include <string>

#include "core/status.h"

namespace zenomap {

struct GameData;

// Reads, in this order, stopping at the first that fails: beamspec.dat,
// torpspec.dat, race.nm, hullspec.dat, engspec.dat, truehull.dat, xyplan.dat
// and planet.nm, each from the game directory, else the root directory, else
// the installed data directory (gDataDirectory, when set). A missing file is
// named with every directory searched. On a failure adds "Unable to read
// global game data" and fails. A file that is there but cannot be opened
// stops the loading with the open's message alone, and the returned Status
// is stopped. Each file's messages go to out as soon as the file is read,
// so the returned Status only says whether reading failed or stopped.
Status LoadGlobalData(GameData& data, MessageSink& out);

// Opens a global data file for reading: the game directory first, then the
// root directory, then the installed data directory when there is one (each
// under the name, then under the name in upper case). The first file read
// from a data directory is noted in the status (an Info), once per
// directory and GameData (data.DataDirectoryNoted). Returns null when the
// file is found nowhere, and null with the status stopped when the first
// file found cannot be read (core/files.h: no later directory is tried);
// otherwise path receives the path of the directory it came from joined
// with the name, for messages.
FILE* OpenGlobalFile(GameData& data, const char* name, std::string& path, Status& status);

// Adds the status's messages to out, in order.
void PassMessages(const Status& status, MessageSink& out);

// Fails a status for a global data file that came up short: with the
// platform's reason when reading it failed ("Can't read file '%s': %s"),
// else the given message for a short file, or "Can't read file '%s'" when
// none. Call it right after the read that came up short.
void ReportShortGlobalFile(FILE* stream, const std::string& path, Status& status, const char* shortMessage = nullptr);

}  // namespace zenomap
