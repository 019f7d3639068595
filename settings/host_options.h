// The table of the host options, made from the rows of
// gamedata/host_option_list.h: name, element count, type, accepted range,
// fill flag, default text and where the values live in HostConfig.
// Also the option lookup (letter case ignored, old names accepted as aliases)
// and the keyword matching shared by all keyword types.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gamedata/hostconfig.h"

namespace zenomap {

struct HostOption {
  const char* Name;
  int32_t Count;  // elements; for strings the buffer size with terminator
  HostOptionType Type;
  int32_t Min;  // accepted numbers; for tristate Max is the highest value
  int32_t Max;
  bool Fill;            // a short list is completed by repeating its last value
  const char* Default;  // parsed like a value; "$Name" refers to another option
  std::size_t Offset;   // of the first element in HostConfig
  std::size_t Size;     // bytes of all elements in HostConfig
};

constexpr int kHostOptionCount = 0
#define ZM_HOST_OPTION(...) +1  // NOLINT(bugprone-macro-parentheses): adds one per row
#include "gamedata/host_option_list.h"
#undef ZM_HOST_OPTION
    ;
extern const std::array<HostOption, kHostOptionCount> kHostOptionTable;

// Bytes of one element of an option of this type in HostConfig.
constexpr std::size_t HostElementSize(HostOptionType type) {
  switch (type) {
    case HostOptionType::Unsigned16:
    case HostOptionType::Signed16:
    case HostOptionType::ScoringMethod: return 2;
    case HostOptionType::String: return 1;
    default: return 4;
  }
}

// The type's name as messages show it ("unsigned 16 bit", "boolean", ...).
const char* HostOptionTypeName(HostOptionType type);

// Index of the option with this name, letter case ignored; the old names
// (CPEnableRumor, RaceTaxRate, CPNumMinefields, NativeClansRange,
// NativeTypeFrequencies, NativeGovFrequencies) give the option they stand
// for. -1 when there is none.
int FindHostOption(std::string_view name);

// Index of the first keyword the word matches, or -1. A word matches when,
// letter case ignored, it is a prefix of the keyword at least as long as the
// keyword's leading run of upper-case letters ("y" and "yes" match "Yes",
// "en" matches "ENglish", "e" matches nothing there). An empty word matches
// nothing.
template <std::size_t N>
int MatchKeyword(std::string_view word, const std::array<const char*, N>& keywords);
int MatchKeywordIn(std::string_view word, const char* const* keywords, std::size_t count);

template <std::size_t N>
int MatchKeyword(std::string_view word, const std::array<const char*, N>& keywords) {
  return MatchKeywordIn(word, keywords.data(), N);
}

}  // namespace zenomap
