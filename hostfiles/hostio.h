// The host's turn files: nextturn.hst holds one TurnRecord once the host has
// run a turn, lastturn.hst begins with the stamp of the previous turn. A
// TurnState holds two turn records, Current and Reference (the one the
// auxiliary data is stamped with), both zero until LoadTurnState runs. A
// generator run never reads them.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/status.h"

namespace zenomap {

constexpr int kTurnStampSize = 18;
constexpr uint16_t kTurnRecordFileSize = 20;

// The same 20 bytes in memory and in the file.
struct TurnRecord {
  uint8_t TurnStamp[kTurnStampSize];  // compared byte by byte, never interpreted
  uint16_t TurnNumber;
};

struct TurnState {
  TurnRecord Current{};
  TurnRecord Reference{};
  // LoadTurnState found no readable nextturn.hst (no turn run yet).
  bool NoTurnYet = false;
};

// One TurnRecord through its record layout; false on a short read or a
// failed write.
bool ReadTurnRecord(TurnRecord* record, FILE* stream);
bool WriteTurnRecord(const TurnRecord& record, FILE* stream);
// True when the two records hold the same 20 bytes.
bool SameTurnRecord(const TurnRecord& a, const TurnRecord& b);

// Reads nextturn.hst (game directory, optional) into Current and copies it
// to Reference. When the file is missing or shorter than a record, both
// become zero and NoTurnYet is set. Otherwise, unless the auxiliary data's
// major version is below 4, the first 18 bytes of lastturn.hst (optional)
// replace the stamp of Current; when that stamp differs from Reference's,
// Reference becomes a copy of Current with its TurnNumber lowered by 1.
// Either file there but unreadable stops the returned status (core/files.h),
// nextturn.hst as if it were missing.
Status LoadTurnState(TurnState& turns, uint8_t auxMajorVersion);

// The turn number in the game directory's nextturn.hst, read on its own; 0
// when the file is missing or shorter than a turn record, as the empty one
// of a new game is. A file that is there but cannot be read stops the
// status (core/files.h), with turn 0.
Status ReadPlayedTurnNumber(uint16_t& turn);

}  // namespace zenomap
