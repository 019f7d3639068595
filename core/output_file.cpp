#include "core/output_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

#include "core/fault_plan.h"
#include "core/files.h"

namespace zenomap {

namespace {

constexpr int kCreateAttempts = 100;

// The directory part of the path ("." when there is none) and the name.
void SplitPath(const std::string& path, std::string& directory, std::string& name) {
  const std::size_t slash = path.rfind('/');
  directory = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Eight letters and digits that no other writer is likely to pick.
std::string FreshSuffix() {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  static std::atomic<unsigned long> counter{0};
  unsigned char random[8];
  if (getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    unsigned long mixed = static_cast<unsigned long>(std::time(nullptr)) * 2654435761UL ^
                          static_cast<unsigned long>(getpid()) << 20 ^ ++counter;
    for (unsigned char& byte : random) {
      byte = static_cast<unsigned char>(mixed);
      mixed = mixed * 6364136223846793005UL + 1442695040888963407UL;
    }
  }
  std::string suffix;
  for (unsigned char byte : random) suffix += kLetters[byte % (sizeof kLetters - 1)];
  return suffix;
}

// A new file beside the name, never an existing one nor a link: its
// descriptor, or -1 with errno set.
int CreateBeside(int directory, const std::string& name, std::string& temporary) {
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    temporary = name + ".part-" + FreshSuffix();
    const int descriptor =
        openat(directory, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  errno = EEXIST;
  return -1;
}

// What is at the name now: "" when it may be replaced (nothing, a link, a
// regular file), else the reason. keptMode: the bits of a file of this user.
std::string JudgeOldFile(int directory, const std::string& name, int& keptMode) {
  keptMode = -1;
  struct stat status;
  if (fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? "" : std::strerror(errno);
  if (S_ISLNK(status.st_mode)) return "";
  if (!S_ISREG(status.st_mode)) return KindOfFile(status.st_mode);
  if (status.st_uid == geteuid()) keptMode = static_cast<int>(status.st_mode & 0777);
  return "";
}

// A new file under way: the directory it lies in (open), its name there and
// the name it takes when it is complete.
struct NewFile {
  FILE* Stream = nullptr;
  int Directory = -1;
  std::string Temporary;
  std::string Name;
};

// The new files whose streams are open. Kept past the end of static
// destruction, since the end of the process removes what is left in it.
std::mutex& NewFilesLock() {
  static std::mutex* lock = new std::mutex();
  return *lock;
}
std::vector<NewFile>& OpenNewFiles() {
  static std::vector<NewFile>* files = new std::vector<NewFile>();
  return *files;
}
std::atomic<int> openNewFiles{0};

// At the end of the process (a fatal stop in the middle of a file): nothing
// half-written is left beside the names.
void RemoveUnfinishedFiles() {
  std::lock_guard<std::mutex> guard(NewFilesLock());
  for (const NewFile& file : OpenNewFiles()) unlinkat(file.Directory, file.Temporary.c_str(), 0);
}

void Remember(const NewFile& file) {
  static std::once_flag registered;
  std::call_once(registered, [] { std::atexit(RemoveUnfinishedFiles); });
  std::lock_guard<std::mutex> guard(NewFilesLock());
  OpenNewFiles().push_back(file);
  ++openNewFiles;
}

// Takes the stream's new file out of the list; false for any other stream.
bool Forget(FILE* stream, NewFile& file) {
  if (openNewFiles.load() == 0) return false;
  std::lock_guard<std::mutex> guard(NewFilesLock());
  std::vector<NewFile>& files = OpenNewFiles();
  for (auto at = files.begin(); at != files.end(); ++at) {
    if (at->Stream != stream) continue;
    file = *at;
    files.erase(at);
    --openNewFiles;
    return true;
  }
  return false;
}

// Creates the new file beside file.Name, with the mode it keeps, and its
// stream; "" or the reason, with nothing left behind.
std::string StartNewFile(NewFile& file, const char* name, bool counted) {
  int keptMode = -1;
  if (std::string refused = JudgeOldFile(file.Directory, file.Name, keptMode); !refused.empty()) return refused;
  if (const int error = TakeFaultStep(FaultStep::Open, name, counted)) return std::strerror(error);
  const int descriptor = CreateBeside(file.Directory, file.Name, file.Temporary);
  if (descriptor < 0) return std::strerror(errno);
  if (keptMode >= 0 && fchmod(descriptor, static_cast<mode_t>(keptMode)) != 0) {
    const int error = errno;
    close(descriptor);
    unlinkat(file.Directory, file.Temporary.c_str(), 0);
    return std::strerror(error);
  }
  file.Stream = OpenFaultStream(descriptor, "wb", name, counted);
  if (file.Stream != nullptr) return "";
  const int error = errno;
  unlinkat(file.Directory, file.Temporary.c_str(), 0);
  return std::strerror(error);
}

}  // namespace

FILE* OpenOutputStream(const std::string& path, const char* name, bool counted, std::string& reason) {
  NewFile file;
  std::string directoryPath;
  SplitPath(path, directoryPath, file.Name);
  if (file.Name.empty() || file.Name == "." || file.Name == "..") {
    reason = std::strerror(EISDIR);
    return nullptr;
  }
  file.Directory = open(directoryPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file.Directory < 0) {
    reason = std::strerror(errno);
    return nullptr;
  }
  reason = StartNewFile(file, name, counted);
  if (!reason.empty()) {
    close(file.Directory);
    return nullptr;
  }
  Remember(file);
  return file.Stream;
}

bool CloseOutputStream(FILE* stream, bool keep) {
  NewFile file;
  const bool isNewFile = Forget(stream, file);
  const bool closed = std::fclose(stream) == 0;
  if (!isNewFile) return closed;
  int error = errno;
  bool placed = false;
  if (keep && closed) {
    placed = renameat(file.Directory, file.Temporary.c_str(), file.Directory, file.Name.c_str()) == 0;
    if (!placed) error = errno;
  }
  if (!placed) unlinkat(file.Directory, file.Temporary.c_str(), 0);
  close(file.Directory);
  const bool ok = keep ? placed : closed;
  if (!ok) errno = error;
  return ok;
}

std::string WriteOutputFile(const std::string& path, std::string_view bytes) {
  std::string directory, name, reason;
  SplitPath(path, directory, name);
  FILE* stream = OpenOutputStream(path, name.c_str(), false, reason);
  if (stream == nullptr) return reason;
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  const int writeError = errno;
  errno = 0;
  const bool closed = CloseWrittenFile(stream);
  const int closeError = errno;
  if (written && closed) return "";
  return std::strerror(!written && writeError != 0 ? writeError : closeError != 0 ? closeError : EIO);
}

}  // namespace zenomap
