// The generator's settings: one field per key of the %ZENOMAP section of
// zenomap.src, named by the key and made from its row of the key list
// (settings/generator_key_list.h). Returned by ReadGeneratorSettings
// (settings/generator_reader.h), which starts from the few keys the host
// configuration shares with it.
//
// Conventions for every field:
// - Per-player values are indexed by player 1..11; index 0 is unused.
// - Yes/no keys are bool.
// - Integers are int32_t and hold the whole value read (the key table's
//   range bounds every value; nothing is cut to 16 bits).
// - Lists of a fixed count are std::array of that count, in file order.
// - Texts keep their first 10 characters and their letter case.
// - The start value of every field is what its key's default text reads
//   as, worked out while compiling; FreeShipsHull alone starts empty.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "gamedata/gameheader.h"  // kPlayerCount, shared with the game header
#include "settings/generator_keys.h"
#include "settings/templates.h"  // HomePlanetTemplate
#include "settings/value_parsing.h"

namespace zenomap {

constexpr int kMaxHullList = 20;             // FreeShipsHull holds at most this many
constexpr std::size_t kMaxSettingText = 10;  // text keys keep this many characters

using PlayerValues = std::array<int32_t, kPlayerCount + 1>;  // [1..11]
using PlayerSwitches = std::array<bool, kPlayerCount + 1>;   // [1..11]

// Rectangles (HomeworldsRange, WormholeStartRange, WormholeEndRange,
// WraparoundRectangle, IonStormsCenterRange) are {x1, y1, x2, y2}.
using SettingsRectangle = std::array<int32_t, 4>;
// Pairs are {lower, upper}.
using SettingsPair = std::array<int32_t, 2>;
// Mineral lists of eight are {N, T, D, M minimum, N, T, D, M maximum}.
using MineralRanges = std::array<int32_t, 8>;
// One value per native race 1..9, at index race - 1.
using NativeRaceValues = std::array<int32_t, 9>;
// One percentage per mineral N, T, D, M.
using MineralPercents = std::array<int32_t, 4>;
// Hull types, FreeShipsHullCount of them in use.
using HullList = std::array<int32_t, kMaxHullList>;

// The same value for players 1..11 (index 0 stays 0).
constexpr PlayerValues AllPlayerValues(int32_t value) {
  PlayerValues values{};
  for (int p = 1; p <= kPlayerCount; ++p) values[p] = value;
  return values;
}
constexpr PlayerSwitches AllPlayerSwitches(bool value) {
  PlayerSwitches values{};
  for (int p = 1; p <= kPlayerCount; ++p) values[p] = value;
  return values;
}

// The start value of a field of type Field whose key has the given type
// and range: what the reader makes of the key's default text. A text the
// reader would refuse stops the compilation.
template <typename Field, KeyType type, int32_t min, int32_t max>
requires(!std::is_same_v<Field, std::string>) consteval Field StartValue(std::string_view text) {
  if constexpr (type == KeyYesNo || type == KeyPlayersYesNo) {
    const int yes = ParseYesNoWord(text);
    if (yes < 0) throw "a yes/no default text is neither yes nor no";
    if constexpr (type == KeyYesNo)
      return yes == 1;
    else
      return AllPlayerSwitches(yes == 1);
  } else if constexpr (type == KeyHullList) {
    return Field{};  // the list starts empty; its default hull comes later
  } else {
    const std::vector<int64_t> numbers = ReadIntegerList(text);
    for (int64_t number : numbers) {
      if (number < min || number > max) throw "a default text holds a number outside its key's range";
    }
    if constexpr (type == KeyInteger) {
      if (numbers.size() != 1) throw "an integer default text holds more or less than one number";
      return static_cast<int32_t>(numbers[0]);
    } else if constexpr (type == KeyPlayers) {
      if (numbers.size() != 1) throw "a per-player default text holds more or less than one number";
      return AllPlayerValues(static_cast<int32_t>(numbers[0]));
    } else {
      // A list of a fixed count; eleven values go to players 1..11.
      Field values{};
      const std::size_t first = type == KeyElevenIntegers ? 1 : 0;
      if (numbers.size() != values.size() - first) throw "a default text holds the wrong count of numbers";
      for (std::size_t i = 0; i < numbers.size(); ++i) values[first + i] = static_cast<int32_t>(numbers[i]);
      return values;
    }
  }
}

// A text field starts with its default text, cut as the reader cuts texts.
template <typename Field, KeyType type, int32_t min, int32_t max>
requires std::is_same_v<Field, std::string> std::string StartValue(std::string_view text) {
  return std::string(text.substr(0, kMaxSettingText));
}

struct GeneratorSettings {
#define ZM_KEY(name, field, type, min, max, text, ...) field name = StartValue<field, type, min, max>(text);
#include "settings/generator_key_list.h"
#undef ZM_KEY

  // How many entries of FreeShipsHull are in use; the one field without a
  // key of its own.
  int32_t FreeShipsHullCount = 0;

  bool operator==(const GeneratorSettings&) const = default;
};

// Returns the text of Password1..Password11 for player 1..11.
// REQUIRES: player in 1..11 (else AssertionFailed).
const std::string& GetPlayerPassword(const GeneratorSettings& settings, int player);

}  // namespace zenomap
