/*
 * Turns the rows of the option list into a compile-time table and refuses to build when a row
 * disagrees with the HostConfig field it describes. A second compile-time structure indexes the
 * option names followed by the old names, so one look-up yields either an option index or a
 * position past the options, which FindHostOption translates through kAliasTargets. The rest
 * serves the parsing and reporting of values: type names for messages and abbreviated keyword
 * matching.
 */
#include "settings/host_options.h"

#include <cctype>
#include <cstring>

#include "gamedata/hostconfig.h"
#include "settings/name_index.h"

namespace zenomap {

namespace {

constexpr bool Fill = true;
constexpr bool NoFill = false;

#define ZM_HOST_OPTION(name, count, type, low, high, fill, text) \
  HostOption{#name,                                              \
             count,                                              \
             HostOptionType::type,                               \
             low,                                                \
             high,                                               \
             fill,                                               \
             text,                                               \
             offsetof(HostConfig, name),                         \
             sizeof(HostConfig::name)},

// Row order matters: the position of a row is the index FindHostOption returns, and
// TableFitsHostConfig expects the rows in the order of the HostConfig fields.
constexpr std::array<HostOption, kHostOptionCount> kTable = {{
#include "gamedata/host_option_list.h"
}};

#undef ZM_HOST_OPTION

// Ranges must fit the element, and the element count must match the field.
constexpr bool FitsItsField(const HostOption& option) {
  // Size comes from sizeof the field, Count from the row. An Unsigned16 row with Count 11 must
  // therefore describe a field of exactly 22 bytes.
  if (option.Size != static_cast<std::size_t>(option.Count) * HostElementSize(option.Type)) return false;
  if (option.Min > option.Max && option.Type != HostOptionType::String) return false;
  switch (option.Type) {
    case HostOptionType::Unsigned16: return option.Min >= 0 && option.Max <= 65535;
    case HostOptionType::Signed16: return option.Min >= -32768 && option.Max <= 32767;
    // Max is an int32_t and cannot exceed the unsigned range, so the lower bound is enough.
    case HostOptionType::Unsigned32: return option.Min >= 0;
    // Count includes the terminator, so two is the least that leaves room for a character.
    case HostOptionType::String: return option.Count >= 2;
    default: return option.Min >= 0;
  }
}

constexpr bool TableFitsHostConfig() {
  std::size_t end = 0;
  for (const HostOption& option : kTable) {
    // Offsets must ascend without overlap, though gaps are allowed. After a row at offset 4 with 8
    // bytes, end is 12 and the next row may start at 12 or later.
    if (!FitsItsField(option) || option.Offset < end) return false;
    end = option.Offset + option.Size;
  }
  return end <= sizeof(HostConfig);
}
static_assert(TableFitsHostConfig(), "host option table and HostConfig disagree");

struct Alias {
  const char* OldName;
  const char* Name;
};
constexpr std::array<Alias, 6> kAliases = {{
    {"CPEnableRumor", "AllowAnonymousMessages"},
    {"RaceTaxRate", "ColonistTaxRate"},
    {"CPNumMinefields", "NumMinefields"},
    {"NativeClansRange", "NewNativesPopulationRange"},
    {"NativeTypeFrequencies", "NewNativesRaceRate"},
    {"NativeGovFrequencies", "NewNativesGovernmentRate"},
}};

// The names the look-up knows: every option's name, then the old names.
constexpr std::array<std::string_view, kHostOptionCount + kAliases.size()> NamesOfIndex() {
  std::array<std::string_view, kHostOptionCount + kAliases.size()> names{};
  for (int i = 0; i < kHostOptionCount; ++i) names[static_cast<std::size_t>(i)] = kTable[i].Name;
  // Old names follow the options, so alias k is entry kHostOptionCount + k. Should an old name
  // equal an option name, the index keeps the earlier entry, which is the option.
  for (std::size_t k = 0; k < kAliases.size(); ++k) names[kHostOptionCount + k] = kAliases[k].OldName;
  return names;
}

constexpr NameIndex<kHostOptionCount + kAliases.size(), NameIndexSlots(kHostOptionCount + kAliases.size())> kNameIndex(
    NamesOfIndex());

// The option an old name stands for.
constexpr std::array<int, kAliases.size()> AliasTargets() {
  std::array<int, kAliases.size()> targets{};
  for (std::size_t k = 0; k < kAliases.size(); ++k) targets[k] = kNameIndex.Find(kAliases[k].Name);
  return targets;
}
constexpr std::array<int, kAliases.size()> kAliasTargets = AliasTargets();

// A misspelt Name gives -1, and a Name that is itself an old name gives an entry past the options.
// Both fail here, so one translation step is always enough.
constexpr bool AliasesStandForOptions() {
  for (int target : kAliasTargets)
    if (target < 0 || target >= kHostOptionCount) return false;
  return true;
}
static_assert(AliasesStandForOptions(), "an old name stands for no option of the table");

bool MatchesKeyword(std::string_view word, const char* keyword) {
  std::size_t length = std::strlen(keyword);
  // The leading capitals set the shortest accepted abbreviation: "NO" needs both letters, while
  // "No" accepts "n".
  std::size_t required = 0;
  while (required < length && std::isupper(static_cast<unsigned char>(keyword[required]))) ++required;
  if (word.empty() || word.size() > length || word.size() < required) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(word[i])) != std::tolower(static_cast<unsigned char>(keyword[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

const std::array<HostOption, kHostOptionCount> kHostOptionTable = kTable;

const char* HostOptionTypeName(HostOptionType type) {
  switch (type) {
    case HostOptionType::Unsigned16: return "unsigned 16 bit";
    case HostOptionType::Signed16: return "signed 16 bit";
    case HostOptionType::Unsigned32: return "unsigned 32 bit";
    case HostOptionType::Boolean: return "boolean";
    case HostOptionType::Language: return "language";
    case HostOptionType::ScoringMethod: return "scoring method";
    case HostOptionType::String: return "string";
    case HostOptionType::BuildQueue: return "build queue";
    case HostOptionType::Tristate: return "tristate";
  }
  return "unknown";
}

int FindHostOption(std::string_view name) {
  const int entry = kNameIndex.Find(name);
  // The -1 of an unknown name is also below the count and passes through here; larger entries are
  // old names.
  if (entry < kHostOptionCount) return entry;
  return kAliasTargets[static_cast<std::size_t>(entry - kHostOptionCount)];
}

int MatchKeywordIn(std::string_view word, const char* const* keywords, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (MatchesKeyword(word, keywords[i])) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace zenomap
