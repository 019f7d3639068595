#include "settings/generator_keys.h"

#include <array>
#include <span>
#include <string_view>

#include "core/messages.h"
#include "settings/name_index.h"

namespace zenomap {

namespace {

// What a row's Need column makes of it: the start state, the enabling key
// and the value that enables.
#define ZM_KEY_NEED_Required KeyMissing, nullptr, false
#define ZM_KEY_NEED_Unreported KeyRead, nullptr, false
#define ZM_KEY_NEED_If(key) KeyWhenEnabled, #key, true
#define ZM_KEY_NEED_IfNot(key) KeyWhenEnabled, #key, false
#define ZM_KEY(name, field, type, min, max, text, need, tune, help) \
  GeneratorKey{min, max, #name, text, type, ZM_KEY_NEED_##need, KeyTune::tune, help},

constexpr std::array<GeneratorKey, kGeneratorKeyCount> kTable = {{
#include "settings/generator_key_list.h"
}};

#undef ZM_KEY
#undef ZM_KEY_NEED_Required
#undef ZM_KEY_NEED_Unreported
#undef ZM_KEY_NEED_If
#undef ZM_KEY_NEED_IfNot

constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool SameName(const char* a, const char* b) {
  for (; *a != '\0' && UpperCase(*a) == UpperCase(*b); ++a, ++b) {
  }
  return UpperCase(*a) == UpperCase(*b);
}

// The row a name finds ignoring case, or -1.
constexpr int RowOf(const char* name) {
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    if (SameName(kTable[i].name, name)) return i;
  }
  return -1;
}

// Every name finds its own row, and every enabling key is a yes/no key.
constexpr bool RowsAreConsistent() {
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    if (RowOf(kTable[i].name) != i) return false;
    const char* enabler = kTable[i].enabler;
    if (enabler != nullptr && (RowOf(enabler) < 0 || kTable[RowOf(enabler)].type != KeyYesNo)) return false;
  }
  return true;
}
static_assert(RowsAreConsistent(), "two keys differ only in letter case, or an enabling key is no yes/no key");

constexpr bool IsNumeric(KeyType type) { return type != KeyYesNo && type != KeyPlayersYesNo && type != KeyText; }

// "Range min..max" as a help text writes it.
struct RangeText {
  std::array<char, 40> text{};
  std::size_t size = 0;

  constexpr RangeText(int32_t min, int32_t max) {
    Append("Range ");
    Append(min);
    Append("..");
    Append(max);
  }
  constexpr void Append(const char* part) {
    while (*part != '\0') text[size++] = *part++;
  }
  constexpr void Append(int32_t number) {
    int64_t rest = number;
    if (rest < 0) {
      text[size++] = '-';
      rest = -rest;
    }
    std::array<char, 12> digits{};
    std::size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    } while (rest > 0);
    while (count > 0) text[size++] = digits[--count];
  }
  constexpr std::string_view View() const { return {text.data(), size}; }
};

// A numeric key's help names its range, that of any other key none; help
// lines are neither empty nor end in a line end.
constexpr bool HelpFitsRow(const GeneratorKey& key) {
  const std::string_view help = key.help;
  if (help.find("\n\n") != std::string_view::npos || help.starts_with('\n') || help.ends_with('\n')) return false;
  if (!IsNumeric(key.type)) return help.find("Range") == std::string_view::npos;
  return help.find(RangeText(key.min, key.max).View()) != std::string_view::npos;
}

// A direction of the whole value needs a single number, a band a pair and
// an inward rectangle four numbers.
constexpr bool TuneFitsType(const GeneratorKey& key) {
  switch (key.tune) {
    case KeyTune::None: return true;
    case KeyTune::Larger:
    case KeyTune::Smaller: return key.type == KeyInteger || key.type == KeyPlayers;
    case KeyTune::Band: return key.type == KeyTwoIntegers;
    case KeyTune::Inward: return key.type == KeyFourIntegers;
  }
  return false;
}

// The row whose help or tuning direction does not fit it, or -1.
constexpr int FirstRowNotFitting() {
  for (int i = 0; i < kGeneratorKeyCount; ++i) {
    if (!HelpFitsRow(kTable[i]) || !TuneFitsType(kTable[i])) return i;
  }
  return -1;
}
static_assert(FirstRowNotFitting() == -1,
              "a row's help does not name its range as \"Range Min..Max\" (or a word key's help names one), "
              "or its Tune does not fit its type");

constexpr std::array<std::string_view, kGeneratorKeyCount> NamesOfRows() {
  std::array<std::string_view, kGeneratorKeyCount> names{};
  for (int i = 0; i < kGeneratorKeyCount; ++i) names[static_cast<std::size_t>(i)] = kTable[i].name;
  return names;
}
constexpr NameIndex<kGeneratorKeyCount, NameIndexSlots(kGeneratorKeyCount)> kRowIndex(NamesOfRows());
static_assert(kRowIndex.Find("homeworldsradius") == RowOf("HomeworldsRadius"));

// The rows that name an enabling key, grouped by the enabler's row and in
// table order within a group: group r is kDependents[kDependentStart[r] ..
// kDependentStart[r + 1]).
struct Dependents {
  std::array<int16_t, kGeneratorKeyCount> Rows{};
  std::array<int16_t, kGeneratorKeyCount + 1> Start{};
};

constexpr Dependents GroupDependents() {
  constexpr auto kRows = static_cast<std::size_t>(kGeneratorKeyCount);
  std::array<int, kRows> enablerOf{};
  Dependents dependents;
  for (std::size_t i = 0; i < kRows; ++i) {
    const char* name = kTable[i].enabler;
    enablerOf[i] = name == nullptr ? -1 : kRowIndex.Find(name);
    if (enablerOf[i] >= 0) ++dependents.Start[static_cast<std::size_t>(enablerOf[i]) + 1];
  }
  for (std::size_t r = 1; r <= kRows; ++r)
    dependents.Start[r] = static_cast<int16_t>(dependents.Start[r] + dependents.Start[r - 1]);
  std::array<int16_t, kRows + 1> fill = dependents.Start;
  for (std::size_t i = 0; i < kRows; ++i) {
    if (enablerOf[i] < 0) continue;
    const auto at = static_cast<std::size_t>(fill[static_cast<std::size_t>(enablerOf[i])]++);
    dependents.Rows[at] = static_cast<int16_t>(i);
  }
  return dependents;
}
constexpr Dependents kDependents = GroupDependents();

}  // namespace

const GeneratorKey* GetGeneratorKeyTable() { return kTable.data(); }

int FindGeneratorKeyRow(std::string_view name) { return kRowIndex.Find(name); }

std::span<const int16_t> DependentRows(int row) {
  ZM_ASSERT(row >= 0 && row < kGeneratorKeyCount);
  const auto at = static_cast<std::size_t>(row);
  return {kDependents.Rows.data() + kDependents.Start[at], kDependents.Rows.data() + kDependents.Start[at + 1]};
}

const GeneratorKey* FindGeneratorKey(const char* name) {
  const int row = kRowIndex.Find(name);
  return row < 0 ? nullptr : &kTable[static_cast<std::size_t>(row)];
}

KeyStates StartKeyStates() {
  KeyStates states{};
  for (std::size_t i = 0; i < states.size(); ++i) states[i] = kTable[i].start;
  return states;
}

void MarkGeneratorKeyRead(KeyStates& states, const char* name) {
  const int row = kRowIndex.Find(name);
  ZM_ASSERT(row >= 0);
  states[static_cast<std::size_t>(row)] = KeyRead;
}

}  // namespace zenomap
