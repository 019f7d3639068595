// Shared helpers of the component tables (specs_*.cpp): whole-file readers
// and writers over a record layout, and the space-padded name fields.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gamedata/record_encoding.h"

namespace zenomap {

// Reads count records of stride bytes each from the global data file name
// (game directory, then root directory) through the layout. False without a
// message when the file is found nowhere; at a short record prints
// shortMessage when one is given, else "Can't read file '%s'" with the path
// (a failed read: "Can't read file '%s': %s" with the reason), and returns
// false.
bool ReadSpecRecords(const char* name, const RecordLayout* layout, uint16_t entries, void* records, std::size_t stride,
                     int count, const char* shortMessage = nullptr);

// Writes count records to name in the root directory; false after
// "Can't write file '%s'" when a write or the close fails.
bool WriteSpecRecords(const char* name, const RecordLayout* layout, uint16_t entries, const void* records,
                      std::size_t stride, int count);

// Stores the first width characters of text into a field, padded with
// spaces. REQUIRES: a text.
void StoreNameField(char* field, std::size_t width, const char* text);
// Copies the width characters of a field and a terminator into buffer, or
// into fallback (width + 1 bytes) when buffer is null; returns the copy.
const char* LoadNameField(const char* field, std::size_t width, char* buffer, char* fallback);

}  // namespace zenomap
