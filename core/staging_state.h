// The staging state shared by core/staging.cpp (lock, staged files, end),
// core/staging_replace.cpp (putting the staged files in place) and
// core/staging_recovery.cpp (what an earlier run left, judged and undone).
#pragma once

#include <fcntl.h>

#include <csignal>
#include <cstddef>
#include <string>
#include <vector>

#include "core/status.h"

namespace zenomap {

namespace staging_detail {

constexpr int kMaxStaged = 32;
constexpr std::size_t kMaxNameLength = 63;

// Inside the staging directory while the staged files replace the game's:
// links to (or the moved) old files, and empty markers for names the old
// game did not have. The marker file says the replacement is complete.
constexpr char kPreviousDirectory[] = "previous";
constexpr char kAbsentDirectory[] = "absent";
constexpr char kCompleteMarker[] = "complete";

constexpr int kOpenDirectory = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The fields a signal handler reads are plain arrays and sig_atomic_t, set
// before the file system changes they describe.
struct StagingState {
  int GameDescriptor = -1;     // the game directory, locked
  int StagingDescriptor = -1;  // the staging directory once this run made it
  bool Active = false;
  volatile sig_atomic_t DirectoryMade = 0;
  volatile sig_atomic_t Committed = 0;
  volatile sig_atomic_t Count = 0;
  char Names[kMaxStaged][kMaxNameLength + 1] = {};
};

StagingState& State();

// The staging directory's path (or that of an entry in it) for messages,
// control bytes escaped.
std::string ShownStagingPath(const std::string& entry = "");

// Fails the status, so that the run stops before it touches a file of a
// staging directory that this run cannot trust: "'%s' was not left by a
// zenomap run of this user (%s); remove it and run again".
void RefuseStagingDirectory(const std::string& reason, Status& status);

// Makes (once) and opens the staging directory, which must be new: one that
// is there already, or that is not this user's own private directory once
// made, is refused (RefuseStagingDirectory), and the result is false. False
// with errno set and the status Ok when it cannot be made.
bool EnsureStagingDirectory(Status& status);
// Closes the staging directory's descriptor and forgets the staged names.
void ForgetStaging();

// The names in a directory, without "." and "..".
std::vector<std::string> ListEntries(int directory);
// Removes the entry, a directory with everything below it; 0 or the error.
int RemoveEntry(int directory, const std::string& name);
// Removes the staging directory: the old files' second names first, the
// marker last, so that a run stopped half way never takes a finished
// replacement for an interrupted one. 0 or the error.
int RemoveStagingDirectory(int staging);
// Puts every old file back under its name and removes the new files that
// had no old one, then the staging directory. Leaves the staging directory
// in place when that fails, since it then holds the only copy of an old
// file. 0 or the error.
int PutOldFilesBack(int staging);

// After a commit: removes the staging directory, its marker last (a kill
// meanwhile leaves the new game, which the marker says stands). A failure
// is a warning in the status: the next run removes the directory.
Status RemoveCommittedStaging();

// What an earlier run left: judged first (RefuseStagingDirectory when it
// is not this user's own leftover), then an interrupted replacement is
// undone and anything else removed, with a warning that says which. The
// status fails when the leftover is refused or that fails.
Status RecoverStaleStaging();

}  // namespace staging_detail

}  // namespace zenomap
