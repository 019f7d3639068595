// The game data files that the data tool converts, each described once: its
// binary file, its text source, and one column per field with the store
// operations that get and set it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/status.h"

namespace zenomap {

struct GameData;

struct DataColumn {
  const char* Name;
  // Name columns: the field width and the text accessors.
  std::size_t Width = 0;
  std::string (*GetText)(const GameData& data, uint16_t id) = nullptr;
  void (*SetText)(GameData& data, uint16_t id, const std::string& text) = nullptr;
  // Number columns: the largest value and the number accessors.
  uint32_t Max = 0;
  uint32_t (*GetNumber)(const GameData& data, uint16_t id) = nullptr;
  void (*SetNumber)(GameData& data, uint16_t id, uint32_t value) = nullptr;
};

struct DataFile {
  const char* Binary;  // host file name, e.g. "hullspec.dat"
  const char* Source;  // text source name, e.g. "hullspec.txt"
  const char* IdColumn;
  int Count;  // records, with ids 1..Count in order
  std::vector<DataColumn> Columns;
  Status (*Read)(GameData& data);
  Status (*Write)(const GameData& data);
  void (*Start)(GameData& data);  // makes the table writable without a read; may be null
};

// Every data file, in the order the tool handles them.
const std::vector<DataFile>& GameDataFiles();

// The header of a file's text form: the id column, then the others.
std::vector<std::string> DataFileHeader(const DataFile& file);

}  // namespace zenomap
