// Files a run keeps in memory instead of the game directory: the map files
// of the test mode, written and read back at every attempt and never part
// of a game, need no disk. A kept file is read back by its name, byte for
// byte as it was written. The files live until DiscardKeptFiles.
#pragma once

#include <cstdio>

namespace zenomap {

// A stream that writes the kept file of the name from its first byte on,
// as a file opened with "w" would (the bytes kept before are dropped). Close
// it with CloseWrittenFile. REQUIRES: no stream of the name open. Never
// returns null: stops with "unable to open '%s' for writing: %s" when no
// stream can be made.
FILE* OpenKeptFileForWrite(const char* name);

// A stream that reads the bytes kept under the name, null when nothing was
// kept under it. REQUIRES: no writing stream of the name open.
FILE* OpenKeptFileForRead(const char* name);

// Drops every kept file. REQUIRES: no stream of a kept file open.
void DiscardKeptFiles();

}  // namespace zenomap
