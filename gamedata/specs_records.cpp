/*
 * Reads and writes whole files of fixed-size records through a layout given by the caller, and
 * converts between C strings and space-padded name fields. The caller owns the record array and
 * passes its stride, so these functions need not know the record type. Layout, stride and count
 * must all describe that same array.
 */
#include "gamedata/specs_records.h"

#include <cstring>
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/globaldata.h"

namespace zenomap {

bool ReadSpecRecords(const char* name, const RecordLayout* layout, uint16_t entries, void* records, std::size_t stride,
                     int count, const char* shortMessage) {
  std::string path;
  FileHandle stream(OpenGlobalFile(name, path));
  if (!stream) return false;
  // The cast below keeps 16 bits; a count of 65536 would turn into 0 and read nothing.
  ZM_ASSERT(count >= 0 && count <= UINT16_MAX);
  if (ReadRecords(layout, entries, records, stride, static_cast<uint16_t>(count), stream.get())) return true;
  ReportShortGlobalFile(stream.get(), path, shortMessage);
  return false;
}

bool WriteSpecRecords(const char* name, const RecordLayout* layout, uint16_t entries, const void* records,
                      std::size_t stride, int count) {
  FileHandle stream(OpenForWrite(name, InRootDir));
  const auto* record = static_cast<const unsigned char*>(records);
  bool ok = true;
  // Steps by the size in memory, which may differ from the size in the file, and stops at the
  // first failure.
  for (int i = 0; i < count && ok; ++i, record += stride) ok = WriteRecord(layout, entries, record, stream.get());
  // Closing comes first so that it also happens after a failed write.
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) PrintError("Can't write file '%s'", ShownPath(gRootDirectory, name).c_str());
  return ok;
}

void StoreNameField(char* field, std::size_t width, const char* text) {
  ZM_ASSERT(text != nullptr);
  // Looks at no more than width characters, so a longer text is cut. With width 20, "ABC" gives 3
  // copied bytes and 17 spaces.
  std::size_t length = strnlen(text, width);
  std::memcpy(field, text, length);
  std::memset(field + length, ' ', width - length);
}

const char* LoadNameField(const char* field, std::size_t width, char* buffer, char* fallback) {
  char* target = buffer != nullptr ? buffer : fallback;
  std::memcpy(target, field, width);
  // Needs one byte beyond the width; the padding spaces stay in the copy.
  target[width] = '\0';
  return target;
}

}  // namespace zenomap
