/*
 * Reads and writes the text form of the data tables: a header line and one record per line, with
 * fields separated by bars and padded with blanks. Reading splits the lines and checks their
 * shape, and the two field parsers then turn single fields into numbers or names and report faults
 * with path and line. Names are escaped on the way out so that splitting and trimming on the way
 * in cannot change them. Failures are printed where they are found, and callers get only true or
 * false.
 */
#include "tools/datatext.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/escape.h"
#include "core/files.h"
#include "core/messages.h"
#include "core/output_file.h"

namespace zenomap {

namespace {

std::string Trim(const std::string& text) {
  std::size_t start = text.find_first_not_of(" \t");
  // A text of blanks alone has no first character to keep, and substr with npos as its start would
  // throw.
  if (start == std::string::npos) return "";
  std::size_t end = text.find_last_not_of(" \t");
  return text.substr(start, end - start + 1);
}

// A line with n bars gives n + 1 fields, so "3 | " yields 3 and an empty field. Escapes are not
// looked at, which is why a bar inside a name has to be written as \x7C.
std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = line.find('|', start);
    fields.push_back(Trim(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
    if (bar == std::string::npos) return fields;
    start = bar + 1;
  }
}

std::string JoinColumns(const std::vector<std::string>& columns) {
  std::string header;
  for (std::size_t i = 0; i < columns.size(); ++i) header += (i ? " | " : "") + columns[i];
  return header;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  FileHandle stream(std::fopen(path.c_str(), "rb"));
  if (!stream) {
    PrintError("cannot open '%s': %s", path.c_str(), std::strerror(errno));
    return false;
  }
  std::string line;
  int c;
  while ((c = std::fgetc(stream.get())) != EOF) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  // fgetc returns EOF both at the end and on an error; without this check a broken read would pass
  // for a short file.
  if (std::ferror(stream.get())) {
    PrintError("cannot read '%s'", path.c_str());
    return false;
  }
  // Keeps a last line that has no newline. After a final newline the rest is empty and adds no
  // line.
  if (!line.empty()) lines.push_back(line);
  // The file is opened in binary mode, so lines ending in CR LF still carry the CR.
  for (std::string& l : lines)
    if (!l.empty() && l.back() == '\r') l.pop_back();
  return true;
}

bool IsSkipped(const std::string& line) {
  std::string trimmed = Trim(line);
  return trimmed.empty() || trimmed[0] == '#';
}

// Gives -1 for anything that is no hex digit; Unescape relies on this to refuse a broken escape.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes the escapes; false at a backslash that starts no escape.
bool Unescape(const std::string& field, std::string& name) {
  name.clear();
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      name += field[i];
    } else if (i + 1 < field.size() && field[i + 1] == '\\') {
      name += '\\';
      ++i;
    } else if (i + 3 < field.size() && field[i + 1] == 'x' && HexDigit(field[i + 2]) >= 0 &&
               HexDigit(field[i + 3]) >= 0) {
      // For \x7C this is 7 * 16 + 12 = 124, the bar. The index then moves 3 on, and the loop adds
      // the fourth character.
      name += static_cast<char>(HexDigit(field[i + 2]) * 16 + HexDigit(field[i + 3]));
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

// A missing or wrong header ends the reading, because the fields could not be matched to columns.
// A wrong number of fields only marks the table as failed, so further lines are still checked.
bool ReadTextTable(const std::string& path, const std::vector<std::string>& columns, TextTable& table) {
  table.Path = path;
  table.Records.clear();
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return false;
  bool ok = true;
  bool headerSeen = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Counts from 1 and includes comments and blank lines, so messages give the line an editor
    // shows.
    int line = static_cast<int>(i + 1);
    if (IsSkipped(lines[i])) continue;
    std::vector<std::string> fields = SplitFields(lines[i]);
    if (!headerSeen) {
      headerSeen = true;
      if (fields != columns) {
        PrintError("%s:%d: the header line should be '%s'", path.c_str(), line, JoinColumns(columns).c_str());
        return false;
      }
    } else if (fields.size() != columns.size()) {
      PrintError("%s:%d: %zu fields where %zu are expected ('%s')", path.c_str(), line, fields.size(), columns.size(),
                 JoinColumns(columns).c_str());
      ok = false;
    } else {
      table.Records.push_back(TextRecord{line, fields});
    }
  }
  if (!headerSeen) {
    PrintError("%s: no header line '%s'", path.c_str(), JoinColumns(columns).c_str());
    return false;
  }
  return ok;
}

bool ParseNumberField(const TextTable& table, const TextRecord& record, const std::string& column,
                      const std::string& field, uint32_t max, uint32_t& value) {
  // Ten digits are enough for the largest 32-bit number, 4294967295, and keep stoull far from
  // overflow: 9999999999 still fits and is then refused by the comparison with max. Signs, blanks
  // and an empty field fail the digit test.
  bool digits = !field.empty() && field.size() <= 10 &&
                std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
  unsigned long long number = digits ? std::stoull(field) : 0;
  if (!digits || number > max) {
    PrintError("%s:%d: %s '%s' is not a whole number from 0 to %u", table.Path.c_str(), record.Line, column.c_str(),
               field.c_str(), max);
    return false;
  }
  value = static_cast<uint32_t>(number);
  return true;
}

bool ParseNameField(const TextTable& table, const TextRecord& record, const std::string& column,
                    const std::string& field, std::size_t width, std::string& name) {
  if (!Unescape(field, name)) {
    PrintError("%s:%d: %s '%s' has a backslash that is neither \\\\ nor \\xNN", table.Path.c_str(), record.Line,
               column.c_str(), field.c_str());
    return false;
  }
  // The length is taken after the escapes are undone, so \x7C counts as one character.
  if (name.size() > width) {
    PrintError("%s:%d: %s '%s' is longer than %zu characters", table.Path.c_str(), record.Line, column.c_str(),
               field.c_str(), width);
    return false;
  }
  return true;
}

// Trailing blanks are dropped as padding. A blank at the start is written as \x20, since Trim
// would remove it on reading; blanks further in stay as they are.
std::string FormatNameField(const std::string& stored) {
  std::size_t length = stored.size();
  while (length > 0 && stored[length - 1] == ' ') --length;
  std::string text;
  for (std::size_t i = 0; i < length; ++i) {
    // Without the cast, bytes from 0x80 could be negative and print as more than two hex digits.
    unsigned char c = static_cast<unsigned char>(stored[i]);
    if (c == '\\') {
      text += "\\\\";
    } else if (c < 0x20 || c >= 0x7F || c == '|' || (c == ' ' && i == 0)) {
      // Holds the backslash, the x, two digits and the terminator.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      text += escape;
    } else {
      text += static_cast<char>(c);
    }
  }
  return text;
}

bool WriteTextTable(const std::string& path, const std::vector<std::string>& columns,
                    const std::vector<std::vector<std::string>>& records) {
  // The widest field of a column, header included, sets its width, so that the bars line up.
  std::vector<std::size_t> widths;
  for (const std::string& column : columns) widths.push_back(column.size());
  for (const auto& record : records)
    for (std::size_t i = 0; i < record.size() && i < widths.size(); ++i)
      widths[i] = std::max(widths[i], record[i].size());
  auto format = [&](const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) line += " | ";
      line += fields[i];
      // The last field gets no padding. If it is empty, the blank after the bar is stripped as
      // well, but the bar stays and SplitFields still finds an empty field after it.
      if (i + 1 < fields.size()) line += std::string(widths[i] - fields[i].size(), ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line + "\n";
  };
  std::string text = format(columns);
  for (const auto& record : records) text += format(record);
  // An empty reason means that the file was written.
  const std::string reason = WriteOutputFile(path, text);
  if (!reason.empty()) PrintError("Can't write file '%s': %s", EscapeControlBytes(path).c_str(), reason.c_str());
  return reason.empty();
}

}  // namespace zenomap
