// The fairness of one game directory, measured by a child process of the
// tuner (the fairness library works on the process-wide store tables, so
// each measurement gets a process of its own and many run side by side)
// and handed to the parent as "name value" lines.
#pragma once

#include <array>
#include <string>

#include "tools/zenoview/fairness/fairness.h"

namespace zenomap {

struct FairnessRecord {
  std::array<double, kFairnessColumns> Spreads{};
  int Races = 0;
  int LeastFavoured = 0;          // 0 below two races
  std::string LeastFavouredName;  // its adjective, "Player N" without race names
};

// The record of a table: "races N", "least_favoured N Name", then
// "spread COLUMN VALUE" for every column, VALUE exact to the last bit
// ("inf" for infinity).
std::string FormatFairnessRecord(const FairnessTable& table);

// False when the races, the least favoured race or a column's spread is
// missing or unreadable.
bool ReadFairnessRecord(const std::string& text, FairnessRecord& record);

// Measures the game in gameDirectory (root: the root directory, empty for
// the current directory) with a fresh store, as the viewer does, and writes
// the record to recordPath. 0 when it is written; 1 after an error message
// on standard error.
int MeasureGameFairness(const std::string& recordPath, const std::string& gameDirectory, const std::string& root);

}  // namespace zenomap
