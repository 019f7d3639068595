// All or nothing: while a run holds its game directory, every file it writes
// there goes to the staging directory .zenomap-staging inside it, and the
// staged files replace the game's files (by rename, so a symbolic link is
// replaced, never written through) only when the whole game is written. A
// run that stops before leaves every game file as it was. docs/staging.md
// describes the layout for people who look into a game directory.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/write_streams.h"

namespace zenomap {

constexpr char kStagingDirectoryName[] = ".zenomap-staging";

// Takes the run's lock: flock on the game directory itself, so that two
// runs never work in one directory. Stops with "another zenomap run is
// using the game directory '%s'" while another run holds it, and with
// "unable to open the game directory '%s': %s" when it cannot be opened.
// A file system without locks gets a warning and the run goes on.
void LockGameDirectory();
// Lets the lock go (the end of the process does so as well).
void UnlockGameDirectory();

// REQUIRES: the lock. Restores the game files an earlier run was stopped
// while replacing, removes whatever an earlier run left staged, and from
// then on sends every write into the game directory to the staging
// directory (until CommitStaging or DiscardStaging).
void BeginStaging();
bool StagingActive();
// True once CommitStaging has put the new game in place.
bool StagingCommitted();

// The staged copy of a game file opened in the mode. Update and Append
// start from a copy of the game's file (Update: null with ENOENT when the
// game has none). Null with errno set when it cannot be opened.
// REQUIRES: StagingActive; a plain file name of at most 63 characters.
FILE* OpenStagedForWrite(const char* name, WriteMode mode);
// The staged copy of a file this run wrote, for reading; null when the run
// has not written the name.
FILE* OpenStagedForRead(const char* name);

// Moves every staged file into place and removes each of the removable
// names the run did not write (a file of the old game the new game does not
// have). Holds the interrupting signals meanwhile; one that arrived puts the
// old files back before it ends the run. A failure puts the old files back
// and stops the run with a message naming the file.
// REQUIRES: StagingActive.
void CommitStaging(const std::vector<std::string>& removable);

// Removes what was staged and ends the staging; nothing to do after a
// commit. The stop hook of every fatal stop.
void DiscardStaging();
// The same, safe inside a signal handler.
void DiscardStagingFromSignal();

}  // namespace zenomap
