// Splitting of %ZENOMAP values into numbers and words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/integer_reader.h"

namespace zenomap {

// The numbers of a comma-separated integer list: blanks may stand before
// each number (not between a number and its comma); reading stops at the
// first place that does not fit, so text after the last number is ignored.
// A number too long for 64 bits is kept as INT64_MIN or INT64_MAX, which
// lies outside every range of the settings. Usable while compiling, for the
// start values of the settings.
constexpr std::vector<int64_t> ReadIntegerList(std::string_view text) {
  std::vector<int64_t> numbers;
  while (const std::optional<IntegerRead> number = ReadInteger(text, kLeadingSaturated)) {
    numbers.push_back(number->value);
    text.remove_prefix(number->end);
    if (text.empty() || text.front() != ',') break;
    text.remove_prefix(1);
  }
  return numbers;
}

// The blanks that separate the words of a settings value.
inline constexpr std::string_view kWordBlanks = " \t\n\v\f\r";
// The separators of a per-player yes/no list: blanks, commas and full stops.
inline constexpr std::string_view kPlayerWordSeparators = " \t\n\v\f\r,.";

// The words of a text: its runs of characters that are none of separators.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators);

// TRUE or YES -> 1, FALSE or NO -> 0 (letter case ignored, no
// abbreviations); anything else -> -1.
constexpr int ParseYesNoWord(std::string_view word) {
  const auto is = [word](std::string_view name) {
    if (word.size() != name.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      const char c = word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
      if (c != name[i]) return false;
    }
    return true;
  };
  if (is("TRUE") || is("YES")) return 1;
  if (is("FALSE") || is("NO")) return 0;
  return -1;
}

}  // namespace zenomap
