// One record of the text form: its kind ("planet", "ship", ...), its id and
// its named fields in file order. The same record is written as a line
// "kind id: Field=value ...", as a JSON object or as a CSV row.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zenomap {

struct RecordField {
  enum Type { Number, Text, List, Token };
  std::string Name;
  Type Kind = Number;
  long long Value = 0;            // Number
  std::string Bytes;              // Text byte for byte, or the Token
  std::vector<long long> Values;  // List
};

class RecordLine {
 public:
  RecordLine(std::string_view kind, long id);
  RecordLine& Number(std::string_view field, long long value);
  // The text; trailing spaces dropped when trimmed.
  RecordLine& Text(std::string_view field, std::string_view value, bool trimmed = true);
  // A word of letters and digits shown without quotes (a hex dump).
  RecordLine& Token(std::string_view field, std::string_view word);
  // A list of numbers.
  RecordLine& List(std::string_view field, const uint16_t* values, int count);
  RecordLine& List(std::string_view field, const uint32_t* values, int count);

  const std::string& Kind() const { return kind_; }
  long Id() const { return id_; }
  const std::vector<RecordField>& Fields() const { return fields_; }
  // "kind id: Field=value ...": texts quoted (QuoteText), lists
  // comma-separated.
  std::string str() const;

 private:
  std::string kind_;
  long id_;
  std::vector<RecordField> fields_;
};

// The text in double quotes: printable ASCII kept, the quote, the backslash
// and every other byte as \xNN.
std::string QuoteText(std::string_view text);
// The same without the quotes.
std::string EscapeText(std::string_view text);

}  // namespace zenomap
