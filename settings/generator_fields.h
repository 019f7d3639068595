// Where each key of the key table is kept in GeneratorSettings.
#pragma once

#include <variant>

#include "settings/generator_settings.h"
#include "settings/generator_values.h"

namespace zenomap {

// A member of GeneratorSettings, by the shape of its value. The array of
// kMaxHullList entries is FreeShipsHull (stored with FreeShipsHullCount).
// PlayerValues has 12 entries, so it never collides with the fixed lists.
using SettingsField =
    std::variant<bool GeneratorSettings::*, int32_t GeneratorSettings::*, std::string GeneratorSettings::*,
                 PlayerValues GeneratorSettings::*, PlayerSwitches GeneratorSettings::*,
                 std::array<int32_t, 2> GeneratorSettings::*, std::array<int32_t, 4> GeneratorSettings::*,
                 std::array<int32_t, 8> GeneratorSettings::*, std::array<int32_t, 9> GeneratorSettings::*,
                 std::array<int32_t, kMaxHullList> GeneratorSettings::*>;

// The field of a key (letter case ignored), or null for a name that is not
// a key of the table.
const SettingsField* FindSettingsField(const char* name);

// Stores a value read by ParseKeyValue for the key into settings.
// REQUIRES: name is a key of the table and value fits its type.
void StoreKeyValue(GeneratorSettings& settings, const char* name, const KeyValue& value);

}  // namespace zenomap
