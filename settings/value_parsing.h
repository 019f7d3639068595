// Splitting of %ZENOMAP values into numbers and words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The numbers of a comma-separated integer list: blanks may stand before
// each number (not between a number and its comma); reading stops at the
// first place that does not fit, so text after the last number is ignored.
// A number too long for 64 bits is kept as INT64_MIN or INT64_MAX, which
// lies outside every range of the settings.
std::vector<int64_t> ReadIntegerList(const char* text);

// The blanks that separate the words of a settings value.
inline constexpr std::string_view kWordBlanks = " \t\n\v\f\r";
// The separators of a per-player yes/no list: blanks, commas and full stops.
inline constexpr std::string_view kPlayerWordSeparators = " \t\n\v\f\r,.";

// The words of a text: its runs of characters that are none of separators.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators);

// TRUE or YES -> 1, FALSE or NO -> 0 (letter case ignored, no
// abbreviations); anything else -> -1.
int ParseYesNoWord(const std::string& word);
