#include "settings/generator_fields.h"

#include <array>
#include <type_traits>

#include "core/messages.h"
#include "settings/generator_keys.h"

namespace zenomap {

namespace {

// The member of GeneratorSettings that holds a key's value.
struct FieldBinding {
  const char* name;
  SettingsField field;
};

#define ZM_KEY(name, ...) FieldBinding{#name, &GeneratorSettings::name},
const std::array<FieldBinding, kGeneratorKeyCount> kFieldBindings = {{
#include "settings/generator_key_list.h"
}};
#undef ZM_KEY

// Converts to any field type, so that an aggregate can be built from as
// many of them as it has fields. Never called.
struct AnyField {
  template <typename T>
  operator T() const;
};

// The count of fields of an aggregate without base classes.
template <typename T, typename... Given>
consteval std::size_t CountFields() {
  if constexpr (requires { T{Given{}..., AnyField{}}; })
    return CountFields<T, Given..., AnyField>();
  else
    return sizeof...(Given);
}

// Every field is made from a row of the key list, apart from the one
// written out by hand, FreeShipsHullCount: a field added beside the list
// would show here.
static_assert(CountFields<GeneratorSettings>() == kGeneratorKeyCount + 1,
              "every field of GeneratorSettings but FreeShipsHullCount needs its row in the key list");

template <std::size_t N>
void StoreList(std::array<int32_t, N>& field, const std::vector<int32_t>& numbers) {
  ZM_ASSERT(numbers.size() == N);
  for (std::size_t i = 0; i < N; ++i) field[i] = numbers[i];
}

// Per-player values arrive for players 1..11 in order.
template <typename T>
void StorePlayers(std::array<T, kPlayerCount + 1>& field, const std::vector<int32_t>& numbers) {
  ZM_ASSERT(numbers.size() == static_cast<std::size_t>(kPlayerCount));
  for (int p = 1; p <= kPlayerCount; ++p) field[p] = static_cast<T>(numbers[p - 1]);
}

void StoreHullList(GeneratorSettings& settings, const std::vector<int32_t>& numbers) {
  ZM_ASSERT(numbers.size() <= settings.FreeShipsHull.size());
  settings.FreeShipsHull.fill(0);
  for (std::size_t i = 0; i < numbers.size(); ++i) settings.FreeShipsHull[i] = numbers[i];
  settings.FreeShipsHullCount = static_cast<int32_t>(numbers.size());
}

}  // namespace

const SettingsField* FindSettingsField(const char* name) {
  const int row = FindGeneratorKeyRow(name);
  return row < 0 ? nullptr : &kFieldBindings[static_cast<std::size_t>(row)].field;
}

void StoreKeyValue(GeneratorSettings& settings, const char* name, const KeyValue& value) {
  const SettingsField* field = FindSettingsField(name);
  ZM_ASSERT(field != nullptr);
  std::visit(
      [&](auto member) {
        auto& target = settings.*member;
        using Target = std::remove_reference_t<decltype(target)>;
        if constexpr (std::is_same_v<Target, bool>) {
          target = value.numbers.at(0) != 0;
        } else if constexpr (std::is_same_v<Target, int32_t>) {
          target = value.numbers.at(0);
        } else if constexpr (std::is_same_v<Target, std::string>) {
          target = value.text;
        } else if constexpr (std::is_same_v<Target, PlayerValues> || std::is_same_v<Target, PlayerSwitches>) {
          StorePlayers(target, value.numbers);
        } else if constexpr (std::is_same_v<Target, HullList>) {
          StoreHullList(settings, value.numbers);
        } else {
          StoreList(target, value.numbers);
        }
      },
      *field);
}

}  // namespace zenomap
