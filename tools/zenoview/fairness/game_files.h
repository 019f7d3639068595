// Presence checks for the files the viewer reads, so that a missing file can
// be told apart from one the store's reader could not read.
#pragma once

namespace zenomap {

// True when the file can be opened for reading under the name (or its upper
// case form) in the game directory, or with inRoot also in the root
// directory, exactly as the store's readers look for it.
bool GameFileFound(const char* name, bool inRoot = false);

}  // namespace zenomap
