// The text form of the game data files: one record a line, fields separated
// by '|', a header line naming the columns first. Spaces around a field are
// not part of it; lines that are empty or start with '#' are skipped.
//
// Names keep every byte except '|' and '\'; the writer spells out bytes that
// the text form could not carry otherwise (a backslash, '|', a leading
// space, control and non-ASCII bytes) as \\ and \xNN, so that a binary file
// survives the way through text and back. The one exception is a zero byte
// inside a name: the store ends a name there and pads it with spaces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zenomap {

struct TextRecord {
  int Line = 0;                     // line number in the file, from 1
  std::vector<std::string> Fields;  // trimmed, in column order
};

struct TextTable {
  std::string Path;  // for messages
  std::vector<TextRecord> Records;
};

// Reads a text table whose header must name exactly these columns, and whose
// records must have one field per column. Prints every fault found, as
// "%s:%d: ..." with the path and line, and returns false after any.
bool ReadTextTable(const std::string& path, const std::vector<std::string>& columns, TextTable& table);

// A field as a whole number 0..max; prints "%s:%d: %s '%s' is not a whole
// number from 0 to %u" and returns false otherwise.
bool ParseNumberField(const TextTable& table, const TextRecord& record, const std::string& column,
                      const std::string& field, uint32_t max, uint32_t& value);

// A name field with its escapes undone, at most width bytes; prints the fault
// and returns false otherwise.
bool ParseNameField(const TextTable& table, const TextRecord& record, const std::string& column,
                    const std::string& field, std::size_t width, std::string& name);

// The text form of a stored name: trailing spaces (padding) dropped, the
// bytes the text form cannot carry as escapes.
std::string FormatNameField(const std::string& stored);

// Writes the header and the records with every column but the last padded
// to its widest entry, through WriteOutputFile (core/output_file.h): a link
// at the path is replaced, never written through. False after "Can't write
// file '%s': %s" with the reason when the file cannot be written; the old
// file is then as it was.
bool WriteTextTable(const std::string& path, const std::vector<std::string>& columns,
                    const std::vector<std::vector<std::string>>& records);

}  // namespace zenomap
