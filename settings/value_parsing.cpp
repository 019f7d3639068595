/*
 * Cuts a text into words in one pass.
 */
#include "settings/value_parsing.h"

namespace zenomap {

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  std::size_t at = text.find_first_not_of(separators);
  while (at != std::string_view::npos) {
    const std::size_t end = text.find_first_of(separators, at);
    words.emplace_back(text.substr(at, end - at));
    // After the last word end is npos; substr clamps the length and this search ends the loop.
    at = text.find_first_not_of(separators, end);
  }
  return words;
}

}  // namespace zenomap
