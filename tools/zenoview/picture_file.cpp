/*
 * Writes a text beside its final name and renames it over that name only after the close has
 * succeeded. Each failure prints one error and returns false, and a temporary that had been opened
 * is removed.
 */
#include "tools/zenoview/picture_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/files.h"
#include "core/messages.h"

namespace zenomap {

bool WritePictureFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".part";
  FileHandle stream(std::fopen(temporary.c_str(), "wb"));
  if (stream == nullptr) {
    PrintError("Can't write file '%s': %s", path.c_str(), std::strerror(errno));
    return false;
  }
  std::fwrite(text.data(), 1, text.size(), stream.get());
  if (!CloseWrittenFile(stream)) {
    // Kept before the cleanup, since remove can change errno.
    const int reason = errno;
    std::remove(temporary.c_str());
    PrintError("Can't write file '%s': %s", path.c_str(), std::strerror(reason));
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    std::remove(temporary.c_str());
    PrintError("Can't write file '%s': %s", path.c_str(), std::strerror(reason));
    return false;
  }
  return true;
}

}  // namespace zenomap
