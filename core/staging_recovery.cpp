// What an earlier run left in .zenomap-staging, judged before anything of it
// is used: only this user's own private directory holding nothing but the
// game's file names is a zenomap leftover. Whatever else someone who can
// write to the game directory put there stops the run before it touches a
// file, since recovering from it would move their files into the game or
// remove the game master's. And the readers' side: a game whose replacement
// was never finished is not read.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/escape.h"
#include "core/files.h"
#include "core/game_files.h"
#include "core/staging.h"
#include "core/staging_state.h"
#include "core/status.h"

namespace zenomap {

using namespace staging_detail;

namespace {

bool Exists(int directory, const char* name) {
  struct stat status;
  return fstatat(directory, name, &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// "a symbolic link", "a FIFO" and the like, for what is not a regular file
// or directory.
const char* KindName(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISREG(mode)) return "a regular file";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string UserName(uid_t user) {
  char buffer[1024];
  passwd entry, *found = nullptr;
  if (getpwuid_r(user, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr)
    return "user " + std::string(found->pw_name) + ", uid " + std::to_string(user);
  return "uid " + std::to_string(user);
}

// Opens the directory shown as label when it is this user's own and no one
// else can write to it; the descriptor, or -1 with the reason.
int OpenOwnDirectory(int parent, const char* name, const std::string& label, std::string& reason) {
  struct stat named;
  if (fstatat(parent, name, &named, AT_SYMLINK_NOFOLLOW) != 0) {
    reason = label + " cannot be looked at: " + std::strerror(errno);
    return -1;
  }
  if (!S_ISDIR(named.st_mode)) {
    reason = label + " is " + KindName(named.st_mode) + ", not a directory";
    return -1;
  }
  const int descriptor = openat(parent, name, kOpenDirectory);
  struct stat opened;
  if (descriptor < 0 || fstat(descriptor, &opened) != 0) {
    reason = label + " cannot be opened: " + std::strerror(errno);
    if (descriptor >= 0) close(descriptor);
    return -1;
  }
  if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
    reason = label + " changed while it was looked at";
  else if (opened.st_uid != geteuid())
    reason = label + " belongs to " + UserName(opened.st_uid);
  else if ((opened.st_mode & 022) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(opened.st_mode & 07777));
    reason = "others can write to " + label + ", mode " + mode;
  }
  if (reason.empty()) return descriptor;
  close(descriptor);
  return -1;
}

// Why an entry is not what zenomap leaves there, or "". Only the game's
// file names, as regular files, and in the staging directory itself also
// the marker and the two directories of a replacement.
std::string JudgeEntry(int directory, const std::string& name, const std::string& shownName, bool top) {
  struct stat status;
  if (fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
    return "'" + shownName + "' cannot be looked at: " + std::strerror(errno);
  const bool replacementPart = top && (name == kPreviousDirectory || name == kAbsentDirectory);
  if (replacementPart) return S_ISDIR(status.st_mode) ? "" : "'" + shownName + "' is not a directory";
  if (!IsGameFileName(name) && !(top && name == kCompleteMarker))
    return "it holds '" + shownName + "', which is not a file zenomap writes";
  if (!S_ISREG(status.st_mode))
    return "it holds '" + shownName + "', which is " + KindName(status.st_mode) + ", not a regular file";
  return "";
}

// Why the entries of a directory are not all zenomap's, or "".
std::string JudgeEntries(int directory, const std::string& prefix, bool top) {
  for (const std::string& name : ListEntries(directory)) {
    std::string reason = JudgeEntry(directory, name, EscapeControlBytes(prefix + name), top);
    if (!reason.empty()) return reason;
  }
  return "";
}

// Why the part of a replacement (previous/ or absent/) is not zenomap's, or
// "" (also when there is none).
std::string JudgeReplacementPart(int staging, const char* part) {
  if (!Exists(staging, part)) return "";
  std::string reason;
  const int descriptor = OpenOwnDirectory(staging, part, "'" + std::string(part) + "'", reason);
  if (descriptor < 0) return reason;
  reason = JudgeEntries(descriptor, std::string(part) + "/", false);
  close(descriptor);
  return reason;
}

// The leftover's descriptor once it is judged to be this user's own; -1
// with the status failed otherwise.
int OpenTrustedLeftover(Status& status) {
  std::string reason;
  const int staging = OpenOwnDirectory(State().GameDescriptor, kStagingDirectoryName, "it", reason);
  if (staging < 0) {
    RefuseStagingDirectory(reason, status);
    return -1;
  }
  reason = JudgeEntries(staging, "", true);
  if (reason.empty()) reason = JudgeReplacementPart(staging, kPreviousDirectory);
  if (reason.empty()) reason = JudgeReplacementPart(staging, kAbsentDirectory);
  if (!reason.empty()) {
    close(staging);
    RefuseStagingDirectory(reason, status);
    return -1;
  }
  return staging;
}

bool HoldsUnfinishedReplacement(int staging) {
  return !Exists(staging, kCompleteMarker) &&
         (Exists(staging, kPreviousDirectory) || Exists(staging, kAbsentDirectory));
}

}  // namespace

namespace staging_detail {

Status RecoverStaleStaging() {
  Status status;
  if (!Exists(State().GameDescriptor, kStagingDirectoryName)) return status;
  const int staging = OpenTrustedLeftover(status);
  if (staging < 0) return status;
  const bool interrupted = HoldsUnfinishedReplacement(staging);
  const bool complete = Exists(staging, kCompleteMarker);
  const int error = interrupted ? PutOldFilesBack(staging) : RemoveStagingDirectory(staging);
  close(staging);
  if (error != 0)
    status.Fail("unable to %s '%s' left by an earlier run: %s", interrupted ? "put back the files of" : "remove",
                ShownStagingPath().c_str(), std::strerror(error));
  else if (interrupted)
    status.Warning("an earlier run was stopped while it replaced the game files; the old files are back in place");
  else if (complete)
    status.Warning("removed '%s', left by an earlier run that was stopped after its new game was complete",
                   ShownStagingPath().c_str());
  else
    status.Warning("removed '%s', left by an earlier run that was stopped", ShownStagingPath().c_str());
  return status;
}

}  // namespace staging_detail

GameReadLock::~GameReadLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::string GameReadLock::Take(const std::string& directory) {
  const int descriptor = open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return "";
  const std::string shown = EscapeControlBytes(directory);
  if (flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    return "a zenomap run is using the game directory '" + shown + "'; try again when it has finished";
  }
  struct stat status;
  bool unfinished = false;
  if (fstatat(descriptor, kStagingDirectoryName, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode)) {
    const int staging = openat(descriptor, kStagingDirectoryName, kOpenDirectory);
    unfinished = staging >= 0 && HoldsUnfinishedReplacement(staging);
    if (staging >= 0) close(staging);
  }
  if (unfinished) {
    close(descriptor);
    return "a zenomap run was stopped while it replaced the game in '" + shown +
           "', which holds old and new files mixed; run zenomap there again, which puts the old game back "
           "before anything else";
  }
  descriptor_ = descriptor;
  return "";
}

}  // namespace zenomap
