#include "hostfiles/hostio.h"

#include <cstring>

#include "core/files.h"
#include "core/messages.h"
#include "core/status.h"
#include "gamedata/record_encoding.h"

namespace zenomap {

namespace {

// clang-format off
constexpr RecordLayoutEntry kTurnLayout[] = {
    ZM_BYTES(TurnRecord, TurnStamp, kTurnStampSize),
    ZM_FIELD(TurnRecord, TurnNumber, FieldWord16),
};
// clang-format on
constexpr uint16_t kTurnLayoutEntries = sizeof kTurnLayout / sizeof kTurnLayout[0];

// The first 18 bytes of lastturn.hst; false when the file is missing or
// shorter, or cannot be opened (the status stops).
bool ReadLastTurnStamp(uint8_t* stamp, Status& status) {
  FileHandle stream(OpenForRead("lastturn.hst", InGameDir | Optional, status));
  if (stream == nullptr) return false;
  return std::fread(stamp, 1, kTurnStampSize, stream.get()) == kTurnStampSize;
}

bool ReadNextTurn(TurnRecord& record, Status& status) {
  FileHandle stream(OpenForRead("nextturn.hst", InGameDir | Optional, status));
  return stream != nullptr && ReadTurnRecord(&record, stream.get());
}

}  // namespace

bool ReadTurnRecord(TurnRecord* record, FILE* stream) {
  ZM_ASSERT(record != nullptr);
  return ReadRecord(kTurnLayout, kTurnLayoutEntries, record, stream);
}

bool WriteTurnRecord(const TurnRecord& record, FILE* stream) {
  return WriteRecord(kTurnLayout, kTurnLayoutEntries, &record, stream);
}

bool SameTurnRecord(const TurnRecord& a, const TurnRecord& b) {
  return std::memcmp(a.TurnStamp, b.TurnStamp, kTurnStampSize) == 0 && a.TurnNumber == b.TurnNumber;
}

Status LoadTurnState(TurnState& turns, uint8_t auxMajorVersion) {
  Status status;
  turns.Current = TurnRecord{};
  turns.NoTurnYet = !ReadNextTurn(turns.Current, status);
  turns.Reference = turns.Current;
  if (turns.NoTurnYet) {
    turns.Current = turns.Reference = TurnRecord{};
    return status;
  }
  // The host configuration is never taken from hconfig.hst here, so only
  // the auxiliary data's version decides whether lastturn.hst counts.
  if (auxMajorVersion < 4) return status;
  uint8_t stamp[kTurnStampSize];
  if (!ReadLastTurnStamp(stamp, status)) return status;
  std::memcpy(turns.Current.TurnStamp, stamp, kTurnStampSize);
  if (std::memcmp(turns.Current.TurnStamp, turns.Reference.TurnStamp, kTurnStampSize) != 0) {
    turns.Reference = turns.Current;
    --turns.Reference.TurnNumber;
  }
  return status;
}

Status ReadPlayedTurnNumber(uint16_t& turn) {
  Status status;
  TurnRecord record{};
  turn = ReadNextTurn(record, status) ? record.TurnNumber : 0;
  return status;
}

}  // namespace zenomap
