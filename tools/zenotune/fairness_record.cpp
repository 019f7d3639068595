/*
 * Turns a fairness table into lines of text and back, so that a measurement made in one process
 * can be read in another. The measuring side sets the process-wide directories, reads the game,
 * formats the table and writes the file; the reading side accepts the text only when each required
 * value was found and passed its check.
 */
#include "tools/zenotune/fairness_record.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

#include "core/data_directory.h"
#include "core/files.h"
#include "core/integer_reader.h"
#include "core/messages.h"
#include "gamedata/game_data.h"
#include "settings/zconfig.h"
#include "tools/zenotune/file_text.h"

namespace zenomap {

std::string FormatFairnessRecord(const FairnessTable& table) {
  std::string text = "races " + std::to_string(table.Rows.size()) + "\n";
  std::string name;
  for (const FairnessRow& row : table.Rows) {
    // No row matches when there is no least favoured race; the name then stays empty and the line
    // ends after the number.
    if (row.Race == table.LeastFavoured) name = row.Adjective;
  }
  text += "least_favoured " + std::to_string(table.LeastFavoured) + (name.empty() ? "" : " " + name) + "\n";
  for (int c = 0; c < kFairnessColumns; ++c) {
    char value[40];
    // 17 significant digits bring a double back exactly: 1.1 is written as 1.1000000000000001. The
    // longest such text has 24 characters, well within the buffer.
    std::snprintf(value, sizeof value, "%.17g", table.Columns[c].Spread);
    text += std::string("spread ") + kFairnessColumnNames[c] + " " + value + "\n";
  }
  return text;
}

namespace {

bool ReadWhole(const std::string& text, int& value) {
  const std::optional<IntegerRead> number = ReadInteger(text, kPaddedInt64);
  // The range is checked on the wide value before it is narrowed to int; outside 0 to 11 the
  // target is left as it was.
  if (!number || number->value < 0 || number->value > 11) return false;
  value = static_cast<int>(number->value);
  return true;
}

bool ReadSpread(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // The whole word must be a number, so "1.5x" fails. "inf" passes, while "nan" fails because
  // every comparison with it is false.
  return end != text.c_str() && *end == '\0' && value >= 1;
}

int ColumnNamed(const std::string& name) {
  for (int c = 0; c < kFairnessColumns; ++c) {
    if (name == kFairnessColumnNames[c]) return c;
  }
  return -1;
}

}  // namespace

bool ReadFairnessRecord(const std::string& text, FairnessRecord& record) {
  std::istringstream lines(text);
  bool races = false, least = false;
  std::array<bool, kFairnessColumns> spreads{};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name, value;
    // Blank lines and lines of a single word are skipped, as are unknown names further down. If a
    // name is repeated, its last line decides.
    if (!(words >> name >> value)) continue;
    if (name == "races") {
      races = ReadWhole(value, record.Races);
    } else if (name == "least_favoured") {
      least = ReadWhole(value, record.LeastFavoured);
      // Takes the rest of the line, so a name with blanks such as "Player 3" stays whole. If the
      // line ends after the number, the name is not touched, so pass a fresh record.
      std::getline(words >> std::ws, record.LeastFavouredName);
    } else if (name == "spread") {
      const int column = ColumnNamed(value);
      std::string number;
      if (column >= 0 && words >> number) spreads[column] = ReadSpread(number, record.Spreads[column]);
    }
  }
  // On false the record may already be partly filled.
  for (bool found : spreads) {
    if (!found) return false;
  }
  return races && least;
}

int MeasureGameFairness(const std::string& recordPath, const std::string& gameDirectory, const std::string& root) {
  // The stream and the directories are process-wide state and must be set before ReadGameFairness
  // runs.
  SetConsoleStream(stderr);
  gGameDirectory = gameDirectory;
  gRootDirectory = root.empty() ? "." : root;
  // As zenomap and zenoview: without a root directory the names come from
  // the installed data when neither directory holds them.
  gDataDirectory = root.empty() ? FindInstalledDataDirectory() : "";
  const auto data = std::make_unique<GameData>();
  SetAllDefaults(*data);
  FairnessTable table;
  if (!ReadGameFairness(*data, table)) return 1;
  const std::string reason = WriteFileText(recordPath, FormatFairnessRecord(table));
  if (reason.empty()) return 0;
  std::fprintf(stderr, "Error: Can't write file '%s': %s\n", recordPath.c_str(), reason.c_str());
  return 1;
}

}  // namespace zenomap
