#include "core/staging.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/escape.h"
#include "core/files.h"
#include "core/game_files.h"
#include "core/interrupts.h"
#include "core/messages.h"
#include "core/staging_state.h"
#include "core/status.h"

namespace zenomap {

using namespace staging_detail;

namespace {

StagingState state;

std::string ShownGameDirectory() { return EscapeControlBytes(gGameDirectory); }

int FindStaged(const char* name) {
  for (int i = 0; i < state.Count; ++i)
    if (std::strcmp(state.Names[i], name) == 0) return i;
  return -1;
}

// Entered before the file exists, so that a signal handler that removes the
// staged names never misses one.
void RememberStaged(const char* name) {
  if (FindStaged(name) >= 0) return;
  ZM_ASSERT(state.Count < kMaxStaged);
  ZM_ASSERT(std::strlen(name) <= kMaxNameLength && IsGameFileName(name));
  std::strcpy(state.Names[state.Count], name);
  state.Count = state.Count + 1;
}

// Copies the game's file into a new staged file of the same name; the copy
// is written like any other staged file. The game's file is never read
// through a link, and only a regular file is read. 0 or the error number.
int CopyIntoStaging(const char* name) {
  const int source = openat(state.GameDescriptor, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (source < 0) return errno;
  struct stat status;
  if (fstat(source, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    close(source);
    return error;
  }
  FileHandle copy(OpenWriteStream(state.StagingDescriptor, name, name, WriteMode::Truncate, O_NOFOLLOW));
  int error = copy ? 0 : errno;
  char buffer[8192];
  for (ssize_t count; error == 0 && (count = read(source, buffer, sizeof buffer)) != 0;) {
    if (count < 0)
      error = errno;
    else if (std::fwrite(buffer, 1, static_cast<std::size_t>(count), copy.get()) != static_cast<std::size_t>(count))
      error = errno != 0 ? errno : EIO;
  }
  close(source);
  if (copy && !CloseWrittenFile(copy) && error == 0) error = errno != 0 ? errno : EIO;
  return error;
}

// The game's own file, which Update and Append start from: 0 and exists
// set, 0 without it, or the error number. A symbolic link there counts as
// no file: it is replaced like any output, and what it points to is never
// read into the game.
int FindGameFile(const char* name, bool& exists) {
  struct stat status;
  exists = false;
  if (fstatat(state.GameDescriptor, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT ? 0 : errno;
  exists = !S_ISLNK(status.st_mode);
  return 0;
}

// True when the name .zenomap-staging still leads to this run's own staging
// directory (someone who can write to the game directory may have moved it
// away); safe inside a signal handler.
bool StagingNameIsOurs() {
  if (state.StagingDescriptor < 0) return true;
  struct stat ours, named;
  return fstat(state.StagingDescriptor, &ours) == 0 &&
         fstatat(state.GameDescriptor, kStagingDirectoryName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         ours.st_dev == named.st_dev && ours.st_ino == named.st_ino;
}

}  // namespace

namespace staging_detail {

StagingState& State() { return state; }

std::string ShownStagingPath(const std::string& entry) {
  const std::string path = JoinPath(gGameDirectory, kStagingDirectoryName);
  return EscapeControlBytes(entry.empty() ? path : path + "/" + entry);
}

void RefuseStagingDirectory(const std::string& reason, Status& status) {
  status.Fail("'%s' was not left by a zenomap run of this user (%s); remove it and run again",
              ShownStagingPath().c_str(), reason.c_str());
}

bool EnsureStagingDirectory(Status& status) {
  if (state.StagingDescriptor >= 0) return true;
  // Only a directory this run makes itself is trusted: whatever is there
  // now appeared after the leftovers of earlier runs were cleared.
  if (mkdirat(state.GameDescriptor, kStagingDirectoryName, 0700) != 0) {
    if (errno == EEXIST) RefuseStagingDirectory("it was made by someone else while this run started", status);
    return false;
  }
  state.DirectoryMade = 1;
  const int descriptor = openat(state.GameDescriptor, kStagingDirectoryName, kOpenDirectory);
  struct stat made;
  if (descriptor < 0 || fstat(descriptor, &made) != 0 || made.st_uid != geteuid() || fchmod(descriptor, 0700) != 0) {
    if (descriptor >= 0) close(descriptor);
    // Not the directory just made: it is someone else's to remove.
    state.DirectoryMade = 0;
    RefuseStagingDirectory("it was replaced by someone else right after this run made it", status);
    return false;
  }
  state.StagingDescriptor = descriptor;
  return true;
}

// Resets only the bookkeeping; whatever is on disk stays, so deleting or renaming must be done
// before.
void ForgetStaging() {
  if (state.StagingDescriptor >= 0) close(state.StagingDescriptor);
  state.StagingDescriptor = -1;
  state.DirectoryMade = 0;
  state.Count = 0;
}

}  // namespace staging_detail

Status LockGameDirectory() {
  Status status;
  const std::string directory = gGameDirectory.empty() ? "." : gGameDirectory;
  const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    status.Fail("unable to open the game directory '%s': %s", ShownGameDirectory().c_str(), std::strerror(errno));
    return status;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      close(descriptor);
      status.Fail("another zenomap run, or a zenoview or zenotune reading the game, is using the game directory '%s'",
                  ShownGameDirectory().c_str());
      return status;
    }
    status.Warning("the game directory '%s' cannot be locked (%s); make sure that no other run uses it",
                   ShownGameDirectory().c_str(), std::strerror(error));
  }
  state.GameDescriptor = descriptor;
  return status;
}

Status UnlockGameDirectory() {
  Status status = EndStaging();
  if (state.GameDescriptor >= 0) close(state.GameDescriptor);
  state.GameDescriptor = -1;
  return status;
}

Status BeginStaging() {
  ZM_ASSERT(state.GameDescriptor >= 0);
  Status status;
  {
    InterruptsHeld held;
    status = RecoverStaleStaging();
  }
  if (status.Failed()) return status;
  state.Committed = 0;
  state.Active = true;
  SetStopHook(EndStagingAtStop);
  return status;
}

bool StagingActive() { return state.Active; }
bool StagingCommitted() { return state.Committed != 0; }

FILE* OpenStagedForWrite(const char* name, WriteMode mode, Status& status) {
  ZM_ASSERT(state.Active);
  if (!EnsureStagingDirectory(status)) return nullptr;
  const bool fromGameFile = (mode == WriteMode::Update || mode == WriteMode::Append) && FindStaged(name) < 0;
  if (fromGameFile) {
    bool exists = false;
    if (const int error = FindGameFile(name, exists)) {
      errno = error;
      return nullptr;
    }
    if (!exists && mode == WriteMode::Update) {
      errno = ENOENT;
      return nullptr;
    }
    RememberStaged(name);
    if (const int error = exists ? CopyIntoStaging(name) : 0) {
      errno = error;
      return nullptr;
    }
  }
  RememberStaged(name);
  return OpenWriteStream(state.StagingDescriptor, name, name, mode, O_NOFOLLOW);
}

FILE* OpenStagedForRead(const char* name) {
  if (!state.Active || state.StagingDescriptor < 0 || FindStaged(name) < 0) return nullptr;
  const int descriptor = openat(state.StagingDescriptor, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  FILE* stream = fdopen(descriptor, "rb");
  // fdopen takes over the descriptor only when it succeeds.
  if (stream == nullptr) close(descriptor);
  return stream;
}

Status EndStaging() {
  InterruptsHeld held;
  Status status;
  if (state.Committed != 0)
    status = RemoveCommittedStaging();
  else
    DiscardStagingFromSignal();
  state.Active = false;
  ForgetStaging();
  return status;
}

void EndStagingAtStop() { PrintMessages(EndStaging()); }

void DiscardStagingFromSignal() {
  if (state.Committed != 0 || state.GameDescriptor < 0) return;
  const int directory = state.StagingDescriptor;
  if (directory >= 0)
    for (int i = 0; i < state.Count; ++i) unlinkat(directory, state.Names[i], 0);
  if (state.DirectoryMade != 0 && StagingNameIsOurs())
    unlinkat(state.GameDescriptor, kStagingDirectoryName, AT_REMOVEDIR);
}

}  // namespace zenomap
