// The one reader of decimal integers in text. Every reader of a file, an
// option or a variable names the rule it reads by: where the number may
// stand, whether text may follow it, and what a number too large for its
// result gives. The rules in use are the named ones below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace zenomap {

// What a number too large for the result gives.
enum class IntegerOverflow {
  Refuse32,    // a value outside int32_t is no number
  Refuse64,    // a value outside int64_t is no number
  Saturate64,  // a value beyond int64_t reads as INT64_MIN or INT64_MAX, which
               // then fails the caller's range check
};

struct IntegerRule {
  IntegerOverflow overflow;
  bool skipBlanks;   // blanks (space, tab, LF, VT, FF, CR) before the number are passed over
  bool signAllowed;  // one '+' or '-' may stand directly before the digits
  bool wholeText;    // nothing may follow the digits; otherwise what follows is left unread
};

// Blanks before, a sign, text after left unread, refused beyond 32 bits:
// the numbers of command-line options.
inline constexpr IntegerRule kLeadingInt32 = {IntegerOverflow::Refuse32, true, true, false};
// Blanks before, a sign, text after left unread, saturated beyond 64 bits:
// the numbers of a comma-separated settings list.
inline constexpr IntegerRule kLeadingSaturated = {IntegerOverflow::Saturate64, true, true, false};
// Digits only, right at the start, text after left unread, saturated: the
// numbers inside settings key names (RACE1SHIP2, SHIP12).
inline constexpr IntegerRule kLeadingDigits = {IntegerOverflow::Saturate64, false, false, false};
// Digits only and nothing else, saturated: a template number (PLANET12).
inline constexpr IntegerRule kWholeDigits = {IntegerOverflow::Saturate64, false, false, true};
// A signed number and nothing else, refused beyond 32 bits: the columns of
// the wormhole file.
inline constexpr IntegerRule kWholeInt32 = {IntegerOverflow::Refuse32, false, true, true};
// A signed number and nothing else, refused beyond 64 bits: the words of a
// host option value.
inline constexpr IntegerRule kWholeInt64 = {IntegerOverflow::Refuse64, false, true, true};
// A signed number and nothing else, saturated: the numbers of a map mask.
inline constexpr IntegerRule kWholeSaturated = {IntegerOverflow::Saturate64, false, true, true};
// Blanks before, a signed number, nothing after, refused beyond 64 bits: an
// environment variable holding a number, and the numbers of the options and
// files of zenotune and zenoview.
inline constexpr IntegerRule kPaddedInt64 = {IntegerOverflow::Refuse64, true, true, true};

struct IntegerRead {
  int64_t value;
  std::size_t end;  // index of the first character after the digits
};

constexpr bool IsIntegerBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a decimal integer from text by the rule: empty when there is no
// digit where the number must start, when text follows a whole-text number
// or when the rule refuses the value's size.
constexpr std::optional<IntegerRead> ReadInteger(std::string_view text, const IntegerRule& rule) {
  std::size_t at = 0;
  if (rule.skipBlanks) {
    while (at < text.size() && IsIntegerBlank(text[at])) ++at;
  }
  bool negative = false;
  if (rule.signAllowed && at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  const auto isDigit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  if (!isDigit(at)) return std::nullopt;
  // The magnitude is gathered as unsigned: it holds -INT64_MIN exactly.
  constexpr uint64_t kLimit = uint64_t{1} << 63;
  uint64_t magnitude = 0;
  bool beyond64 = false;
  for (; isDigit(at); ++at) {
    const auto digit = static_cast<uint64_t>(text[at] - '0');
    if (magnitude > (kLimit - digit) / 10) beyond64 = true;
    if (!beyond64) magnitude = magnitude * 10 + digit;
  }
  if (rule.wholeText && at != text.size()) return std::nullopt;
  if (!beyond64 && !negative && magnitude == kLimit) beyond64 = true;  // 2^63 fits only negated
  if (beyond64) {
    if (rule.overflow != IntegerOverflow::Saturate64) return std::nullopt;
    return IntegerRead{negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max(), at};
  }
  const int64_t value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  if (rule.overflow == IntegerOverflow::Refuse32 &&
      (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())) {
    return std::nullopt;
  }
  return IntegerRead{value, at};
}

}  // namespace zenomap
