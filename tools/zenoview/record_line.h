// One line of the text form: "kind id: Field=value ...".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class RecordLine {
 public:
  RecordLine(std::string_view kind, long id);
  RecordLine& Number(std::string_view field, long long value);
  // The text quoted; trailing spaces dropped when trimmed.
  RecordLine& Text(std::string_view field, std::string_view value, bool trimmed = true);
  // Comma-separated numbers.
  RecordLine& List(std::string_view field, const uint16_t* values, int count);
  RecordLine& List(std::string_view field, const uint32_t* values, int count);
  const std::string& str() const { return line_; }

 private:
  void Begin(std::string_view field);
  std::string line_;
};

// The text in double quotes: printable ASCII kept, the quote, the backslash
// and every other byte as \xNN.
std::string QuoteText(std::string_view text);
