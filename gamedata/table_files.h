// The reader and writer of the global data files that are a table's
// records one after the other (the component tables, the star map), for the
// files of gamedata only.
#pragma once

#include <array>
#include <string>

#include "core/files.h"
#include "core/status.h"
#include "gamedata/globaldata.h"
#include "gamedata/record_encoding.h"
#include "gamedata/table.h"

namespace zenomap {

// What a global data file of records is: its name, its record layout and the
// message of a short file (null: "Can't read file '%s'").
struct TableFile {
  const char* Name;
  const RecordLayout* Layout;
  uint16_t Entries;
  const char* ShortMessage = nullptr;
};

template <std::size_t N>
constexpr TableFile FileOf(const char* name, const std::array<RecordLayoutEntry, N>& layout,
                           const char* shortMessage = nullptr) {
  return {name, layout.data(), static_cast<uint16_t>(N), shortMessage};
}

// Reads the table's records from the file found by OpenGlobalFile. Fails
// without a message when it is found nowhere, stops as OpenGlobalFile says
// when it cannot be read, and fails as ReportShortGlobalFile says when it
// ends before the last record.
template <typename Spec, int Count>
Status ReadTableFile(GameData& data, Table<Spec, Count>& table, const TableFile& file) {
  Status status;
  Spec* records = table.Records().data();
  std::string path;
  FileHandle stream(OpenGlobalFile(data, file.Name, path, status));
  if (!stream) {
    status.MarkFailed();
    return status;
  }
  if (!ReadRecords(file.Layout, file.Entries, records, sizeof(Spec), Count, stream.get()))
    ReportShortGlobalFile(stream.get(), path, status, file.ShortMessage);
  return status;
}

// Writes every record to the file in the root directory; fails with "Can't
// write file '%s'" when a write or the close fails, stops as OpenForWrite
// says when it cannot be opened.
template <typename Spec, int Count>
Status WriteTableFile(const Table<Spec, Count>& table, const TableFile& file) {
  Status status;
  FileHandle stream(OpenForWrite(file.Name, InRootDir, status));
  if (!stream) return status;
  bool ok = true;
  for (const Spec& record : table.Records()) {
    if (!ok) break;
    ok = WriteRecord(file.Layout, file.Entries, &record, stream.get());
  }
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) status.Fail("Can't write file '%s'", ShownPath(gRootDirectory, file.Name).c_str());
  return status;
}

}  // namespace zenomap
