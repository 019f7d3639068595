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
#include "gamedata/game_data.h"
#include "gamedata/globaldata.h"
#include "gamedata/record_encoding.h"

namespace zenomap {

namespace {

constexpr const char* kMinesFile = "mines.hst";
constexpr const char* kExtMinesFile = "extmines.hst";
constexpr uint16_t kMaxCoordinate = 10000;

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

// How many ids CreateMinefield may hand out.
uint16_t MinefieldIdLimit(const HostConfig& host) {
  return static_cast<uint16_t>(std::clamp<int32_t>(host.NumMinefields, 0, kMinefieldCount));
}

// Writes the records of ids first..last in blocks; false at the first
// failed write. A record whose memory is all zero (every free slot of a
// cleared table) has all-zero file bytes under its layout, so it is left as
// the zeros the block starts with.
bool WriteMinefieldRange(const MinefieldTable& fields, uint16_t first, uint16_t last, FILE* stream) {
  constexpr uint32_t kBlockRecords = 500;
  static_assert(sizeof(MinefieldRecord) == 16 && std::has_unique_object_representations_v<MinefieldRecord>);
  const MinefieldRecord zero{};
  const std::span<const MinefieldRecord, kMinefieldCount> records = fields.Records();
  for (uint32_t from = first; from <= last; from += kBlockRecords) {
    const uint32_t count = std::min<uint32_t>(kBlockRecords, last - from + 1);
    std::array<unsigned char, kBlockRecords * kMinefieldRecordFileSize> block{};
    for (uint32_t k = 0; k < count; ++k) {
      const MinefieldRecord& record = records[from + k - 1];
      if (std::memcmp(&record, &zero, sizeof record) != 0)
        EncodeRecord(kMinefieldLayout, kMinefieldLayoutEntries, &record, &block[k * kMinefieldRecordFileSize]);
    }
    if (!WriteRawBytes(block.data(), count * kMinefieldRecordFileSize, stream)) return false;
  }
  return true;
}

// Writes one of the two files; "Can't write file '%s'" on failure.
Status WriteMinefieldFile(const MinefieldTable& fields, const char* name, uint16_t first, uint16_t last) {
  Status status;
  FileHandle stream(OpenForWrite(name, InGameDir, status));
  if (!stream) return status;
  bool ok = WriteMinefieldRange(fields, first, last, stream.get());
  // A full disk may show only when the buffered bytes are flushed.
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) status.Fail("Can't write file '%s'", name);
  return status;
}

// Reads the records of ids first..last; "Can't read file '%s'" at the first
// short read.
Status ReadMinefieldRange(MinefieldTable& fields, const char* name, uint16_t first, uint16_t last, FILE* stream) {
  Status status;
  const std::span<MinefieldRecord, kMinefieldCount> records = fields.Records();
  for (uint32_t id = first; id <= last; ++id) {
    if (!ReadRecord(kMinefieldLayout, kMinefieldLayoutEntries, &records[id - 1], stream)) {
      status.Fail("Can't read file '%s'", name);
      break;
    }
  }
  return status;
}

}  // namespace

uint16_t CreateMinefield(GameData& data, uint16_t x, uint16_t y, uint32_t owner, uint32_t units, bool isWeb) {
  ZM_ASSERT(x <= kMaxCoordinate && y <= kMaxCoordinate);
  ZM_ASSERT(units != 0);
  const std::span<MinefieldRecord, kMinefieldCount> records = data.Minefields.Records();
  uint16_t limit = MinefieldIdLimit(data.Host);
  for (uint16_t id = 1; id <= limit; ++id) {
    MinefieldRecord& field = records[id - 1];
    if (field.Units != 0) continue;
    field = MinefieldRecord{x, y, owner, units, isWeb ? 1u : 0u};
    return id;
  }
  return 0;
}

double MinefieldRadius(const MinefieldRecord& field) { return std::sqrt(static_cast<double>(field.Units)); }

void NormaliseMinefieldPosition(MinefieldRecord& field, const WrapGeometry& wrap) {
  field.X = static_cast<uint16_t>(NormalizeX(wrap, static_cast<int16_t>(field.X)));
  field.Y = static_cast<uint16_t>(NormalizeY(wrap, static_cast<int16_t>(field.Y)));
}

Status ReadMinefields(MinefieldTable& fields) {
  fields.Clear();
  {
    Status opened;
    FileHandle stream(OpenForRead(kMinesFile, InGameDir, opened));
    if (!stream) return opened;
    Status mines = ReadMinefieldRange(fields, kMinesFile, 1, kMinefieldsInMinesFile, stream.get());
    if (mines.Failed()) return mines;
  }
  Status opened;
  FileHandle stream(OpenForRead(kExtMinesFile, InGameDir | Optional, opened));
  if (!stream) return opened;
  return ReadMinefieldRange(fields, kExtMinesFile, kMinefieldsInMinesFile + 1, kMinefieldCount, stream.get());
}

Status WriteMinefields(const MinefieldTable& fields, MessageSink& out) {
  Status status;
  Status mines = WriteMinefieldFile(fields, kMinesFile, 1, kMinefieldsInMinesFile);
  PassMessages(mines, out);
  // A file that could not be opened stops the writing there; one that
  // could not be written still lets extmines.hst be written.
  if (mines.Stopped()) {
    status.MarkStopped();
    return status;
  }
  Status ext = WriteMinefieldFile(fields, kExtMinesFile, kMinefieldsInMinesFile + 1, kMinefieldCount);
  PassMessages(ext, out);
  if (ext.Stopped()) status.MarkStopped();
  if (mines.Failed() || ext.Failed()) status.MarkFailed();
  return status;
}

// ---- Checked setters ----

void SetMinefieldX(MinefieldRecord& field, uint16_t x) { StoreInRange(field.X, x, 0, kMaxCoordinate); }
void SetMinefieldY(MinefieldRecord& field, uint16_t y) { StoreInRange(field.Y, y, 0, kMaxCoordinate); }

}  // namespace zenomap
