#include "hostfiles/hostio.h"

#include <cstring>

#include "core/cleanup.h"
#include "core/files.h"
#include "core/messages.h"
#include "gamedata/record_encoding.h"
#include "hostfiles/auxdata.h"

namespace zenomap {

namespace {

// clang-format off
constexpr RecordLayoutEntry kTurnLayout[] = {
    ZM_BYTES(TurnRecord, TurnStamp, kTurnStampSize),
    ZM_FIELD(TurnRecord, TurnNumber, FieldWord16),
};
// clang-format on
constexpr uint16_t kTurnLayoutEntries = sizeof kTurnLayout / sizeof kTurnLayout[0];

TurnRecord currentTurn{};
TurnRecord referenceTurn{};
bool noTurnYet = false;
bool releaseRegistered = false;

void ReleaseTurnState() {
  currentTurn = TurnRecord{};
  referenceTurn = TurnRecord{};
  noTurnYet = false;
  releaseRegistered = false;
}

void RegisterTurnState() {
  if (releaseRegistered) return;
  releaseRegistered = true;
  RegisterCleanup(ReleaseTurnState);
}

// The first 18 bytes of lastturn.hst; false when the file is missing or
// shorter.
bool ReadLastTurnStamp(uint8_t* stamp) {
  FileHandle stream(OpenForRead("lastturn.hst", InGameDir | Optional));
  if (stream == nullptr) return false;
  return std::fread(stamp, 1, kTurnStampSize, stream.get()) == kTurnStampSize;
}

bool ReadNextTurn() {
  FileHandle stream(OpenForRead("nextturn.hst", InGameDir | Optional));
  return stream != nullptr && ReadTurnRecord(&currentTurn, stream.get());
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

void LoadTurnState() {
  RegisterTurnState();
  currentTurn = TurnRecord{};
  noTurnYet = !ReadNextTurn();
  referenceTurn = currentTurn;
  if (noTurnYet) {
    currentTurn = referenceTurn = TurnRecord{};
    return;
  }
  // The host configuration is never taken from hconfig.hst here, so only
  // the auxiliary data's version decides whether lastturn.hst counts.
  if (GetAuxVersion().Major < 4) return;
  uint8_t stamp[kTurnStampSize];
  if (!ReadLastTurnStamp(stamp)) return;
  std::memcpy(currentTurn.TurnStamp, stamp, kTurnStampSize);
  if (std::memcmp(currentTurn.TurnStamp, referenceTurn.TurnStamp, kTurnStampSize) != 0) {
    referenceTurn = currentTurn;
    --referenceTurn.TurnNumber;
  }
}

const TurnRecord& GetCurrentTurn() { return currentTurn; }
const TurnRecord& GetReferenceTurn() { return referenceTurn; }
const uint8_t* GetCurrentTurnStamp() { return currentTurn.TurnStamp; }
uint16_t GetCurrentTurnNumber() { return currentTurn.TurnNumber; }
bool IsNoTurnYet() { return noTurnYet; }

uint16_t ReadPlayedTurnNumber() {
  FileHandle stream(OpenForRead("nextturn.hst", InGameDir | Optional));
  TurnRecord record{};
  return stream != nullptr && ReadTurnRecord(&record, stream.get()) ? record.TurnNumber : 0;
}

}  // namespace zenomap
