/*
 * Keeps file contents in strings on one process-wide list and serves them as stdio streams through
 * fopencookie. A writing stream's cookie is the KeptFile itself; a reading stream's is a
 * heap-allocated ReadCursor that points at one. Both reach into the list, so clearing it while
 * such a stream is open leaves a dangling pointer.
 */
#include "core/kept_files.h"

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <list>
#include <string>

#include "core/messages.h"

namespace zenomap {

namespace {

struct KeptFile {
  std::string Name;
  std::string Bytes;
};

// Few files (the two map files); a list keeps each where a stream's cookie
// points at it.
std::list<KeptFile>& KeptFiles() {
  static std::list<KeptFile> files;
  return files;
}

KeptFile* FindKept(const char* name) {
  for (KeptFile& file : KeptFiles())
    if (file.Name == name) return &file;
  return nullptr;
}

// The stream buffers, so written bytes may arrive here only at a flush or the close.
ssize_t AppendBytes(void* cookie, const char* bytes, size_t size) {
  static_cast<KeptFile*>(cookie)->Bytes.append(bytes, size);
  return static_cast<ssize_t>(size);
}

// Where a reading stream is in its file.
struct ReadCursor {
  const KeptFile* File;
  std::size_t At = 0;
};

ssize_t CopyBytes(void* cookie, char* buffer, size_t size) {
  auto* cursor = static_cast<ReadCursor*>(cookie);
  const std::string& bytes = cursor->File->Bytes;
  // At never passes the end, so the subtraction cannot wrap. With 10 bytes kept, At 8 and size 4,
  // two are copied; the next call gives 0, which stdio takes as end of file.
  const std::size_t count = std::min(size, bytes.size() - cursor->At);
  std::copy_n(bytes.data() + cursor->At, count, buffer);
  cursor->At += count;
  return static_cast<ssize_t>(count);
}

// Run by fclose, since the reading stream owns its cursor; a KeptFile stays on the list instead.
int ForgetCursor(void* cookie) {
  delete static_cast<ReadCursor*>(cookie);
  return 0;
}

}  // namespace

FILE* OpenKeptFileForWrite(const char* name) {
  KeptFile* file = FindKept(name);
  if (file == nullptr) file = &KeptFiles().emplace_back(KeptFile{name, {}});
  file->Bytes.clear();
  const cookie_io_functions_t functions = {nullptr, AppendBytes, nullptr, nullptr};
  FILE* stream = fopencookie(file, "w", functions);
  if (stream == nullptr) FatalError("unable to open '%s' for writing: %s", name, std::strerror(errno));
  return stream;
}

FILE* OpenKeptFileForRead(const char* name) {
  const KeptFile* file = FindKept(name);
  if (file == nullptr) return nullptr;
  auto* cursor = new ReadCursor{file};
  const cookie_io_functions_t functions = {CopyBytes, nullptr, nullptr, ForgetCursor};
  FILE* stream = fopencookie(cursor, "r", functions);
  if (stream == nullptr) {
    delete cursor;
    FatalError("unable to open '%s' for reading: %s", name, std::strerror(errno));
  }
  return stream;
}

void DiscardKeptFiles() { KeptFiles().clear(); }

}  // namespace zenomap
