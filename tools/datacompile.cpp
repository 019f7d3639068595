#include <filesystem>
#include <system_error>

#include "core/files.h"
#include "core/messages.h"
#include "core/status.h"
#include "tools/datafiles.h"
#include "tools/datatext.h"
#include "tools/zenodata.h"

namespace zenomap {

namespace {

// One checked value per column of a record, ready for the store.
struct ParsedValue {
  std::string Text;
  uint32_t Number = 0;
};
using ParsedRecords = std::vector<std::vector<ParsedValue>>;

// Goes on after a bad field so that one run reports the faults of the whole record. The parse call
// stands before "&& ok" for that reason; the other way round it would be skipped after the first
// fault.
bool ParseRecord(const DataFile& file, const TextTable& table, const TextRecord& record,
                 std::vector<ParsedValue>& values) {
  bool ok = true;
  values.assign(file.Columns.size(), ParsedValue{});
  for (std::size_t c = 0; c < file.Columns.size(); ++c) {
    const DataColumn& column = file.Columns[c];
    // Field 0 is the id, so column c is found at c + 1. ReadTextTable fails on a line with a
    // different number of fields, so the index exists.
    const std::string& field = record.Fields[c + 1];
    if (column.SetText != nullptr)
      ok = ParseNameField(table, record, column.Name, field, column.Width, values[c].Text) && ok;
    else
      ok = ParseNumberField(table, record, column.Name, field, column.Max, values[c].Number) && ok;
  }
  return ok;
}

// The id is compared as text, so 01 is refused where 1 is expected. The count is checked first,
// which reports a surplus record as such whatever its id says.
bool CheckRecordId(const DataFile& file, const TextTable& table, const TextRecord& record, int expected) {
  if (expected > file.Count) {
    PrintError("%s:%d: a record beyond the %d the file holds", table.Path.c_str(), record.Line, file.Count);
    return false;
  }
  if (record.Fields[0] != std::to_string(expected)) {
    PrintError("%s:%d: %s '%s' where %d is expected (records go in order from 1)", table.Path.c_str(), record.Line,
               file.IdColumn, record.Fields[0].c_str(), expected);
    return false;
  }
  return true;
}

bool ParseSource(const DataFile& file, const std::string& sourceDir, ParsedRecords& parsed) {
  TextTable table;
  if (!ReadTextTable(JoinPath(sourceDir, file.Source), DataFileHeader(file), table)) return false;
  bool ok = true;
  parsed.clear();
  for (const TextRecord& record : table.Records) {
    int expected = static_cast<int>(parsed.size()) + 1;
    // A wrong id ends the file at once, since the records after it would most likely be reported
    // as out of order too. Faults in fields only clear ok.
    if (!CheckRecordId(file, table, record, expected)) return false;
    parsed.emplace_back();
    ok = ParseRecord(file, table, record, parsed.back()) && ok;
  }
  // Surplus records were refused above, so a difference here means that records are missing at the
  // end.
  if (ok && static_cast<int>(parsed.size()) != file.Count) {
    PrintError("%s: %zu records where %d are expected", table.Path.c_str(), parsed.size(), file.Count);
    return false;
  }
  return ok;
}

void StoreRecords(GameData& data, const DataFile& file, const ParsedRecords& parsed) {
  // Must come before the setters: it makes a table writable that has not been read. Tables without
  // this need have a null Start.
  if (file.Start != nullptr) file.Start(data);
  for (std::size_t r = 0; r < parsed.size(); ++r) {
    // Ids count from 1, so parsed[0] goes to id 1.
    auto id = static_cast<uint16_t>(r + 1);
    for (std::size_t c = 0; c < file.Columns.size(); ++c) {
      const DataColumn& column = file.Columns[c];
      if (column.SetText != nullptr)
        column.SetText(data, id, parsed[r][c].Text);
      else
        column.SetNumber(data, id, parsed[r][c].Number);
    }
  }
}

bool PrepareDirectory(const std::string& directory) {
  std::error_code error;
  // A directory that already exists is no error here.
  std::filesystem::create_directories(directory, error);
  if (error) {
    PrintError("cannot create directory '%s': %s", directory.c_str(), error.message().c_str());
    return false;
  }
  return true;
}

}  // namespace

bool CompileGameData(GameData& data, const std::string& sourceDir, const std::string& outputDir) {
  const std::vector<DataFile>& files = GameDataFiles();
  std::vector<ParsedRecords> parsed(files.size());
  bool ok = true;
  // ParseSource runs even after an earlier failure, so the faults of all sources show up in one
  // run.
  for (std::size_t f = 0; f < files.size(); ++f) ok = ParseSource(files[f], sourceDir, parsed[f]) && ok;
  if (!ok) {
    PrintError("no data files written: the sources in '%s' have faults", sourceDir.c_str());
    return false;
  }
  if (!PrepareDirectory(outputDir)) return false;
  // Write takes only the data and no path, so the output directory is handed over through these
  // globals.
  gGameDirectory = outputDir;
  gRootDirectory = outputDir;
  for (std::size_t f = 0; f < files.size(); ++f) {
    StoreRecords(data, files[f], parsed[f]);
    const Status written = files[f].Write(data);
    PrintMessages(written);
    // Files written before the failure stay in the output directory.
    if (written.Failed()) return false;
  }
  return true;
}

// The output directory is made before anything is read, and text files already written stay when a
// later binary file fails.
bool DecompileGameData(GameData& data, const std::string& dataDir, const std::string& outputDir) {
  if (!PrepareDirectory(outputDir)) return false;
  gGameDirectory = dataDir;
  gRootDirectory = dataDir;
  for (const DataFile& file : GameDataFiles()) {
    const Status read = file.Read(data);
    PrintMessages(read);
    if (read.Failed()) {
      // A file that cannot be opened has said all there is to say.
      if (!read.Stopped()) PrintError("cannot read '%s' in '%s'", file.Binary, dataDir.c_str());
      return false;
    }
    std::vector<std::vector<std::string>> records;
    // Writes ids from 1 in order, the sequence CheckRecordId asks for when the text is compiled
    // again.
    for (int id = 1; id <= file.Count; ++id) {
      std::vector<std::string> fields{std::to_string(id)};
      for (const DataColumn& column : file.Columns)
        fields.push_back(column.GetText != nullptr ? FormatNameField(column.GetText(data, static_cast<uint16_t>(id)))
                                                   : std::to_string(column.GetNumber(data, static_cast<uint16_t>(id))));
      records.push_back(fields);
    }
    if (!WriteTextTable(JoinPath(outputDir, file.Source), DataFileHeader(file), records)) return false;
  }
  return true;
}

}  // namespace zenomap
