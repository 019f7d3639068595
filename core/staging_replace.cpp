// Putting the staged files in place. Before the first rename every old file
// that is replaced or removed gets a second name (a hard link) in
// .zenomap-staging/previous, and every name the old game lacked an empty
// marker in .zenomap-staging/absent. Until the marker "complete" exists, a
// run that finds these puts the old files back; after it, it only clears
// them. So a run killed in the middle of the renames leaves the old game
// for the next run to restore, never a mix of both. A durable replacement
// also waits for the disk at the three points where the order matters:
// the new files and the second names before the first rename, the renames
// before the marker, the marker before the new game is said to stand.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "core/escape.h"
#include "core/fault_plan.h"
#include "core/files.h"
#include "core/interrupts.h"
#include "core/messages.h"
#include "core/staging.h"
#include "core/staging_state.h"

namespace zenomap {

using namespace staging_detail;

namespace {

struct Replacement {
  std::vector<std::string> Staged;   // new files, in the order they were written
  std::vector<std::string> Removed;  // old files the new game does not have
  std::string Failure;               // what failed first, as "unable to %s" shows it
  bool Durable = true;               // each step waits for the disk
};

std::string ShownGamePath(const std::string& name) {
  return EscapeControlBytes(JoinPath(gGameDirectory, name.c_str()));
}

std::string Quoted(const char* what, const std::string& path) { return std::string(what) + " '" + path + "'"; }

bool Exists(int directory, const char* name, struct stat* status = nullptr) {
  struct stat local;
  return fstatat(directory, name, status != nullptr ? status : &local, AT_SYMLINK_NOFOLLOW) == 0;
}

// The name .zenomap-staging in the game directory, when it is still the
// directory open as staging (someone who can write to the game directory
// may have moved it away and put another in its place).
int RemoveStagingName(int staging) {
  struct stat opened, named;
  if (fstat(staging, &opened) != 0) return errno;
  if (!Exists(State().GameDescriptor, kStagingDirectoryName, &named) || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino)
    return 0;
  return unlinkat(State().GameDescriptor, kStagingDirectoryName, AT_REMOVEDIR) == 0 ? 0 : errno;
}

// Waits until what the descriptor holds is on the disk; 0 or the error. A
// file system that cannot flush (EINVAL, ENOTSUP) has nothing to wait for.
int Flush(int descriptor) { return fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno; }

// Asks the system to start writing the file's bytes at once, so that the
// waits for all the staged files overlap. Only a hint: the flush that
// follows is what guarantees them.
void StartWriting(int descriptor) {
#ifdef SYNC_FILE_RANGE_WRITE
  sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
  (void)descriptor;
#endif
}

// The new files' bytes reach the disk before any name of the game changes:
// the writing of all of them starts first, then each is waited for, which
// by then is mostly done. 0, or the error with the file in failedPath.
int FlushStagedFiles(const Replacement& replacement, std::string& failedPath) {
  std::vector<int> descriptors;
  int error = 0;
  for (const std::string& name : replacement.Staged) {
    const int descriptor = openat(State().StagingDescriptor, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
      error = errno;
      failedPath = ShownGamePath(name);
      break;
    }
    StartWriting(descriptor);
    descriptors.push_back(descriptor);
  }
  for (std::size_t k = 0; k < descriptors.size(); ++k) {
    if (error == 0) {
      failedPath = ShownGamePath(replacement.Staged[k]);
      error = PlannedSyncError(replacement.Staged[k].c_str());
      if (error == 0) error = Flush(descriptors[k]);
    }
    close(descriptors[k]);
  }
  return error;
}

// previous/ and absent/, each made when the first name needs it: a
// replacement that keeps no old file, or marks no name, makes (and waits
// for, and removes) one directory less.
struct SetAside {
  int Previous = -1;
  int Absent = -1;

  SetAside() = default;
  SetAside(const SetAside&) = delete;
  SetAside& operator=(const SetAside&) = delete;
  ~SetAside() {
    for (int descriptor : {Previous, Absent})
      if (descriptor >= 0) close(descriptor);
  }
};

// The part (previous/ or absent/) of the staging directory, made on first
// use: its descriptor, or -1 with errno set.
int OpenPart(int& descriptor, const char* part) {
  if (descriptor >= 0) return descriptor;
  if (mkdirat(State().StagingDescriptor, part, 0700) != 0) return -1;
  descriptor = openat(State().StagingDescriptor, part, kOpenDirectory);
  return descriptor;
}

// The second names of the old files and the markers of the absent ones,
// and the directories that hold them, reach the disk; 0 or the error.
int FlushSetAside(Replacement& replacement, const SetAside& parts) {
  replacement.Failure = Quoted("set aside the old game files in", ShownStagingPath());
  for (int part : {parts.Previous, parts.Absent})
    if (part >= 0)
      if (const int error = Flush(part)) return error;
  return Flush(State().StagingDescriptor);
}

// The new file takes over the permission bits of the regular file it
// replaces (never set-user-ID and the like), set through the descriptor of
// the staged file this run wrote, never through a name. Best effort, as the
// bits are no part of the game.
void TakeOverMode(const char* name, mode_t mode) {
  const int descriptor = openat(State().StagingDescriptor, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return;
  struct stat status;
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) fchmod(descriptor, mode & 0777);
  close(descriptor);
}

// Marks a name the old game does not have; 0 or the error, with the marker
// named in the failure.
int MarkAbsent(const std::string& name, SetAside& parts, std::string& failure) {
  const int absent = OpenPart(parts.Absent, kAbsentDirectory);
  if (absent < 0) {
    failure = Quoted("set aside the old game files in", ShownStagingPath());
    return errno;
  }
  const int marker = openat(absent, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (marker < 0) {
    failure = Quoted("write the marker", ShownStagingPath(std::string(kAbsentDirectory) + "/" + name));
    return errno;
  }
  close(marker);
  return 0;
}

// Gives the old file a second name in previous/ (a hard link; where the
// file system has none, the file moves there), or marks the name absent.
int KeepOldFile(const std::string& name, bool keepMode, SetAside& parts, std::string& failure) {
  const int game = State().GameDescriptor;
  failure = Quoted("set aside the old", ShownGamePath(name));
  if (const int error = TakeFaultStep(FaultStep::Commit, name.c_str())) return error;
  struct stat status;
  if (!Exists(game, name.c_str(), &status)) return errno != ENOENT ? errno : MarkAbsent(name, parts, failure);
  if (S_ISDIR(status.st_mode)) return EISDIR;
  if (keepMode && S_ISREG(status.st_mode)) TakeOverMode(name.c_str(), status.st_mode);
  const int previous = OpenPart(parts.Previous, kPreviousDirectory);
  if (previous < 0) {
    failure = Quoted("set aside the old game files in", ShownStagingPath());
    return errno;
  }
  if (linkat(game, name.c_str(), previous, name.c_str(), 0) == 0) return 0;
  if (errno != EPERM && errno != EMLINK && errno != ENOTSUP && errno != ENOSYS && errno != EXDEV) return errno;
  return renameat(game, name.c_str(), previous, name.c_str()) == 0 ? 0 : errno;
}

int KeepOldFiles(Replacement& replacement, SetAside& parts) {
  for (const std::string& name : replacement.Staged)
    if (const int error = KeepOldFile(name, true, parts, replacement.Failure)) return error;
  for (const std::string& name : replacement.Removed)
    if (const int error = KeepOldFile(name, false, parts, replacement.Failure)) return error;
  return 0;
}

int MoveIntoPlace(Replacement& replacement) {
  const int game = State().GameDescriptor;
  for (const std::string& name : replacement.Staged) {
    replacement.Failure = Quoted("replace", ShownGamePath(name));
    if (const int error = TakeFaultStep(FaultStep::Commit, name.c_str())) return error;
    if (renameat(State().StagingDescriptor, name.c_str(), game, name.c_str()) != 0) return errno;
  }
  for (const std::string& name : replacement.Removed) {
    replacement.Failure = Quoted("remove the old", ShownGamePath(name));
    if (const int error = TakeFaultStep(FaultStep::Commit, name.c_str())) return error;
    if (unlinkat(game, name.c_str(), 0) != 0 && errno != ENOENT) return errno;
  }
  if (!replacement.Durable) return 0;
  replacement.Failure = Quoted("flush the renames in the game directory", EscapeControlBytes(gGameDirectory));
  return Flush(game);
}

int MarkComplete(Replacement& replacement) {
  const int staging = State().StagingDescriptor;
  replacement.Failure = Quoted("write the marker", ShownStagingPath(kCompleteMarker));
  if (const int error = TakeFaultStep(FaultStep::Commit, kCompleteMarker)) return error;
  const int marker = openat(staging, kCompleteMarker, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (marker < 0) return errno;
  close(marker);
  return replacement.Durable ? Flush(staging) : 0;
}

// Puts the old game back after a failure of the replacement.
void PutBackOrStop() {
  if (PutOldFilesBack(State().StagingDescriptor) == 0) {
    ForgetStaging();
    return;
  }
  FatalError(
      "the old game files could not all be put back; the missing ones are in '%s', and the next run "
      "puts them back",
      ShownStagingPath(kPreviousDirectory).c_str());
}

[[noreturn]] void StopReplacing(const Replacement& replacement, int error) {
  PutBackOrStop();
  FatalError("unable to %s: %s", replacement.Failure.c_str(), std::strerror(error));
}

Replacement CollectReplacement(const std::vector<std::string>& removable) {
  StagingState& state = State();
  Replacement replacement;
  for (int i = 0; i < state.Count; ++i) replacement.Staged.push_back(state.Names[i]);
  struct stat status;
  for (const std::string& name : removable) {
    bool staged = false;
    for (const std::string& written : replacement.Staged) staged = staged || written == name;
    if (!staged && Exists(state.GameDescriptor, name.c_str(), &status) && !S_ISDIR(status.st_mode))
      replacement.Removed.push_back(name);
  }
  return replacement;
}

// Durable: the new files, then the old files' second names and the
// directories that hold them, reach the disk before any name of the game
// changes.
void FlushBeforeRenames(Replacement& replacement, const SetAside& parts) {
  if (!replacement.Durable) return;
  std::string failedPath;
  if (const int error = FlushStagedFiles(replacement, failedPath)) {
    PutBackOrStop();
    FatalError("Can't write file '%s': %s", failedPath.c_str(), std::strerror(error));
  }
  if (const int error = FlushSetAside(replacement, parts)) StopReplacing(replacement, error);
}

void MarkCommitted() {
  State().Committed = 1;
  State().Active = false;
}

}  // namespace

namespace staging_detail {

std::vector<std::string> ListEntries(int directory) {
  std::vector<std::string> names;
  const int copy = dup(directory);
  DIR* listing = copy >= 0 ? fdopendir(copy) : nullptr;
  if (listing == nullptr) {
    if (copy >= 0) close(copy);
    return names;
  }
  rewinddir(listing);
  for (dirent* entry; (entry = readdir(listing)) != nullptr;) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(listing);
  return names;
}

int RemoveEntry(int directory, const std::string& name) {
  struct stat status;
  if (!Exists(directory, name.c_str(), &status)) return errno == ENOENT ? 0 : errno;
  if (!S_ISDIR(status.st_mode)) return unlinkat(directory, name.c_str(), 0) == 0 ? 0 : errno;
  const int below = openat(directory, name.c_str(), kOpenDirectory);
  if (below < 0) return errno;
  int error = 0;
  for (const std::string& entry : ListEntries(below))
    if (error == 0) error = RemoveEntry(below, entry);
  close(below);
  if (error == 0 && unlinkat(directory, name.c_str(), AT_REMOVEDIR) != 0) error = errno;
  return error;
}

int RemoveStagingDirectory(int staging) {
  int error = RemoveEntry(staging, kPreviousDirectory);
  if (error == 0) error = RemoveEntry(staging, kAbsentDirectory);
  for (const std::string& entry : ListEntries(staging))
    if (error == 0 && entry != kCompleteMarker) error = RemoveEntry(staging, entry);
  if (error == 0) error = RemoveEntry(staging, kCompleteMarker);
  if (error == 0) error = RemoveStagingName(staging);
  return error;
}

int PutOldFilesBack(int staging) {
  const int game = State().GameDescriptor;
  int error = 0;
  const int previous = openat(staging, kPreviousDirectory, kOpenDirectory);
  if (previous >= 0) {
    for (const std::string& name : ListEntries(previous))
      if (renameat(previous, name.c_str(), game, name.c_str()) != 0 && error == 0) error = errno;
    close(previous);
  }
  const int absent = openat(staging, kAbsentDirectory, kOpenDirectory);
  if (absent >= 0) {
    for (const std::string& name : ListEntries(absent))
      if (unlinkat(game, name.c_str(), 0) != 0 && errno != ENOENT && error == 0) error = errno;
    close(absent);
  }
  if (error == 0) error = RemoveStagingDirectory(staging);
  return error;
}

void RemoveCommittedStaging() {
  StagingState& state = State();
  if (state.StagingDescriptor < 0) return;
  int error = TakeFaultStep(FaultStep::Commit, kStagingDirectoryName);
  if (error == 0) error = RemoveStagingDirectory(state.StagingDescriptor);
  if (error != 0)
    PrintWarning("unable to remove '%s': %s; the next run removes it", ShownStagingPath().c_str(),
                 std::strerror(error));
  ForgetStaging();
}

}  // namespace staging_detail

void CommitStaging(const std::vector<std::string>& removable, Durability durability) {
  ZM_ASSERT(StagingActive());
  InterruptsHeld held;
  Replacement replacement = CollectReplacement(removable);
  replacement.Durable = durability == Durability::Durable;
  if (replacement.Staged.empty() && replacement.Removed.empty()) return MarkCommitted();
  if (!EnsureStagingDirectory()) {
    const int error = errno;
    EndStaging();
    FatalError("unable to create '%s': %s", ShownStagingPath().c_str(), std::strerror(error));
  }
  SetAside parts;
  if (const int error = KeepOldFiles(replacement, parts)) StopReplacing(replacement, error);
  FlushBeforeRenames(replacement, parts);
  if (const int error = MoveIntoPlace(replacement)) StopReplacing(replacement, error);
  // A Ctrl-C that came during the renames still means: keep the old game.
  if (InterruptPending()) return PutBackOrStop();
  if (const int error = MarkComplete(replacement)) StopReplacing(replacement, error);
  MarkCommitted();
}

}  // namespace zenomap
