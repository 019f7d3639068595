#include "settings/value_parsing.h"

#include <strings.h>

#include <cctype>
#include <cstring>
#include <limits>

namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an optionally signed decimal number at text; returns false (and
// leaves text) when there is none. Saturates beyond 64 bits.
bool ReadNumber(const char*& text, int64_t& number) {
  const char* p = text;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (!IsDigit(*p)) return false;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t magnitude = 0;
  bool saturated = false;
  for (; IsDigit(*p); ++p) {
    const int digit = *p - '0';
    if (magnitude > (kMax - digit) / 10) saturated = true;
    if (!saturated) magnitude = magnitude * 10 + digit;
  }
  if (saturated) {
    number = negative ? std::numeric_limits<int64_t>::min() : kMax;
  } else {
    number = negative ? -magnitude : magnitude;
  }
  text = p;
  return true;
}

}  // namespace

std::vector<int64_t> ReadIntegerList(const char* text) {
  std::vector<int64_t> numbers;
  const char* p = text;
  while (true) {
    while (IsBlank(*p)) ++p;
    int64_t number = 0;
    if (!ReadNumber(p, number)) break;
    numbers.push_back(number);
    if (*p != ',') break;
    ++p;
  }
  return numbers;
}

std::vector<std::string> SplitWords(const char* text, const char* separators) {
  std::vector<std::string> words;
  std::string word;
  for (const char* p = text;; ++p) {
    const bool separator = *p == '\0' || IsBlank(*p) || std::strchr(separators, *p) != nullptr;
    if (!separator) {
      word += *p;
      continue;
    }
    if (!word.empty()) words.push_back(word);
    word.clear();
    if (*p == '\0') break;
  }
  return words;
}

int ParseYesNoWord(const std::string& word) {
  const char* text = word.c_str();
  if (strcasecmp(text, "TRUE") == 0 || strcasecmp(text, "YES") == 0) return 1;
  if (strcasecmp(text, "FALSE") == 0 || strcasecmp(text, "NO") == 0) return 0;
  return -1;
}
