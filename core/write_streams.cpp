/*
 * Opens a file in two layers: openat yields the descriptor, then a stdio stream is put on top of
 * it. The fault plan is asked before the file system is touched, so a planned open failure neither
 * creates nor truncates the file.
 */
#include "core/write_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/fault_plan.h"

namespace zenomap {

namespace {

int OpenFlags(WriteMode mode) {
  switch (mode) {
    case WriteMode::Truncate: return O_WRONLY | O_CREAT | O_TRUNC;
    case WriteMode::Append: return O_WRONLY | O_CREAT | O_APPEND;
    case WriteMode::Update: return O_RDWR;
    case WriteMode::CreateUpdate: return O_RDWR | O_CREAT | O_TRUNC;
  }
  return O_WRONLY;
}

// Must match OpenFlags mode for mode. Update has no O_CREAT there, so a missing file already fails
// in openat.
const char* StreamMode(WriteMode mode) {
  switch (mode) {
    case WriteMode::Truncate: return "wb";
    case WriteMode::Append: return "ab";
    case WriteMode::Update: return "r+b";
    case WriteMode::CreateUpdate: return "w+b";
  }
  return "wb";
}

}  // namespace

FILE* OpenWriteStream(int directory, const char* path, const char* name, WriteMode mode, int extraFlags, bool counted) {
  if (const int error = TakeFaultStep(FaultStep::Open, name, counted)) {
    errno = error;
    return nullptr;
  }
  const int descriptor = openat(directory, path, OpenFlags(mode) | O_CLOEXEC | extraFlags, 0666);
  if (descriptor < 0) return nullptr;
  return OpenFaultStream(descriptor, StreamMode(mode), name, counted);
}

}  // namespace zenomap
