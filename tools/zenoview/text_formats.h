// The three shapes of the text form of a file: the plain lines, JSON Lines
// (one object per record, for jq and scripts) and CSV (one table per kind of
// record, with a header row, for spreadsheets).
#pragma once

#include <string>

#include "tools/zenoview/dumpers.h"

namespace zenomap {

enum class TextFormat { Lines, JsonLines, Csv };

// "lines", "jsonl" or "csv"; false for anything else.
bool ParseTextFormat(const std::string& name, TextFormat& format);

// The dump of the file known as fileName ("pdata.hst") in the format, every
// line ending in "\n":
// - Lines: the summary line, then "kind id: Field=value ..." per record.
// - JsonLines: per record {"file":"pdata.hst","kind":"planet","id":1,
//   "Owner":1,...}: numbers as JSON numbers, lists as arrays, texts as
//   strings in which every byte stands for one character of the same code
//   (bytes outside printable ASCII as \u00NN), so the bytes come back exactly.
//   No summary line: every line is a record.
// - Csv: for each kind of record in the order of its first record, a header
//   row "file,kind,id,Field,..." and one row per record; texts as in the
//   lines form without their quotes (printable ASCII, other bytes as \xNN),
//   lists and texts holding a comma in double quotes. A blank line follows
//   every table.
std::string FormatDump(const std::string& fileName, const FileDump& dump, TextFormat format);

}  // namespace zenomap
