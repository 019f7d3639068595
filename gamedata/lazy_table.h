// A process-wide table of Count zero-filled records, created on its first
// use. Creating it registers one release function in the clean-up registry
// (so the data store must be started, DataStoreInit); the release frees the
// table, so that the next use starts from a fresh zero-filled one.
//
// The table lives in static storage of the instantiation, so two tables of
// one Record type and Count would be the same table: each table uses its own
// record type (the store's record, or a file-local struct).
#pragma once

#include <cstring>
#include <type_traits>

#include "core/cleanup.h"
#include "core/memory.h"
#include "core/messages.h"

namespace zenomap {

template <typename Record, int Count>
class LazyTable {
  static_assert(std::is_class_v<Record> && std::is_trivially_copyable_v<Record>,
                "a table holds plain records of its own type");
  static_assert(Count > 0);

 public:
  LazyTable() = delete;

  // The records, creating the table unless it exists.
  static Record* Ensure() {
    if (records_ == nullptr) {
      records_ = static_cast<Record*>(MemCalloc(Count, sizeof(Record)));
      RegisterCleanup(Release);
    }
    return records_;
  }

  static bool Exists() { return records_ != nullptr; }

  // The record of an id 1..Count, creating the table unless it exists.
  // REQUIRES: id 1..Count; otherwise the run stops through AssertionFailed,
  // naming the file and line of the call (the defaults are taken where At
  // is called), before the table is created.
  static Record& At(int id, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (id < 1 || id > Count) AssertionFailed(FileName(file), line);
    return Ensure()[id - 1];
  }

 private:
  static void Release() {
    MemFree(records_);
    records_ = nullptr;
  }

  // The name after the last directory separator, as ZM_ASSERT reports it.
  static const char* FileName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
  }

  static inline Record* records_ = nullptr;
};

}  // namespace zenomap
