// Putting the staged files in place. Before the first rename every old file
// that is replaced or removed gets a second name (a hard link) in
// .zenomap-staging/previous, and every name the old game lacked an empty
// marker in .zenomap-staging/absent. Until the marker "complete" exists, a
// run that finds these puts the old files back; after it, it only clears
// them. So a run killed in the middle of the renames leaves the old game
// for the next run to restore, never a mix of both.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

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
  std::string FailedName;            // the name the first failure concerns
};

constexpr int kOpenDirectory = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::string StagingPath(const std::string& name = "") {
  std::string path = JoinPath(gGameDirectory, kStagingDirectoryName);
  return name.empty() ? path : path + "/" + name;
}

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

bool Exists(int directory, const char* name, struct stat* status = nullptr) {
  struct stat local;
  return fstatat(directory, name, status != nullptr ? status : &local, AT_SYMLINK_NOFOLLOW) == 0;
}

// Removes the entry, a directory with everything below it; 0 or the error.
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

// Removes the staging directory: the old files' second names first, the
// marker last, so that a run stopped half way never takes a finished
// replacement for an interrupted one.
int RemoveStagingDirectory(int staging) {
  int error = RemoveEntry(staging, kPreviousDirectory);
  if (error == 0) error = RemoveEntry(staging, kAbsentDirectory);
  for (const std::string& entry : ListEntries(staging))
    if (error == 0 && entry != kCompleteMarker) error = RemoveEntry(staging, entry);
  if (error == 0) error = RemoveEntry(staging, kCompleteMarker);
  if (error == 0 && unlinkat(State().GameDescriptor, kStagingDirectoryName, AT_REMOVEDIR) != 0) error = errno;
  return error;
}

// Puts every old file back under its name and removes the new files that
// had no old one. Leaves the staging directory in place when that fails,
// since it then holds the only copy of an old file.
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

int SyncEntry(int directory, const char* name, int flags) {
  const int descriptor = openat(directory, name, flags | O_CLOEXEC);
  if (descriptor < 0) return errno;
  const int error = fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
  close(descriptor);
  return error;
}

// The new files' bytes reach the disk before any name changes.
int SyncStagedFiles(Replacement& replacement) {
  for (const std::string& name : replacement.Staged) {
    replacement.FailedName = name;
    if (const int error = SyncEntry(State().StagingDescriptor, name.c_str(), O_RDONLY | O_NOFOLLOW)) return error;
  }
  return 0;
}

// Gives the old file a second name in previous/ (a hard link; where the
// file system has none, the file moves there), or marks the name absent.
int KeepOldFile(const std::string& name, bool keepMode, int previous, int absent) {
  const int game = State().GameDescriptor;
  if (const int error = TakeFaultStep(FaultStep::Commit, name.c_str())) return error;
  struct stat status;
  if (!Exists(game, name.c_str(), &status)) {
    if (errno != ENOENT) return errno;
    const int marker = openat(absent, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (marker < 0) return errno;
    close(marker);
    return 0;
  }
  if (S_ISDIR(status.st_mode)) return EISDIR;
  // The new file takes over the permissions of the one it replaces.
  if (keepMode && S_ISREG(status.st_mode)) fchmodat(State().StagingDescriptor, name.c_str(), status.st_mode & 07777, 0);
  if (linkat(game, name.c_str(), previous, name.c_str(), 0) == 0) return 0;
  if (errno != EPERM && errno != EMLINK && errno != ENOTSUP && errno != ENOSYS && errno != EXDEV) return errno;
  return renameat(game, name.c_str(), previous, name.c_str()) == 0 ? 0 : errno;
}

int KeepOldFiles(Replacement& replacement) {
  const int staging = State().StagingDescriptor;
  if (mkdirat(staging, kPreviousDirectory, 0700) != 0 || mkdirat(staging, kAbsentDirectory, 0700) != 0) return errno;
  const int previous = openat(staging, kPreviousDirectory, kOpenDirectory);
  const int absent = openat(staging, kAbsentDirectory, kOpenDirectory);
  int error = previous < 0 || absent < 0 ? errno : 0;
  for (const std::string& name : replacement.Staged) {
    if (error != 0) break;
    replacement.FailedName = name;
    error = KeepOldFile(name, true, previous, absent);
  }
  for (const std::string& name : replacement.Removed) {
    if (error != 0) break;
    replacement.FailedName = name;
    error = KeepOldFile(name, false, previous, absent);
  }
  for (int directory : {previous, absent})
    if (directory >= 0) {
      if (error == 0 && fsync(directory) != 0) error = errno;
      close(directory);
    }
  if (error == 0 && fsync(staging) != 0) error = errno;
  return error;
}

int MoveIntoPlace(Replacement& replacement) {
  const int game = State().GameDescriptor;
  for (const std::string& name : replacement.Staged) {
    replacement.FailedName = name;
    if (const int error = TakeFaultStep(FaultStep::Commit, name.c_str())) return error;
    if (renameat(State().StagingDescriptor, name.c_str(), game, name.c_str()) != 0) return errno;
  }
  for (const std::string& name : replacement.Removed) {
    replacement.FailedName = name;
    if (const int error = TakeFaultStep(FaultStep::Commit, name.c_str())) return error;
    if (unlinkat(game, name.c_str(), 0) != 0 && errno != ENOENT) return errno;
  }
  return fsync(game) == 0 ? 0 : errno;
}

int MarkComplete() {
  const int staging = State().StagingDescriptor;
  if (const int error = TakeFaultStep(FaultStep::Commit, kCompleteMarker)) return error;
  const int marker = openat(staging, kCompleteMarker, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (marker < 0) return errno;
  close(marker);
  return fsync(staging) == 0 ? 0 : errno;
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
      StagingPath(kPreviousDirectory).c_str());
}

[[noreturn]] void StopReplacing(const char* what, const Replacement& replacement, int error) {
  PutBackOrStop();
  FatalError("unable to %s '%s': %s", what, JoinPath(gGameDirectory, replacement.FailedName.c_str()).c_str(),
             std::strerror(error));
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

void FinishStaging() {
  StagingState& state = State();
  state.Committed = 1;
  state.Active = false;
  if (state.StagingDescriptor >= 0) {
    int error = TakeFaultStep(FaultStep::Commit, kStagingDirectoryName);
    if (error == 0) error = RemoveStagingDirectory(state.StagingDescriptor);
    if (error != 0)
      PrintWarning("unable to remove '%s': %s; the next run removes it", StagingPath().c_str(), std::strerror(error));
  }
  ForgetStaging();
}

}  // namespace

void CommitStaging(const std::vector<std::string>& removable) {
  ZM_ASSERT(StagingActive());
  InterruptsHeld held;
  Replacement replacement = CollectReplacement(removable);
  if (replacement.Staged.empty() && replacement.Removed.empty()) return FinishStaging();
  if (!EnsureStagingDirectory()) {
    const int error = errno;
    DiscardStaging();
    FatalError("unable to create '%s': %s", StagingPath().c_str(), std::strerror(error));
  }
  if (const int error = SyncStagedFiles(replacement)) {
    DiscardStaging();
    FatalError("Can't write file '%s': %s", JoinPath(gGameDirectory, replacement.FailedName.c_str()).c_str(),
               std::strerror(error));
  }
  if (const int error = KeepOldFiles(replacement)) StopReplacing("set aside the old", replacement, error);
  if (const int error = MoveIntoPlace(replacement)) StopReplacing("replace", replacement, error);
  // A Ctrl-C that came during the renames still means: keep the old game.
  if (InterruptPending()) return PutBackOrStop();
  if (const int error = MarkComplete()) StopReplacing("finish replacing", replacement, error);
  FinishStaging();
}

namespace staging_detail {

void RecoverStaleStaging() {
  const int game = State().GameDescriptor;
  struct stat status;
  if (!Exists(game, kStagingDirectoryName, &status)) return;
  if (!S_ISDIR(status.st_mode)) {
    unlinkat(game, kStagingDirectoryName, 0);
    return;
  }
  const int staging = openat(game, kStagingDirectoryName, kOpenDirectory);
  if (staging < 0) FatalError("unable to open '%s': %s", StagingPath().c_str(), std::strerror(errno));
  const bool interrupted =
      !Exists(staging, kCompleteMarker) && (Exists(staging, kPreviousDirectory) || Exists(staging, kAbsentDirectory));
  const int error = interrupted ? PutOldFilesBack(staging) : RemoveStagingDirectory(staging);
  close(staging);
  if (error != 0)
    FatalError("unable to %s '%s' left by an earlier run: %s", interrupted ? "put back the files of" : "remove",
               StagingPath().c_str(), std::strerror(error));
  if (interrupted)
    PrintWarning("an earlier run was stopped while it replaced the game files; the old files are back in place");
  else
    PrintWarning("removed '%s', left by an earlier run that was stopped", StagingPath().c_str());
}

}  // namespace staging_detail

}  // namespace zenomap
