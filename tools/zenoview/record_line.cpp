#include "tools/zenoview/record_line.h"

#include <cstdio>

RecordLine::RecordLine(std::string_view kind, long id) {
  line_.assign(kind);
  line_ += ' ';
  line_ += std::to_string(id);
  line_ += ':';
}

void RecordLine::Begin(std::string_view field) {
  line_ += ' ';
  line_ += field;
  line_ += '=';
}

RecordLine& RecordLine::Number(std::string_view field, long long value) {
  Begin(field);
  line_ += std::to_string(value);
  return *this;
}

RecordLine& RecordLine::Text(std::string_view field, std::string_view value, bool trimmed) {
  if (trimmed) {
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  }
  Begin(field);
  line_ += QuoteText(value);
  return *this;
}

RecordLine& RecordLine::List(std::string_view field, const uint16_t* values, int count) {
  Begin(field);
  for (int i = 0; i < count; ++i) {
    if (i > 0) line_ += ',';
    line_ += std::to_string(values[i]);
  }
  return *this;
}

RecordLine& RecordLine::List(std::string_view field, const uint32_t* values, int count) {
  Begin(field);
  for (int i = 0; i < count; ++i) {
    if (i > 0) line_ += ',';
    line_ += std::to_string(values[i]);
  }
  return *this;
}

std::string QuoteText(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += ch;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", unsigned{c});
      out += escape;
    }
  }
  out += '"';
  return out;
}
