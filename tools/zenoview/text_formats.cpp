// JSON is written by hand: the viewer only writes it, every value is a
// number, a list of numbers or a byte string, and the few escaping rules fit
// in a dozen lines, so a library would add a dependency without taking work.
#include "tools/zenoview/text_formats.h"

#include <cstdio>
#include <map>
#include <vector>

namespace zenomap {

namespace {

// Turns a dump into plain lines, JSON Lines or CSV, building the whole text in memory. FormatDump
// picks the form. JSON is written record by record, while CSV first sorts the records into one
// table per kind, because a header row needs the field names of the whole table before the first
// row can be written. JsonValue and CsvValue decide by the field's kind how a value is written.
std::string JsonString(const std::string& bytes) {
  std::string out = "\"";
  for (char ch : bytes) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c >= 0x20 && c < 0x7F) {
      out += ch;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", unsigned{c});
      out += escape;
    }
  }
  return out + '"';
}

std::string JoinNumbers(const std::vector<long long>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) text += (i > 0 ? "," : "") + std::to_string(values[i]);
  return text;
}

// Texts and tokens both leave the switch and become quoted JSON strings.
std::string JsonValue(const RecordField& f) {
  switch (f.Kind) {
    case RecordField::Number: return std::to_string(f.Value);
    case RecordField::List: return "[" + JoinNumbers(f.Values) + "]";
    case RecordField::Text:
    case RecordField::Token: break;
  }
  return JsonString(f.Bytes);
}

std::string JsonLine(const std::string& fileName, const RecordLine& record) {
  std::string line = "{\"file\":" + JsonString(fileName) + ",\"kind\":" + JsonString(record.Kind()) +
                     ",\"id\":" + std::to_string(record.Id());
  for (const RecordField& f : record.Fields()) line += "," + JsonString(f.Name) + ":" + JsonValue(f);
  return line + "}\n";
}

// A list of 5 and 7 arrives as 5,7 and must be quoted to remain one cell; a list with a single
// number stays bare.
std::string CsvCell(const std::string& text) { return text.find(',') == std::string::npos ? text : "\"" + text + "\""; }

std::string CsvValue(const RecordField& f) {
  switch (f.Kind) {
    case RecordField::Number: return std::to_string(f.Value);
    case RecordField::List: return CsvCell(JoinNumbers(f.Values));
    case RecordField::Text: return CsvCell(EscapeText(f.Bytes));
    case RecordField::Token: break;
  }
  return f.Bytes;
}

// The records of one kind with the union of their field names, in the order
// the names first appear.
struct CsvTable {
  std::vector<std::string> Columns;
  // These point into the dump's Records, so the dump must outlive the table and stay unchanged
  // meanwhile.
  std::vector<const RecordLine*> Rows;
};

std::string CsvText(const std::string& fileName, const CsvTable& table, const std::string& kind) {
  std::string text = "file,kind,id";
  for (const std::string& column : table.Columns) text += "," + column;
  text += "\n";
  for (const RecordLine* record : table.Rows) {
    std::map<std::string, std::string> cells;
    // Keyed by name, so a record may hold its fields in another order than the header. If a name
    // occurs twice, the last value wins.
    for (const RecordField& f : record->Fields()) cells[f.Name] = CsvValue(f);
    text += CsvCell(fileName) + "," + kind + "," + std::to_string(record->Id());
    // A column this record lacks yields an empty string through operator[], which keeps the later
    // cells under their headers.
    for (const std::string& column : table.Columns) text += "," + cells[column];
    text += "\n";
  }
  return text + "\n";
}

std::string Csv(const std::string& fileName, const FileDump& dump) {
  // Keeps the order of first appearance, which the map loses by sorting its keys.
  std::vector<std::string> kinds;
  std::map<std::string, CsvTable> tables;
  for (const RecordLine& record : dump.Records) {
    // Must come before the lookup below, which inserts the kind and would make it look known.
    if (!tables.contains(record.Kind())) kinds.push_back(record.Kind());
    CsvTable& table = tables[record.Kind()];
    table.Rows.push_back(&record);
    for (const RecordField& f : record.Fields()) {
      bool known = false;
      for (const std::string& column : table.Columns) known = known || column == f.Name;
      if (!known) table.Columns.push_back(f.Name);
    }
  }
  std::string text;
  for (const std::string& kind : kinds) text += CsvText(fileName, tables[kind], kind);
  return text;
}

}  // namespace

// An unknown name leaves format untouched.
bool ParseTextFormat(const std::string& name, TextFormat& format) {
  if (name == "lines")
    format = TextFormat::Lines;
  else if (name == "jsonl")
    format = TextFormat::JsonLines;
  else if (name == "csv")
    format = TextFormat::Csv;
  else
    return false;
  return true;
}

std::string FormatDump(const std::string& fileName, const FileDump& dump, TextFormat format) {
  std::string text;
  switch (format) {
    case TextFormat::Lines:
      text = dump.Summary + "\n";
      for (const RecordLine& record : dump.Records) text += record.str() + "\n";
      break;
    case TextFormat::JsonLines:
      for (const RecordLine& record : dump.Records) text += JsonLine(fileName, record);
      break;
    case TextFormat::Csv: text = Csv(fileName, dump); break;
  }
  return text;
}

}  // namespace zenomap
