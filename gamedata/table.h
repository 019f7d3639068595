// The one template of the store's tables: Count plain records, ids
// 1..Count, created zero-filled on first use and freed with their owner (a
// member of GameData, gamedata/game_data.h).
//
// "First use" is any access, reading ones included: a writer that refuses a
// table never read ("Cannot write ... without first reading it.") asks
// Exists(), which only a use makes true. Creating the table on a read does
// not change what a reader sees (every record reads as zero either way), so
// the const accessors create it too.
#pragma once

#include <cstring>
#include <span>
#include <type_traits>

#include "core/memory.h"
#include "core/messages.h"

namespace zenomap {

// The name after the last directory separator, as ZM_ASSERT reports it.
inline const char* AssertedFileName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

// Every slot of a table without a notion of free slots is in use.
template <typename Record>
constexpr bool EverySlotInUse(const Record& /*record*/) {
  return true;
}

// Records of ids 1..Count; InUse says of a record whether its slot holds one
// (a planet, a ship) or is free.
template <typename Record, int Count, bool (*InUse)(const Record&) = EverySlotInUse<Record>>
class Table {
  static_assert(std::is_class_v<Record> && std::is_trivially_copyable_v<Record>, "a table holds plain records");
  static_assert(Count > 0);

 public:
  static constexpr int kCount = Count;

  Table() = default;
  ~Table() { MemFree(records_); }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // The table was used.
  bool Exists() const { return records_ != nullptr; }

  // Every record, id k at index k - 1.
  std::span<Record, Count> Records() { return std::span<Record, Count>(Ensure(), Count); }
  std::span<const Record, Count> Records() const { return std::span<const Record, Count>(Ensure(), Count); }

  // True when the id is 1..Count and its slot is in use; never stops.
  bool Has(int id) const { return id >= 1 && id <= Count && InUse(Ensure()[id - 1]); }

  // The record of an id, in use or free.
  // REQUIRES: id 1..Count; otherwise the run stops through AssertionFailed,
  // naming the file and line of the call, before the table is created.
  Record& Slot(int id, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return Ensure()[Index(id, file, line)];
  }
  const Record& Slot(int id, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const {
    return Ensure()[Index(id, file, line)];
  }

  // The record of an id in use.
  // REQUIRES: id 1..Count and its slot in use; otherwise the run stops
  // through AssertionFailed, naming the file and line of the call.
  Record& At(int id, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    Record& record = Slot(id, file, line);
    if (!InUse(record)) AssertionFailed(AssertedFileName(file), line);
    return record;
  }
  const Record& At(int id, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const {
    const Record& record = Slot(id, file, line);
    if (!InUse(record)) AssertionFailed(AssertedFileName(file), line);
    return record;
  }

  // Every record back to zero.
  void Clear() { std::memset(static_cast<void*>(Ensure()), 0, sizeof(Record) * Count); }

 private:
  static int Index(int id, const char* file, int line) {
    if (id < 1 || id > Count) AssertionFailed(AssertedFileName(file), line);
    return id - 1;
  }

  Record* Ensure() const {
    if (records_ == nullptr) records_ = static_cast<Record*>(MemCalloc(Count, sizeof(Record)));
    return records_;
  }

  mutable Record* records_ = nullptr;
};

// A checked setter's rule: stores the value unless it lies outside
// low..high, where the run stops through AssertionFailed naming the file and
// line of the call.
template <typename T>
void StoreInRange(T& field, std::type_identity_t<T> value, std::type_identity_t<T> low, std::type_identity_t<T> high,
                  const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (value < low || value > high) AssertionFailed(AssertedFileName(file), line);
  field = value;
}

// Fixed-width text fields padded with spaces, without terminator (names,
// friendly codes).
//
// Stores the first W characters of the text, padded with spaces.
// REQUIRES: a text.
template <std::size_t W>
void StoreTextField(char (&field)[W], const char* text) {
  ZM_ASSERT(text != nullptr);
  std::size_t length = strnlen(text, W);
  std::memcpy(field, text, length);
  std::memset(field + length, ' ', W - length);
}

// A code of at most W characters (a friendly code), padded with spaces.
// REQUIRES: a code of at most W characters; otherwise the run stops through
// AssertionFailed, naming the file and line of the call.
template <std::size_t W>
void StoreCodeField(char (&field)[W], const char* code, const char* file = __builtin_FILE(),
                    int line = __builtin_LINE()) {
  if (code == nullptr || strnlen(code, W + 1) > W) AssertionFailed(AssertedFileName(file), line);
  StoreTextField(field, code);
}

// The W characters and a terminator in the caller's buffer; returns it.
template <std::size_t W>
const char* CopyTextField(const char (&field)[W], char (&buffer)[W + 1]) {
  std::memcpy(buffer, field, W);
  buffer[W] = '\0';
  return buffer;
}

}  // namespace zenomap
