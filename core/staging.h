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

#include "core/status.h"
#include "core/write_streams.h"

namespace zenomap {

constexpr char kStagingDirectoryName[] = ".zenomap-staging";

// Takes the run's lock: an exclusive flock on the game directory itself, so
// that two runs never work in one directory and no reader (GameReadLock)
// reads a game while it is replaced. The status fails with "another zenomap
// run, or a zenoview or zenotune reading the game, is using the game
// directory '%s'" while another holds it, and with "unable to open the game
// directory '%s': %s" when it cannot be opened; the run then stops. A file
// system without locks gets a warning and the run goes on.
Status LockGameDirectory();
// Ends the staging (EndStaging, whose status it returns) and lets the lock
// go (the end of the process does so as well).
Status UnlockGameDirectory();

// REQUIRES: the lock. Judges what an earlier run left in the staging
// directory and fails when it is not this user's own private leftover
// (RefuseStagingDirectory in core/staging_state.h); restores the game files
// an earlier run was stopped while replacing, removes whatever an earlier
// run left staged (a warning says which), and from then on sends every
// write into the game directory to a staging directory that this run makes
// itself (until CommitStaging or EndStaging). A failed status (a leftover
// refused, or one that could not be restored or removed) leaves the staging
// off, and the run must stop. The interrupting signals are held while the
// leftover is undone; a caller that prints the warnings before a signal can
// end the run holds them around the call and the printing.
Status BeginStaging();
bool StagingActive();
// True once CommitStaging has put the new game in place.
bool StagingCommitted();

// The staged copy of a game file opened in the mode. Update and Append
// start from a copy of the game's file (Update: null with ENOENT when the
// game has none); a symbolic link there counts as no file, so that what it
// points to never enters the game. Null with errno set when it cannot be
// opened; null with the status failed when the staging directory is
// refused (RefuseStagingDirectory).
// REQUIRES: StagingActive; one of the names of core/game_files.h.
FILE* OpenStagedForWrite(const char* name, WriteMode mode, Status& status);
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
// (the status stays Ok) and ends the run as soon as the signals are let
// through. A failure puts the old files back first, then fails the status
// with a message naming the file (or the marker); the run must stop. So
// that a signal that came meanwhile cannot end the run before the failure
// is printed, the caller holds the signals around the call and the printing
// of its status (InterruptsHeld), as the commit itself does.
// REQUIRES: StagingActive.
Status CommitStaging(const std::vector<std::string>& removable, Durability durability);

// Ends the staging: before a commit it removes what was staged, after one
// the staging directory with its marker (last); a staging directory that
// cannot be removed after a commit gives a warning in the status ("unable to
// remove '%s': %s; the next run removes it"), and the run goes on. The last
// step of a run, and (through EndStagingAtStop) the stop hook of every
// fatal stop once the staging has begun.
Status EndStaging();
// EndStaging as the stop hook: its warning is printed there, right after
// the stop's own message, since no caller is left to print it.
void EndStagingAtStop();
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
