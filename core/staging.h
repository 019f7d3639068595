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

// Takes the run's lock: an exclusive flock on the game directory itself, so
// that two runs never work in one directory and no reader (GameReadLock)
// reads a game while it is replaced. Stops with "another zenomap run, or a
// zenoview or zenotune reading the game, is using the game directory '%s'"
// while another holds it, and with "unable to open the game directory '%s':
// %s" when it cannot be opened. A file system without locks gets a warning
// and the run goes on.
void LockGameDirectory();
// Lets the lock go (the end of the process does so as well).
void UnlockGameDirectory();

// REQUIRES: the lock. Judges what an earlier run left in the staging
// directory and stops the run when it is not this user's own private
// leftover (RefuseStagingDirectory in core/staging_state.h); restores the
// game files an earlier run was stopped while replacing, removes whatever
// an earlier run left staged, and from then on sends every write into the
// game directory to a staging directory that this run makes itself (until
// CommitStaging or EndStaging).
void BeginStaging();
bool StagingActive();
// True once CommitStaging has put the new game in place.
bool StagingCommitted();

// The staged copy of a game file opened in the mode. Update and Append
// start from a copy of the game's file (Update: null with ENOENT when the
// game has none); a symbolic link there counts as no file, so that what it
// points to never enters the game. Null with errno set when it cannot be
// opened.
// REQUIRES: StagingActive; one of the names of core/game_files.h.
FILE* OpenStagedForWrite(const char* name, WriteMode mode);
// The staged copy of a file this run wrote, for reading; null when the run
// has not written the name.
FILE* OpenStagedForRead(const char* name);

// Whether CommitStaging waits for the disk.
enum class Durability {
  // Every new file and the second names of the old ones reach the disk
  // before the first rename, the renames before the marker, the marker
  // before CommitStaging returns: a power cut at any moment leaves the old
  // game or the new one. The files are flushed together, so that the waits
  // overlap: one wait for all of them, one for the renames, one for the
  // marker.
  Durable,
  // Nothing is flushed (zenomap --no-sync, for a scratch copy nobody
  // keeps): a run that is stopped or killed still leaves one game or the
  // other, but a power cut soon after may leave neither.
  Volatile,
};

// Moves every staged file into place and removes each of the removable
// names the run did not write (a file of the old game the new game does not
// have), then writes the marker .zenomap-staging/complete. Returns once the
// marker is written (and, Durable, on the disk): from then on the new game
// stands, whatever happens to the run. Holds the interrupting signals
// meanwhile; one that arrived before the marker puts the old files back
// before it ends the run. A failure puts the old files back and stops the
// run with a message naming the file (or the marker).
// REQUIRES: StagingActive.
void CommitStaging(const std::vector<std::string>& removable, Durability durability);

// Ends the staging: before a commit it removes what was staged, after one
// the staging directory with its marker (last). The stop hook of every
// fatal stop, and the last step of a run.
void EndStaging();
// Removes what was staged before a commit; safe inside a signal handler.
// After a commit it leaves the staging directory for the next run to clear.
void DiscardStagingFromSignal();

// For the programs that read a game directory (zenoview, zenotune): holds
// the shared lock on it, which no zenomap run shares, for as long as the
// object lives, so that a game is never read while a run replaces it.
class GameReadLock {
 public:
  GameReadLock() = default;
  GameReadLock(const GameReadLock&) = delete;
  GameReadLock& operator=(const GameReadLock&) = delete;
  ~GameReadLock();

  // Takes the lock. "" when the game can be read: the lock is held (or the
  // file system has no locks, or the directory cannot be opened, which the
  // reading itself then reports). Otherwise the reason, and no lock: "a
  // zenomap run is using the game directory '%s'; ..." while a run holds it,
  // or "a zenomap run was stopped while it replaced the game in '%s'; ..."
  // when the directory holds a replacement that was never finished (old and
  // new files mixed), which only the next zenomap run there puts right.
  std::string Take(const std::string& directory);

 private:
  int descriptor_ = -1;
};

}  // namespace zenomap
