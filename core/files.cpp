#include "core/files.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/messages.h"
#include "core/staging.h"
#include "core/write_streams.h"

std::string GameDirectory = ".";
std::string RootDirectory = ".";

namespace {

constexpr std::size_t kMaxUpperCaseName = 31;

std::string UpperCase(const char* name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Opens a path for reading; a directory counts as a file that is not there.
FILE* OpenReadable(const std::string& path, const char* mode) {
  FILE* stream = std::fopen(path.c_str(), mode);
  struct stat status;
  if (stream != nullptr && fstat(fileno(stream), &status) == 0 && S_ISDIR(status.st_mode)) {
    std::fclose(stream);
    errno = EISDIR;
    return nullptr;
  }
  return stream;
}

// Tries the name, then its upper-case form (names of at most 31 characters).
FILE* TryDirectory(const std::string& directory, const char* name, const char* mode,
                   std::string& lastPath) {
  lastPath = JoinPath(directory, name);
  if (FILE* stream = OpenReadable(lastPath, mode)) return stream;
  if (std::strlen(name) > kMaxUpperCaseName) return nullptr;
  lastPath = JoinPath(directory, UpperCase(name).c_str());
  return OpenReadable(lastPath, mode);
}

const std::string& WriteDirectory(int flags) {
  return (flags & InGameDir) ? GameDirectory : RootDirectory;
}

void CheckWriteFlags(const char* name, int flags) {
  ZM_ASSERT(name != nullptr);
  ZM_ASSERT((flags & (InGameDir | InRootDir)) != 0);
  ZM_ASSERT((flags & InGameThenRoot) == 0);
}

// While the run stages its game, a game-directory file is written to its
// staged copy; every other file is written in place.
FILE* OpenWritable(const char* name, int flags, WriteMode mode) {
  if ((flags & InGameDir) && StagingActive()) return OpenStagedForWrite(name, mode);
  return OpenWriteStream(AT_FDCWD, JoinPath(WriteDirectory(flags), name).c_str(), name, mode);
}

}  // namespace

std::string JoinPath(const std::string& directory, const char* name) {
  // An empty directory argument means the current directory, never the
  // file system's root.
  if (directory.empty()) return std::string("./") + name;
  return directory + "/" + name;
}

FILE* OpenForRead(const char* name, int flags) {
  ZM_ASSERT(name != nullptr);
  ZM_ASSERT((flags & (InGameDir | InRootDir | InGameThenRoot)) != 0);
  const char* mode = (flags & TextMode) ? "rt" : "rb";
  std::string lastPath;
  FILE* stream = nullptr;
  // A file this run has written already is read from its staged copy.
  if (flags & (InGameDir | InGameThenRoot)) stream = OpenStagedForRead(name);
  if (stream == nullptr && (flags & (InGameDir | InGameThenRoot)))
    stream = TryDirectory(GameDirectory, name, mode, lastPath);
  if (stream == nullptr && (flags & (InRootDir | InGameThenRoot)))
    stream = TryDirectory(RootDirectory, name, mode, lastPath);
  if (stream == nullptr && !(flags & Optional))
    FatalError("unable to open '%s' for reading", lastPath.c_str());
  return stream;
}

FILE* OpenForWrite(const char* name, int flags) {
  CheckWriteFlags(name, flags);
  FILE* stream = OpenWritable(name, flags, (flags & AppendMode) ? WriteMode::Append : WriteMode::Truncate);
  if (stream == nullptr)
    FatalError("unable to open '%s' for writing: %s", JoinPath(WriteDirectory(flags), name).c_str(),
               std::strerror(errno));
  return stream;
}

FILE* OpenForUpdate(const char* name, int flags) {
  CheckWriteFlags(name, flags);
  FILE* stream = OpenWritable(name, flags, (flags & ExistingFile) ? WriteMode::Update : WriteMode::CreateUpdate);
  if (stream == nullptr && !(flags & Optional))
    FatalError("unable to open '%s' for update: %s", JoinPath(WriteDirectory(flags), name).c_str(),
               std::strerror(errno));
  return stream;
}

FILE* ReplaceForWrite(const char* name, int flags) {
  CheckWriteFlags(name, flags);
  const std::string path = JoinPath(WriteDirectory(flags), name);
  FILE* stream = nullptr;
  if (unlink(path.c_str()) == 0 || errno == ENOENT)
    stream = OpenWriteStream(AT_FDCWD, path.c_str(), name, WriteMode::Truncate, O_EXCL | O_NOFOLLOW, false);
  if (stream == nullptr) FatalError("unable to open '%s' for writing: %s", path.c_str(), std::strerror(errno));
  return stream;
}

bool CloseWrittenFile(FILE* stream) {
  if (stream == nullptr) return false;
  bool ok = std::fflush(stream) == 0 && !std::ferror(stream);
  return std::fclose(stream) == 0 && ok;
}

bool CloseWrittenFile(FileHandle& stream) { return CloseWrittenFile(stream.release()); }
