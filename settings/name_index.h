// A look-up of key names with ASCII letter case ignored, for the tables of
// the settings files: an open-addressing hash table made while compiling, so
// that a line of a settings file costs one hash and about one comparison
// instead of a comparison with every row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zenomap {

constexpr char FoldLetterCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The names are equal when ASCII letters are compared without their case
// (as strcasecmp in the C locale).
constexpr bool SameNameFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldLetterCase(a[i]) != FoldLetterCase(b[i])) return false;
  return true;
}

// FNV-1a of the name with its letters folded to lower case.
constexpr uint32_t HashNameFolded(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(FoldLetterCase(c))) * 16777619u;
  return hash;
}

// Entries 0..kCount-1 by name. kSlots, a power of two, at least twice kCount
// so that probes stay short.
template <std::size_t kCount, std::size_t kSlots>
class NameIndex {
  static_assert((kSlots & (kSlots - 1)) == 0 && kSlots >= 2 * kCount && kCount < INT16_MAX);

 public:
  // Where two names are equal without case the first entry wins.
  explicit constexpr NameIndex(const std::array<std::string_view, kCount>& names) : names_(names) {
    slots_.fill(-1);
    for (std::size_t entry = 0; entry < kCount; ++entry) {
      if (Find(names[entry]) >= 0) continue;
      std::size_t slot = HashNameFolded(names[entry]) & (kSlots - 1);
      while (slots_[slot] >= 0) slot = (slot + 1) & (kSlots - 1);
      slots_[slot] = static_cast<int16_t>(entry);
    }
  }

  // The entry of the name, or -1.
  constexpr int Find(std::string_view name) const {
    for (std::size_t slot = HashNameFolded(name) & (kSlots - 1);; slot = (slot + 1) & (kSlots - 1)) {
      const int entry = slots_[slot];
      if (entry < 0 || SameNameFolded(names_[static_cast<std::size_t>(entry)], name)) return entry;
    }
  }

 private:
  std::array<std::string_view, kCount> names_;
  std::array<int16_t, kSlots> slots_{};
};

// The smallest power of two at least twice count.
constexpr std::size_t NameIndexSlots(std::size_t count) {
  std::size_t slots = 1;
  while (slots < 2 * count) slots *= 2;
  return slots;
}

}  // namespace zenomap
