/*
 * Collects a record's fields one by one and writes them out as a line of text. The adding methods
 * append to one list and return the record itself, so calls can be chained, and the order of the
 * calls is the order in the line. Each adder fills the one value member that belongs to the
 * field's Kind, and str() chooses by Kind which member to read, so a new kind needs both an adder
 * and a case there.
 */
#include "tools/zenoview/record_line.h"

#include <cstdio>

namespace zenomap {

RecordLine::RecordLine(std::string_view kind, long id) : kind_(kind), id_(id) {}

namespace {

RecordField Field(std::string_view name, RecordField::Type kind) {
  RecordField f;
  f.Name = name;
  f.Kind = kind;
  return f;
}

}  // namespace

RecordLine& RecordLine::Number(std::string_view field, long long value) {
  fields_.push_back(Field(field, RecordField::Number));
  fields_.back().Value = value;
  return *this;
}

RecordLine& RecordLine::Text(std::string_view field, std::string_view value, bool trimmed) {
  // Only spaces at the end go; a text of nothing but spaces becomes empty and prints as "".
  if (trimmed) {
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  }
  fields_.push_back(Field(field, RecordField::Text));
  fields_.back().Bytes = value;
  return *this;
}

RecordLine& RecordLine::Token(std::string_view field, std::string_view word) {
  fields_.push_back(Field(field, RecordField::Token));
  fields_.back().Bytes = word;
  return *this;
}

RecordLine& RecordLine::List(std::string_view field, const uint16_t* values, int count) {
  fields_.push_back(Field(field, RecordField::List));
  // A count of 0 is allowed and prints as the name and the equals sign with nothing after it.
  fields_.back().Values.assign(values, values + count);
  return *this;
}

RecordLine& RecordLine::List(std::string_view field, const uint32_t* values, int count) {
  fields_.push_back(Field(field, RecordField::List));
  fields_.back().Values.assign(values, values + count);
  return *this;
}

std::string RecordLine::str() const {
  std::string line = kind_ + ' ' + std::to_string(id_) + ':';
  for (const RecordField& f : fields_) {
    line += ' ' + f.Name + '=';
    switch (f.Kind) {
      case RecordField::Number: line += std::to_string(f.Value); break;
      case RecordField::Text: line += QuoteText(f.Bytes); break;
      case RecordField::Token: line += f.Bytes; break;
      case RecordField::List:
        for (std::size_t i = 0; i < f.Values.size(); ++i) line += (i > 0 ? "," : "") + std::to_string(f.Values[i]);
        break;
    }
  }
  return line;
}

std::string EscapeText(std::string_view text) {
  std::string out;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // The backslash is escaped too, so a backslash in the output can only begin an escape and the
    // bytes can be recovered: a"b becomes a\x22b.
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += ch;
    } else {
      char escape[8];
      // An escape takes four characters and the closing zero, which fits the buffer.
      std::snprintf(escape, sizeof escape, "\\x%02X", unsigned{c});
      out += escape;
    }
  }
  return out;
}

std::string QuoteText(std::string_view text) { return '"' + EscapeText(text) + '"'; }

}  // namespace zenomap
