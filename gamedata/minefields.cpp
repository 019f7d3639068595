/*
 * Keeps the minefields as an array in memory and moves them to and from two host files. Id k lives
 * at index k - 1, and a slot with zero units counts as free, which is how creation finds a place
 * and how existence is tested. Reading clears the array and then fills it from the two files by id
 * range; writing encodes the same ranges through the same layout. The accessors reach a slot
 * through one lookup that checks the id.
 */
#include "gamedata/minefields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <span>
#include <type_traits>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/hostconfig.h"
#include "gamedata/lazy_table.h"
#include "gamedata/record_encoding.h"
#include "gamedata/wrap_geometry.h"

namespace zenomap {

namespace {

constexpr const char* kMinesFile = "mines.hst";
constexpr const char* kExtMinesFile = "extmines.hst";
constexpr uint16_t kMaxCoordinate = 10000;

using MinefieldStore = LazyTable<MinefieldRecord, kMinefieldCount>;
using Table = std::span<MinefieldRecord, kMinefieldCount>;

// clang-format off
constexpr RecordLayoutEntry kMinefieldLayout[] = {
    ZM_FIELD(MinefieldRecord, X, FieldWord16),
    ZM_FIELD(MinefieldRecord, Y, FieldWord16),
    ZM_FIELD(MinefieldRecord, Owner, FieldEnum16),
    ZM_FIELD(MinefieldRecord, Units, FieldWord32),
    ZM_FIELD(MinefieldRecord, IsWeb, FieldEnum16),
};
// clang-format on
constexpr uint16_t kMinefieldLayoutEntries = sizeof kMinefieldLayout / sizeof kMinefieldLayout[0];

// Asks Ensure on each call instead of keeping a pointer, because the clean-up release frees the
// table and a kept pointer would then dangle.
Table MinefieldTable() { return Table(MinefieldStore::Ensure(), kMinefieldCount); }

// Accepts free slots as well, since MinefieldExists has to look at them and SetMinefieldUnits can
// empty or refill them.
MinefieldRecord& Minefield(uint16_t minefieldId) {
  ZM_ASSERT(minefieldId >= 1 && minefieldId <= kMinefieldCount);
  return MinefieldTable()[minefieldId - 1];
}

// How many ids CreateMinefield may hand out.
uint16_t MinefieldIdLimit() {
  if (!HostConfigExists()) return kMinefieldsInMinesFile;
  int32_t limit = GetHostConfig().NumMinefields;
  // Clamping comes before the narrowing: a limit of -1 gives 0, so no id is handed out, where the
  // cast alone would give 65535. A limit of 12000 gives 10000.
  return static_cast<uint16_t>(std::clamp<int32_t>(limit, 0, kMinefieldCount));
}

// Writes the records of ids first..last in blocks; false at the first
// failed write. A record whose memory is all zero (every free slot after
// ClearMinefields) has all-zero file bytes under its layout, so it is left as
// the zeros the block starts with.
bool WriteMinefieldRange(uint16_t first, uint16_t last, FILE* stream) {
  constexpr uint32_t kBlockRecords = 500;
  // Without padding bytes, memcmp against a zero record gives the same answer as comparing field
  // by field.
  static_assert(sizeof(MinefieldRecord) == 16 && std::has_unique_object_representations_v<MinefieldRecord>);
  const MinefieldRecord zero{};
  for (uint32_t from = first; from <= last; from += kBlockRecords) {
    // Both ranges in use, 500 and 9500 records, are whole multiples of the block size (1 and 19
    // blocks); the minimum matters once a range or the block size changes.
    const uint32_t count = std::min<uint32_t>(kBlockRecords, last - from + 1);
    // Declared inside the loop so that each pass starts from zeros; kept across passes, a skipped
    // free slot would be written with the bytes of the record 500 ids earlier.
    std::array<unsigned char, kBlockRecords * kMinefieldRecordFileSize> block{};
    for (uint32_t k = 0; k < count; ++k) {
      const MinefieldRecord& record = MinefieldTable()[from + k - 1];
      if (std::memcmp(&record, &zero, sizeof record) != 0)
        EncodeRecord(kMinefieldLayout, kMinefieldLayoutEntries, &record, &block[k * kMinefieldRecordFileSize]);
    }
    if (!WriteRawBytes(block.data(), count * kMinefieldRecordFileSize, stream)) return false;
  }
  return true;
}

// Writes one of the two files; prints "Can't write file '%s'" on failure.
bool WriteMinefieldFile(const char* name, uint16_t first, uint16_t last) {
  FileHandle stream(OpenForWrite(name, InGameDir));
  // The result is kept rather than returned at once, and the close stands first in the next
  // condition, so that the file is closed even after a failed write.
  bool ok = WriteMinefieldRange(first, last, stream.get());
  // A full disk may show only when the buffered bytes are flushed.
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) PrintError("Can't write file '%s'", name);
  return ok;
}

// Reads the records of ids first..last; prints "Can't read file '%s'" at the
// first short read.
bool ReadMinefieldRange(const char* name, uint16_t first, uint16_t last, FILE* stream) {
  const Table table = MinefieldTable();
  for (uint32_t id = first; id <= last; ++id) {
    // Records are decoded straight into their slots, so those read before a short one stay in the
    // table when this returns false.
    if (!ReadRecord(kMinefieldLayout, kMinefieldLayoutEntries, &table[id - 1], stream)) {
      PrintError("Can't read file '%s'", name);
      return false;
    }
  }
  return true;
}

}  // namespace

void ClearMinefields() {
  const Table table = MinefieldTable();
  // Zeroing whole records also removes what a slot freed through SetMinefieldUnits still holds in
  // its other fields.
  std::fill(table.begin(), table.end(), MinefieldRecord{});
}

uint16_t CreateMinefield(uint16_t x, uint16_t y, uint32_t owner, uint32_t units, bool isWeb) {
  ZM_ASSERT(x <= kMaxCoordinate && y <= kMaxCoordinate);
  // A record with zero units would look like a free slot, and the next call would hand out the
  // same id again.
  ZM_ASSERT(units != 0);
  const Table table = MinefieldTable();
  // The limit bounds new ids only; fields already stored above it, for example from extmines.hst,
  // are left alone.
  uint16_t limit = MinefieldIdLimit();
  for (uint16_t id = 1; id <= limit; ++id) {
    MinefieldRecord& field = table[id - 1];
    if (field.Units != 0) continue;
    // The whole record is replaced, so nothing of a field that used this slot before survives.
    field = MinefieldRecord{x, y, owner, units, isWeb ? 1u : 0u};
    return id;
  }
  return 0;
}

bool MinefieldExists(uint16_t minefieldId) { return Minefield(minefieldId).Units != 0; }

double GetMinefieldRadius(uint16_t minefieldId) { return std::sqrt(static_cast<double>(Minefield(minefieldId).Units)); }

void NormaliseMinefieldPosition(uint16_t minefieldId) {
  MinefieldRecord& field = Minefield(minefieldId);
  // Coordinates up to 10000 fit in int16_t, so the signed cast leaves them unchanged.
  field.X = static_cast<uint16_t>(NormalizeX(static_cast<int16_t>(field.X)));
  field.Y = static_cast<uint16_t>(NormalizeY(static_cast<int16_t>(field.Y)));
}

bool ReadMinefields() {
  ClearMinefields();
  {
    FileHandle stream(OpenForRead(kMinesFile, InGameDir));
    if (!ReadMinefieldRange(kMinesFile, 1, kMinefieldsInMinesFile, stream.get())) return false;
  }
  FileHandle stream(OpenForRead(kExtMinesFile, InGameDir | Optional));
  // Still a success: the clearing above has left ids 501..10000 free.
  if (!stream) return true;
  return ReadMinefieldRange(kExtMinesFile, kMinefieldsInMinesFile + 1, kMinefieldCount, stream.get());
}

bool WriteMinefields() {
  MinefieldTable();
  // Two separate results, because a single && expression would skip the second file after a
  // failure in the first.
  bool minesWritten = WriteMinefieldFile(kMinesFile, 1, kMinefieldsInMinesFile);
  bool extWritten = WriteMinefieldFile(kExtMinesFile, kMinefieldsInMinesFile + 1, kMinefieldCount);
  return minesWritten && extWritten;
}

// ---- Fields ----

uint16_t GetMinefieldX(uint16_t minefieldId) { return Minefield(minefieldId).X; }
void SetMinefieldX(uint16_t minefieldId, uint16_t x) {
  MinefieldRecord& field = Minefield(minefieldId);
  ZM_ASSERT(x <= kMaxCoordinate);
  field.X = x;
}
uint16_t GetMinefieldY(uint16_t minefieldId) { return Minefield(minefieldId).Y; }
void SetMinefieldY(uint16_t minefieldId, uint16_t y) {
  MinefieldRecord& field = Minefield(minefieldId);
  ZM_ASSERT(y <= kMaxCoordinate);
  field.Y = y;
}
uint32_t GetMinefieldOwner(uint16_t minefieldId) { return Minefield(minefieldId).Owner; }
void SetMinefieldOwner(uint16_t minefieldId, uint32_t owner) { Minefield(minefieldId).Owner = owner; }
uint32_t GetMinefieldUnits(uint16_t minefieldId) { return Minefield(minefieldId).Units; }
// Setting 0 frees the slot but leaves position, owner and web flag in it until it is reused or
// cleared.
void SetMinefieldUnits(uint16_t minefieldId, uint32_t units) { Minefield(minefieldId).Units = units; }
// Only the lowest bit counts: a field read from a file as 3 gives 1, and 2 gives 0.
uint32_t GetMinefieldIsWeb(uint16_t minefieldId) { return Minefield(minefieldId).IsWeb & 1u; }
void SetMinefieldIsWeb(uint16_t minefieldId, uint32_t isWeb) { Minefield(minefieldId).IsWeb = isWeb != 0 ? 1u : 0u; }

}  // namespace zenomap
