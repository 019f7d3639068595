/*
 * Turns the text of one setting into a KeyValue by the value type of its key row. ParseKeyValue
 * picks the path: a text is cut and accepted, yes/no types go through ParseSwitches and the number
 * types through ParseNumbers. Both check the count before the values and write to out only when
 * every check has passed. Success is a null pointer, a refusal one of the message constants.
 */
#include "settings/generator_values.h"

#include <strings.h>

#include <cstring>

#include "settings/generator_settings.h"
#include "settings/value_parsing.h"

namespace zenomap {

const char* const kIllegalIntegerMessage = "Illegal integer value or not valid number of arguments.";
const char* const kIllegalBooleanMessage = "Illegal Boolean value or not valid number of arguments.";
const char* const kOutOfRangeMessage = "Argument out of range.";

namespace {

bool NameIs(const GeneratorKey& row, const char* name) { return strcasecmp(row.name, name) == 0; }

bool IsOneOf(const GeneratorKey& row, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (NameIs(row, name)) return true;
  }
  return false;
}

// The count of numbers the row's type needs; 0 for types with their own
// count rule.
std::size_t FixedCount(KeyType type) {
  switch (type) {
    case KeyInteger: return 1;
    case KeyFourIntegers: return 4;
    case KeyEightIntegers: return 8;
    case KeyNineIntegers: return 9;
    case KeyTwoIntegers: return 2;
    case KeyElevenIntegers: return kPlayerCount;
    // ParseNumbers judges KeyPlayers and KeyHullList before asking here. Another list type needs
    // its own case, since a count of 0 lets only an empty list through.
    default: return 0;
  }
}

// Value shapes beyond the per-number range: pairs and mineral ranges with
// the lower value above the upper one, rectangles with x1 > x2 or y1 > y2,
// and the colonist tax of DefaultHomePlanet above 100.
bool HasValidShape(const GeneratorKey& row, const std::vector<int64_t>& n) {
  // The indexing relies on ParseNumbers having matched the count with the type; the name tests
  // below likewise need rows of eight or four numbers.
  if (row.type == KeyTwoIntegers) return n[0] <= n[1];
  if (IsOneOf(row,
              {"PlanetSurfaceRanges", "PlanetDensityRanges", "PlanetCoreRangesUsual", "PlanetCoreRangesAlternate"})) {
    for (int i = 0; i < 4; ++i) {
      // Minimum i is paired with maximum i + 4: 10, 20, 30, 40, 50, 60, 70, 35 fails at i = 3
      // because 40 > 35, while equal bounds pass.
      if (n[i] > n[i + 4]) return false;
    }
    return true;
  }
  if (IsOneOf(row, {"HomeworldsRange", "WormholeStartRange", "WormholeEndRange", "WraparoundRectangle",
                    "IonStormsCenterRange"})) {
    return n[0] <= n[2] && n[1] <= n[3];
  }
  if (NameIs(row, "DefaultHomePlanet")) return n[HomeColonistTax] <= kMaxTaxRate;
  return true;
}

const char* ParseNumbers(const GeneratorKey& row, const char* value, KeyValue& out) {
  std::vector<int64_t> numbers = ReadIntegerList(value);
  const std::size_t count = numbers.size();
  if (row.type == KeyPlayers) {
    if (count != 1 && count != static_cast<std::size_t>(kPlayerCount)) return kIllegalIntegerMessage;
  } else if (row.type == KeyHullList) {
    if (count == 0) return kIllegalIntegerMessage;
    // Surplus hulls are dropped before the range check, so of 25 numbers the last five are never
    // judged.
    if (count > static_cast<std::size_t>(kMaxHullList)) numbers.resize(kMaxHullList);
  } else if (count != FixedCount(row.type)) {
    return kIllegalIntegerMessage;
  }
  if (!AllWithin(numbers, row.min, row.max) || !HasValidShape(row, numbers)) return kOutOfRangeMessage;
  if (row.type == KeyPlayers && count == 1) numbers.assign(kPlayerCount, numbers[0]);
  out.numbers.assign(numbers.begin(), numbers.end());
  return nullptr;
}

const char* ParseSwitches(const GeneratorKey& row, const char* value, KeyValue& out) {
  const bool perPlayer = row.type == KeyPlayersYesNo;
  std::vector<std::string> words = SplitWords(value, perPlayer ? kPlayerWordSeparators : kWordBlanks);
  const std::size_t count = words.size();
  if (perPlayer) {
    // Two to ten words are refused, but from twelve on the surplus is cut unread, whereas
    // ParseNumbers refuses twelve numbers.
    if (count != 1 && count < static_cast<std::size_t>(kPlayerCount)) return kIllegalBooleanMessage;
    if (count > static_cast<std::size_t>(kPlayerCount)) words.resize(kPlayerCount);
  } else if (count != 1) {
    return kIllegalBooleanMessage;
  }
  std::vector<int32_t> switches;
  for (const std::string& word : words) {
    const int yes = ParseYesNoWord(word);
    if (yes < 0) return kIllegalBooleanMessage;
    switches.push_back(yes);
  }
  if (perPlayer && count == 1) switches.assign(kPlayerCount, switches[0]);
  out.numbers = switches;
  return nullptr;
}

}  // namespace

// An empty list passes, so callers that need values check the count first.
bool AllWithin(const std::vector<int64_t>& numbers, int64_t min, int64_t max) {
  for (int64_t number : numbers) {
    if (number < min || number > max) return false;
  }
  return true;
}

const char* ParseKeyValue(const GeneratorKey& row, const char* value, KeyValue& out) {
  if (row.type == KeyText) {
    // Only the member that fits the type is written: out.numbers keeps its old content here, as
    // out.text does for the other types.
    out.text = std::string(value).substr(0, kMaxSettingText);
    return nullptr;
  }
  if (row.type == KeyYesNo || row.type == KeyPlayersYesNo) return ParseSwitches(row, value, out);
  return ParseNumbers(row, value, out);
}

}  // namespace zenomap
