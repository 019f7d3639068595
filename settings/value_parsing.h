// Splitting of %ZENOMAP values into numbers and words.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The numbers of a comma-separated integer list: blanks may stand before
// each number (not between a number and its comma); reading stops at the
// first place that does not fit, so text after the last number is ignored.
// A number too long for 64 bits is kept as INT64_MIN or INT64_MAX, which
// lies outside every range of the settings.
std::vector<int64_t> ReadIntegerList(const char* text);

// The words of a text; every character of separators and every blank
// (space, tab, newline, vertical tab, form feed, carriage return) separates.
std::vector<std::string> SplitWords(const char* text, const char* separators);

// TRUE or YES -> 1, FALSE or NO -> 0 (letter case ignored, no
// abbreviations); anything else -> -1.
int ParseYesNoWord(const std::string& word);
