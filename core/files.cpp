#include "core/files.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/escape.h"
#include "core/messages.h"
#include "core/output_file.h"
#include "core/staging.h"
#include "core/status.h"
#include "core/write_streams.h"

namespace zenomap {

std::string gGameDirectory = ".";
std::string gRootDirectory = ".";
std::string gDataDirectory;

namespace {

constexpr std::size_t kMaxUpperCaseName = 31;

// The name with its last path component in upper case ("masks/ring.pgm"
// becomes "masks/RING.PGM"); empty when that component is longer than 31
// characters, which gets no retry.
std::string UpperCaseLastComponent(const char* name) {
  std::string upper(name);
  const std::size_t slash = upper.rfind('/');
  const std::size_t first = slash == std::string::npos ? 0 : slash + 1;
  if (upper.size() - first > kMaxUpperCaseName) return "";
  for (std::size_t i = first; i < upper.size(); ++i)
    upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
  return upper;
}

bool IsAbsolute(const char* name) { return name[0] == '/'; }

// An absolute name stands as it is; any other is joined to the directory.
std::string ReadPath(const std::string& directory, const std::string& name) {
  return IsAbsolute(name.c_str()) ? name : JoinPath(directory, name.c_str());
}

enum class Lookup { Absent, Opened, Refused };

// One path tried for reading: the stream, or why a file that is there
// cannot be read.
struct ReadAttempt {
  std::string path;
  std::string reason;
  FILE* stream = nullptr;
};

Lookup RefuseDescriptor(int fd, const struct stat& status, ReadAttempt& attempt) {
  attempt.reason = S_ISREG(status.st_mode) ? std::strerror(errno) : KindOfFile(status.st_mode);
  close(fd);
  return Lookup::Refused;
}

// Opens the path when it names a regular file. Nothing at the path (or a
// dangling symbolic link) is Absent; anything else that cannot be opened,
// and every file that is not a regular one, is Refused with the reason.
// The kind is judged before opening and again on the open descriptor, and
// the open does not wait, so a FIFO never blocks the run.
Lookup OpenRegularFile(ReadAttempt& attempt) {
  struct stat status;
  if (stat(attempt.path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Lookup::Absent;
    attempt.reason = std::strerror(errno);
    return Lookup::Refused;
  }
  if (!S_ISREG(status.st_mode)) {
    attempt.reason = KindOfFile(status.st_mode);
    return Lookup::Refused;
  }
  const int fd = open(attempt.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Lookup::Absent;
    attempt.reason = std::strerror(errno);
    return Lookup::Refused;
  }
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return RefuseDescriptor(fd, status, attempt);
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return RefuseDescriptor(fd, status, attempt);
  // Text and binary reading are the same on this platform.
  attempt.stream = fdopen(fd, "r");
  if (attempt.stream == nullptr) return RefuseDescriptor(fd, status, attempt);
  return Lookup::Opened;
}

// Tries the name in the directory, then the name with its last component
// in upper case.
Lookup TryDirectory(const std::string& directory, const char* name, ReadAttempt& attempt) {
  attempt.path = ReadPath(directory, name);
  if (const Lookup found = OpenRegularFile(attempt); found != Lookup::Absent) return found;
  const std::string upper = UpperCaseLastComponent(name);
  if (upper.empty() || upper == name) return Lookup::Absent;
  attempt.path = ReadPath(directory, upper);
  return OpenRegularFile(attempt);
}

// The game directory, then the root directory, as the flags say; the
// search stops at the first file found, readable or not, so that a copy
// that cannot be read never hands over to another one. An absolute name is
// the same path in both and is tried once.
Lookup SearchForReading(const char* name, int flags, ReadAttempt& attempt) {
  const bool inGame = (flags & (InGameDir | InGameThenRoot)) != 0;
  const bool inRoot = (flags & (InRootDir | InGameThenRoot)) != 0;
  Lookup found = Lookup::Absent;
  if (inGame) found = TryDirectory(gGameDirectory, name, attempt);
  if (found == Lookup::Absent && inRoot && !(inGame && IsAbsolute(name)))
    found = TryDirectory(gRootDirectory, name, attempt);
  return found;
}

const std::string& WriteDirectory(int flags) { return (flags & InGameDir) ? gGameDirectory : gRootDirectory; }

void CheckWriteFlags(const char* name, int flags) {
  ZM_ASSERT(name != nullptr);
  ZM_ASSERT((flags & (InGameDir | InRootDir)) != 0);
  ZM_ASSERT((flags & InGameThenRoot) == 0);
}

// A game file that the run reads and rewrites (Update, Append: the message
// files) must be a regular file of the game directory itself. A symbolic
// link there is replaced like any output, and what it points to is never
// read into the game (the staged copy starts empty); a FIFO, a device or a
// directory is refused (the reason is its kind), even for an optional
// update.
bool RefusesFileToRewrite(const char* name, WriteMode mode, std::string& reason) {
  if (mode != WriteMode::Update && mode != WriteMode::Append) return false;
  const std::string path = JoinPath(gGameDirectory, name);
  struct stat status;
  // Nothing there is created; any other trouble the open reports.
  if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return false;
  reason = KindOfFile(status.st_mode);
  return true;
}

// While the run stages its game, a game-directory file is written to its
// staged copy; a file written anew is an output stream; a file appended to
// or updated is opened in place. Null when it cannot be opened: the status
// fails with "unable to open '%s' for <purpose>: <reason>", except for an
// optional open of a file that is merely not there or cannot be opened
// (errno then says why); a staging directory that is refused fails it with
// its own message.
FILE* OpenWritable(const char* name, int flags, WriteMode mode, const char* purpose, bool optional, Status& status) {
  std::string reason;
  FILE* stream = nullptr;
  bool refused = false;
  if ((flags & InGameDir) && StagingActive()) {
    refused = RefusesFileToRewrite(name, mode, reason);
    if (!refused) {
      Status staging;
      stream = OpenStagedForWrite(name, mode, staging);
      if (staging.Failed()) {
        staging.MarkStopped();
        status.Append(std::move(staging));
        return nullptr;
      }
      if (stream == nullptr) reason = std::strerror(errno);
    }
  } else if (mode == WriteMode::Truncate) {
    stream = OpenOutputStream(JoinPath(WriteDirectory(flags), name), name, true, reason);
  } else {
    stream = OpenWriteStream(AT_FDCWD, JoinPath(WriteDirectory(flags), name).c_str(), name, mode);
    if (stream == nullptr) reason = std::strerror(errno);
  }
  if (stream == nullptr && (refused || !optional))
    status.Stop("unable to open '%s' for %s: %s", ShownPath(WriteDirectory(flags), name).c_str(), purpose,
                reason.c_str());
  return stream;
}

}  // namespace

const char* KindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a directory, not a regular file";
  if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  return "it is not a regular file";
}

std::string JoinPath(const std::string& directory, const char* name) {
  // An empty directory argument means the current directory, never the
  // file system's root.
  if (directory.empty()) return std::string("./") + name;
  return directory + "/" + name;
}

std::string ShownPath(const std::string& directory, const char* name) {
  return EscapeControlBytes(JoinPath(directory, name));
}

FILE* OpenForRead(const char* name, int flags, Status& status) {
  ZM_ASSERT(name != nullptr);
  ZM_ASSERT((flags & (InGameDir | InRootDir | InGameThenRoot)) != 0);
  // A file this run has written already is read from its staged copy.
  if (flags & (InGameDir | InGameThenRoot))
    if (FILE* staged = OpenStagedForRead(name)) return staged;
  ReadAttempt attempt;
  const Lookup found = SearchForReading(name, flags, attempt);
  if (found == Lookup::Refused) {
    status.Stop("unable to open '%s' for reading: %s", EscapeControlBytes(attempt.path).c_str(),
                attempt.reason.c_str());
  } else if (found == Lookup::Absent && !(flags & Optional)) {
    status.Stop("unable to open '%s' for reading", EscapeControlBytes(attempt.path).c_str());
  }
  return attempt.stream;
}

bool GameFileIsLink(const char* name) {
  struct stat status;
  return StagingActive() && lstat(JoinPath(gGameDirectory, name).c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

FILE* OpenInDirectory(const std::string& directory, const char* name, Status& status) {
  ZM_ASSERT(name != nullptr);
  ReadAttempt attempt;
  if (TryDirectory(directory, name, attempt) == Lookup::Refused)
    status.Stop("unable to open '%s' for reading: %s", EscapeControlBytes(attempt.path).c_str(),
                attempt.reason.c_str());
  return attempt.stream;
}

FILE* OpenForWrite(const char* name, int flags, Status& status) {
  CheckWriteFlags(name, flags);
  const WriteMode mode = (flags & AppendMode) ? WriteMode::Append : WriteMode::Truncate;
  return OpenWritable(name, flags, mode, "writing", false, status);
}

FILE* OpenForUpdate(const char* name, int flags, Status& status) {
  CheckWriteFlags(name, flags);
  const WriteMode mode = (flags & ExistingFile) ? WriteMode::Update : WriteMode::CreateUpdate;
  return OpenWritable(name, flags, mode, "update", (flags & Optional) != 0, status);
}

FILE* ReplaceForWrite(const char* name, int flags, Status& status) {
  CheckWriteFlags(name, flags);
  const std::string path = JoinPath(WriteDirectory(flags), name);
  FILE* stream = nullptr;
  if (unlink(path.c_str()) == 0 || errno == ENOENT)
    stream = OpenWriteStream(AT_FDCWD, path.c_str(), name, WriteMode::Truncate, O_EXCL | O_NOFOLLOW, false);
  if (stream == nullptr)
    status.Stop("unable to open '%s' for writing: %s", EscapeControlBytes(path).c_str(), std::strerror(errno));
  return stream;
}

bool CloseWrittenFile(FILE* stream) {
  if (stream == nullptr) return false;
  const bool ok = std::fflush(stream) == 0 && !std::ferror(stream);
  const int error = errno;
  const bool closed = CloseOutputStream(stream, ok);
  if (!ok) errno = error;
  return ok && closed;
}

void FileCloser::operator()(FILE* stream) const {
  if (stream != nullptr) CloseOutputStream(stream, false);
}

bool CloseWrittenFile(FileHandle& stream) { return CloseWrittenFile(stream.release()); }

}  // namespace zenomap
