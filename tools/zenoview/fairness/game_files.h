// Presence checks for the files the viewer reads, so that a missing file can
// be told apart from one the store's reader could not read.
#pragma once

namespace zenomap {

struct GameData;

// True when the file is there under the name (or its upper case form) in
// the game directory, as the store's readers of the game's own files look
// for it: readable, or refused (a directory, no permission), which the
// reader then reports.
bool GameFileFound(const char* name);

// True when a global data file is there as the store's readers look for it
// (OpenGlobalFile): the game directory, the root directory and then the
// installed data directory (gDataDirectory, when set); readable, or
// refused, which the reader then reports. A file found in the data
// directory is noted on the console, once for data, as the readers note it.
bool GlobalFileFound(GameData& data, const char* name);

}  // namespace zenomap
