/*
 * Turns one command-line argument into a checked axis, with the full settings text for each of its
 * values. ReadSweepAxis leads: ReadKeyPart comes first because it finds the key's table row and
 * sets the component and label that later steps rely on, ReadRange then fills the values,
 * ReadCurrentNumbers supplies the neighbours of a swept list number, and CheckValue puts each
 * finished text to the generator's parser. Each of these steps returns an empty text to go on or a
 * reason that ends the reading. ListSweepableKeys goes the other way and builds arguments from the
 * same key table.
 */
#include "tools/zenotune/sweep_axis.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/integer_reader.h"
#include "settings/generator_keys.h"
#include "settings/generator_settings.h"
#include "settings/generator_values.h"
#include "settings/value_parsing.h"
#include "tools/zenotune/settings_text.h"

namespace zenomap {

namespace {

// How many numbers a value of the type holds; 0 for types that cannot be
// swept.
int NumbersOf(KeyType type) {
  // The count decides whether a key can be swept, the highest number allowed after the dot and the
  // list length expected of the current value. A new key type stays unsweepable until it gets a
  // case here.
  switch (type) {
    case KeyInteger: return 1;
    case KeyPlayers: return kPlayerCount;
    case KeyTwoIntegers: return 2;
    case KeyFourIntegers: return 4;
    case KeyEightIntegers: return 8;
    case KeyNineIntegers: return 9;
    case KeyElevenIntegers: return kPlayerCount;
    default: return 0;
  }
}

// Called only for types whose count is 0; the words complete the sentence "Key is ..." in
// ReadKeyPart.
const char* KindOf(KeyType type) {
  switch (type) {
    case KeyYesNo:
    case KeyPlayersYesNo: return "a yes/no key";
    case KeyText: return "a text key";
    case KeyHullList: return "a list of hulls";
    default: return "not a number";
  }
}

// From:To:Step, From:To or Value.
std::string ReadRange(const std::string& text, std::vector<int64_t>& values) {
  std::vector<std::string> parts;
  // Empty pieces are kept, so "1::5" gives three parts, and a text without a colon gives one.
  // There is thus always a first number to read below.
  for (std::size_t at = 0;;) {
    const std::size_t colon = text.find(':', at);
    parts.push_back(text.substr(at, colon == std::string::npos ? std::string::npos : colon - at));
    if (colon == std::string::npos) break;
    at = colon + 1;
  }
  const std::string form = "write From:To:Step with whole numbers, From not above To and Step at least 1";
  if (parts.size() > 3) return "'" + text + "' is not a range: " + form + ".";
  std::vector<int64_t> numbers;
  for (const std::string& part : parts) {
    const std::optional<IntegerRead> number = ReadInteger(part, kPaddedInt64);
    if (!number) return "'" + text + "' is not a range: " + form + ".";
    numbers.push_back(number->value);
  }
  const int64_t from = numbers[0];
  // A lone value becomes a range from itself to itself, which yields one value.
  const int64_t to = numbers.size() > 1 ? numbers[1] : from;
  const int64_t step = numbers.size() > 2 ? numbers[2] : 1;
  // The division below needs a step that is not zero, and the unsigned difference is the true
  // distance only when From is not above To. For 10:24:5 the count is 14 / 5 + 1 = 3, giving 10,
  // 15 and 20; To itself is included only when a step lands on it.
  if (from > to || step < 1) return "'" + text + "' is not a range: " + form + ".";
  // In unsigned arithmetic, which cannot overflow for any From <= To.
  const uint64_t count = (static_cast<uint64_t>(to) - static_cast<uint64_t>(from)) / static_cast<uint64_t>(step) + 1;
  // Checked before the loop, so that an oversized range is refused without building its list.
  if (count > kMaxAxisValues)
    return "'" + text + "' asks for " + std::to_string(count) + " values; at most " + std::to_string(kMaxAxisValues) +
           " are run per key.";
  for (uint64_t k = 0; k < count; ++k) values.push_back(from + static_cast<int64_t>(k) * step);
  return "";
}

// The numbers the key holds now: as the settings set them, else its default,
// with a single per-player value standing for all eleven players.
std::string ReadCurrentNumbers(const GeneratorKey& row, const std::string& settingsText,
                               std::vector<int64_t>& numbers) {
  const std::optional<std::string> set = FindSettingValue(settingsText, row.name);
  const std::string text = set ? *set : row.defaultText;
  numbers = ReadIntegerList(text.c_str());
  const std::size_t wanted = static_cast<std::size_t>(NumbersOf(row.type));
  // Only the per-player type spreads a single number: 7 becomes eleven sevens, and sweeping Key.3
  // then changes the third alone. Other list types must already hold their full count.
  if (row.type == KeyPlayers && numbers.size() == 1) numbers.assign(wanted, numbers[0]);
  if (numbers.size() == wanted) return "";
  return std::string(row.name) + " = " + text + (set ? " in the settings file" : "") + " is not a list of " +
         std::to_string(wanted) + " numbers, so one of them cannot be swept.";
}

std::string JoinNumbers(const std::vector<int64_t>& numbers) {
  std::string text;
  for (std::size_t k = 0; k < numbers.size(); ++k) text += (k > 0 ? "," : "") + std::to_string(numbers[k]);
  return text;
}

// Refusal of one value by the generator's own value reader, with the
// accepted range.
std::string CheckValue(const GeneratorKey& row, const SweepAxis& axis, int64_t value, const std::string& setting) {
  KeyValue parsed;
  // The parser alone decides; the row's minimum and maximum serve only to word the refusal.
  const char* refusal = ParseKeyValue(row, setting.c_str(), parsed);
  if (refusal == nullptr) return "";
  std::string reason = axis.Label + " = " + std::to_string(value);
  // For a list number the message also shows the whole list, because the refusal may come from its
  // neighbours.
  if (axis.Component != 0) reason += " gives " + axis.Key + " = " + setting + ", which";
  reason += " is refused by zenomap (\"" + std::string(refusal) + "\"): ";
  // A value within the range can still be refused for its place in the list, as when a lower bound
  // raised to 12 gives "12,10".
  if (value < row.min || value > row.max) {
    reason += axis.Key + " accepts " + std::to_string(row.min) + ".." + std::to_string(row.max) + ".";
  } else {
    reason += "the numbers of " + axis.Key + " must stay in order (no lower bound above its upper bound).";
  }
  return reason;
}

std::string ReadKeyPart(const std::string& keyText, SweepAxis& axis, const GeneratorKey*& row) {
  std::string name = keyText;
  const std::size_t dot = keyText.find('.');
  if (dot != std::string::npos) {
    name = keyText.substr(0, dot);
    const std::optional<IntegerRead> number = ReadInteger(keyText.substr(dot + 1), kPaddedInt64);
    // The limit of 99 only keeps the conversion to int harmless; the key's real count is compared
    // further down, once its row is known.
    if (!number || number->value < 1 || number->value > 99)
      return "'" + keyText + "': the number after the dot must be 1 or more.";
    axis.Component = static_cast<int>(number->value);
  }
  row = FindGeneratorKey(name.c_str());
  if (row == nullptr) return "unknown key '" + name + "': it is not a key of the %ZENOMAP section.";
  // Taking the table's spelling gives later comparisons and messages one form of the key.
  axis.Key = row->name;
  const int count = NumbersOf(row->type);
  if (count == 0) return axis.Key + " is " + KindOf(row->type) + "; only keys with numbers can be swept.";
  // A per-player key without a number is swept as a whole, one number standing for all players;
  // other lists need a number after the dot.
  const bool single = row->type == KeyInteger || (row->type == KeyPlayers && axis.Component == 0);
  if (!single && axis.Component == 0)
    return axis.Key + " holds " + std::to_string(count) + " numbers; name the one to sweep, e.g. " + axis.Key +
           ".1=From:To:Step.";
  if (row->type == KeyInteger && axis.Component > 1)
    return axis.Key + " holds one number; sweep it as " + axis.Key + "=From:To:Step.";
  if (axis.Component > count)
    return axis.Key + " holds " + std::to_string(count) + " numbers; " + keyText + " names none of them.";
  // Key.1 of a one-number key means the same as Key, so the component goes back to 0 and the label
  // loses its suffix. This has to follow the check above, which refuses higher numbers.
  if (row->type == KeyInteger) axis.Component = 0;
  axis.Label = axis.Component == 0 ? axis.Key : axis.Key + "." + std::to_string(axis.Component);
  return "";
}

}  // namespace

std::string ReadSweepAxis(const std::string& argument, const std::string& settingsText, SweepAxis& axis) {
  // Clears what an earlier use left, since values are appended below. After a refusal the axis may
  // be partly filled and should not be used.
  axis = SweepAxis{};
  const std::size_t equals = argument.find('=');
  if (equals == std::string::npos || equals == 0) return "'" + argument + "' is not a sweep: write Key=From:To:Step.";
  const GeneratorKey* row = nullptr;
  if (std::string reason = ReadKeyPart(argument.substr(0, equals), axis, row); !reason.empty()) return reason;
  if (std::string reason = ReadRange(argument.substr(equals + 1), axis.Values); !reason.empty())
    return axis.Label + ": " + reason;
  std::vector<int64_t> numbers;
  if (axis.Component != 0) {
    if (std::string reason = ReadCurrentNumbers(*row, settingsText, numbers); !reason.empty()) return reason;
  }
  for (int64_t value : axis.Values) {
    std::string setting = std::to_string(value);
    if (axis.Component != 0) {
      // The index is valid because ReadKeyPart limits the component to the key's count and
      // ReadCurrentNumbers guarantees that many numbers. Only this position changes from pass to
      // pass: 5,10,3 with component 2 and value 20 gives "5,20,3".
      numbers[static_cast<std::size_t>(axis.Component - 1)] = value;
      setting = JoinNumbers(numbers);
    }
    if (std::string reason = CheckValue(*row, axis, value, setting); !reason.empty()) return reason;
    // Added in step with Values, so one index serves both lists when a cell's settings are
    // written.
    axis.SettingValues.push_back(setting);
  }
  return "";
}

std::vector<std::string> ListSweepableKeys() {
  std::vector<std::string> keys;
  const GeneratorKey* table = GetGeneratorKeyTable();
  for (int k = 0; k < kGeneratorKeyCount; ++k) {
    const GeneratorKey& row = table[k];
    const int count = NumbersOf(row.type);
    if (count == 0) continue;
    // A range of 0 to 100 gives step 10, while 0 to 5 gives 0, raised to 1 because ReadRange
    // refuses smaller steps. Widening before the subtraction keeps a large span from overflowing.
    const int64_t step = std::max<int64_t>((int64_t{row.max} - row.min) / 10, 1);
    const std::string range =
        "=" + std::to_string(row.min) + ":" + std::to_string(row.max) + ":" + std::to_string(step);
    if (row.type == KeyInteger || row.type == KeyPlayers) keys.push_back(row.name + range);
    // Key.1 of a one-number key would only repeat the entry just added.
    if (row.type == KeyInteger) continue;
    for (int n = 1; n <= count; ++n) keys.push_back(row.name + ("." + std::to_string(n)) + range);
  }
  return keys;
}

}  // namespace zenomap
