// Reading a %ZENOMAP value by the value type of its key-table row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/generator_keys.h"

namespace zenomap {

// The refusal messages of the settings file.
extern const char* const kIllegalIntegerMessage;  // wrong count, unreadable number
extern const char* const kIllegalBooleanMessage;  // bad yes/no word or count
extern const char* const kOutOfRangeMessage;

// A value as read: numbers (yes/no as 1/0; per-player types expanded to the
// eleven players 1..11 in order) or the kept text.
struct KeyValue {
  std::vector<int32_t> numbers;
  std::string text;
};

// Reads value by the row's type and checks its count and range. Returns
// null and fills out on success, else the refusal message (nothing stored).
const char* ParseKeyValue(const GeneratorKey& row, const char* value, KeyValue& out);

// Checks each number of a list against min..max (signed); false when one
// lies outside.
bool AllWithin(const std::vector<int64_t>& numbers, int64_t min, int64_t max);

}  // namespace zenomap
