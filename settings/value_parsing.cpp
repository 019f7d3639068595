#include "settings/value_parsing.h"

#include <strings.h>

#include <optional>
#include <string_view>

#include "core/integer_reader.h"

std::vector<int64_t> ReadIntegerList(const char* text) {
  std::vector<int64_t> numbers;
  std::string_view rest(text);
  while (const std::optional<IntegerRead> number = ReadInteger(rest, kLeadingSaturated)) {
    numbers.push_back(number->value);
    rest.remove_prefix(number->end);
    if (rest.empty() || rest.front() != ',') break;
    rest.remove_prefix(1);
  }
  return numbers;
}

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  std::size_t at = text.find_first_not_of(separators);
  while (at != std::string_view::npos) {
    const std::size_t end = text.find_first_of(separators, at);
    words.emplace_back(text.substr(at, end - at));
    at = text.find_first_not_of(separators, end);
  }
  return words;
}

int ParseYesNoWord(const std::string& word) {
  const char* text = word.c_str();
  if (strcasecmp(text, "TRUE") == 0 || strcasecmp(text, "YES") == 0) return 1;
  if (strcasecmp(text, "FALSE") == 0 || strcasecmp(text, "NO") == 0) return 0;
  return -1;
}
