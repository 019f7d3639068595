// The host's turn files: nextturn.hst holds one TurnRecord once the host has
// run a turn, lastturn.hst begins with the stamp of the previous turn. The
// store keeps two turn records, CurrentTurn and ReferenceTurn (the one the
// auxiliary data is stamped with), both zero until LoadTurnState runs. A
// generator run never reads them.
#pragma once

#include <cstdint>
#include <cstdio>

namespace zenomap {

constexpr int kTurnStampSize = 18;
constexpr uint16_t kTurnRecordFileSize = 20;

// The same 20 bytes in memory and in the file.
struct TurnRecord {
  uint8_t TurnStamp[kTurnStampSize];  // compared byte by byte, never interpreted
  uint16_t TurnNumber;
};

// One TurnRecord through its record layout; false on a short read or a
// failed write.
bool ReadTurnRecord(TurnRecord* record, FILE* stream);
bool WriteTurnRecord(const TurnRecord& record, FILE* stream);
// True when the two records hold the same 20 bytes.
bool SameTurnRecord(const TurnRecord& a, const TurnRecord& b);

// Reads nextturn.hst (game directory, optional) into CurrentTurn and copies
// it to ReferenceTurn. When the file is missing or shorter than a record,
// both become zero and the no-turn-yet flag is set. Otherwise, unless the
// auxiliary data's major version (GetAuxVersion) is below 4, the first 18
// bytes of lastturn.hst (optional) replace the stamp of CurrentTurn; when
// that stamp differs from ReferenceTurn's, ReferenceTurn becomes a copy of
// CurrentTurn with its TurnNumber lowered by 1. Prints nothing.
void LoadTurnState();

const TurnRecord& GetCurrentTurn();
const TurnRecord& GetReferenceTurn();
const uint8_t* GetCurrentTurnStamp();  // 18 bytes
uint16_t GetCurrentTurnNumber();
// True after LoadTurnState found no readable nextturn.hst (no turn run yet).
bool IsNoTurnYet();

// The turn number in the game directory's nextturn.hst, read on its own
// (the store need not be started); 0 when the file is missing or shorter
// than a turn record, as the empty one of a new game is. A file that is
// there but cannot be read stops the run (core/files.h).
uint16_t ReadPlayedTurnNumber();

}  // namespace zenomap
