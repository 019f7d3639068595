// Reads back the value a key holds in a GeneratorSettings, flattened to
// numbers: yes/no as 1/0, per-player values for players 1..11, lists in
// order, the hull list up to its count.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "settings/generator_fields.h"

namespace zenomap {

inline std::vector<int64_t> StoredNumbers(const GeneratorSettings& settings, const char* key) {
  std::vector<int64_t> numbers;
  const SettingsField* field = FindSettingsField(key);
  if (field == nullptr) return numbers;
  std::visit(
      [&](auto member) {
        const auto& value = settings.*member;
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, int32_t>) {
          numbers.push_back(value);
        } else if constexpr (std::is_same_v<Value, std::string>) {
        } else if constexpr (std::is_same_v<Value, PlayerValues> || std::is_same_v<Value, PlayerSwitches>) {
          for (int p = 1; p <= kPlayerCount; ++p) numbers.push_back(value[p]);
        } else if constexpr (std::is_same_v<Value, std::array<int32_t, kMaxHullList>>) {
          for (int i = 0; i < settings.FreeShipsHullCount; ++i) numbers.push_back(value[i]);
        } else {
          for (int32_t n : value) numbers.push_back(n);
        }
      },
      *field);
  return numbers;
}

}  // namespace zenomap
