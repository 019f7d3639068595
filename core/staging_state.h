// The staging state shared by core/staging.cpp (lock, staged files, discard)
// and core/staging_replace.cpp (putting the staged files in place, and
// undoing an interrupted replacement).
#pragma once

#include <csignal>
#include <cstddef>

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

// The fields a signal handler reads are plain arrays and sig_atomic_t, set
// before the file system changes they describe.
struct StagingState {
  int GameDescriptor = -1;     // the game directory, locked
  int StagingDescriptor = -1;  // the staging directory once it exists
  bool Active = false;
  volatile sig_atomic_t DirectoryMade = 0;
  volatile sig_atomic_t Committed = 0;
  volatile sig_atomic_t Count = 0;
  char Names[kMaxStaged][kMaxNameLength + 1] = {};
};

StagingState& State();

// Creates (once) and opens the staging directory; false with errno set.
bool EnsureStagingDirectory();
// Closes the staging directory's descriptor and forgets the staged names.
void ForgetStaging();

// What an earlier run left: an interrupted replacement is undone, anything
// else removed. Stops the run when that fails.
void RecoverStaleStaging();

}  // namespace staging_detail

}  // namespace zenomap
