#include "core/output_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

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

// Writes the bytes to the new file and closes it; "" or the reason.
std::string FillNewFile(int descriptor, int keptMode, const std::string& name, std::string_view bytes) {
  if (keptMode >= 0 && fchmod(descriptor, static_cast<mode_t>(keptMode)) != 0) {
    const int error = errno;
    close(descriptor);
    return std::strerror(error);
  }
  FileHandle stream(OpenFaultStream(descriptor, "wb", name.c_str(), false));
  if (stream == nullptr) return std::strerror(errno);
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size();
  const int writeError = errno;
  errno = 0;
  const bool closed = CloseWrittenFile(stream);
  const int closeError = errno;
  if (written && closed) return "";
  return std::strerror(!written && writeError != 0 ? writeError : closeError != 0 ? closeError : EIO);
}

std::string WriteInDirectory(int directory, const std::string& name, std::string_view bytes) {
  int keptMode = -1;
  if (std::string refused = JudgeOldFile(directory, name, keptMode); !refused.empty()) return refused;
  if (const int error = TakeFaultStep(FaultStep::Open, name.c_str(), false)) return std::strerror(error);
  std::string temporary;
  const int descriptor = CreateBeside(directory, name, temporary);
  if (descriptor < 0) return std::strerror(errno);
  std::string reason = FillNewFile(descriptor, keptMode, name, bytes);
  if (reason.empty() && renameat(directory, temporary.c_str(), directory, name.c_str()) != 0)
    reason = std::strerror(errno);
  if (!reason.empty()) unlinkat(directory, temporary.c_str(), 0);
  return reason;
}

}  // namespace

std::string WriteOutputFile(const std::string& path, std::string_view bytes) {
  std::string directoryPath, name;
  SplitPath(path, directoryPath, name);
  if (name.empty() || name == "." || name == "..") return std::strerror(EISDIR);
  const int directory = open(directoryPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return std::strerror(errno);
  std::string reason = WriteInDirectory(directory, name, bytes);
  close(directory);
  return reason;
}

}  // namespace zenomap
