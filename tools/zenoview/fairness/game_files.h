// Presence checks for the files the viewer reads, so that a missing file can
// be told apart from one the store's reader could not read.
#pragma once

namespace zenomap {

// True when the file can be opened for reading under the name (or its upper
// case form) in the game directory, or with inRoot also in the root
// directory and then the installed data directory (gDataDirectory, when
// set), exactly as the store's readers look for it. A file found in the data
// directory is noted on the console, as the readers note it.
bool GameFileFound(const char* name, bool inRoot = false);

}  // namespace zenomap
