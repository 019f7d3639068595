// The minefield table: up to 10000 minefields, and the host files mines.hst
// (ids 1..500) and extmines.hst (ids 501..10000).
//
// The table (GameData::Minefields) is created zero-filled on its first use.
// A slot is in use when its Units is not 0. Minefields.At(id) hands out a
// record by id 1..10000 (it stops through AssertionFailed for another id),
// in use or not; its fields are set directly, except where a rule holds:
// the checked setters below.
#pragma once

#include <cstdint>

#include "core/status.h"
#include "gamedata/table.h"

namespace zenomap {

struct GameData;
struct WrapGeometry;

constexpr uint16_t kMinefieldCount = 10000;
constexpr uint16_t kMinefieldsInMinesFile = 500;  // the rest go to extmines.hst

// One minefield, fields in file order.
struct MinefieldRecord {
  uint16_t X;      // centre, 0..10000
  uint16_t Y;      // centre, 0..10000
  uint32_t Owner;  // player
  uint32_t Units;  // mine units; 0 = slot free
  uint32_t IsWeb;  // 0 or 1
};

constexpr uint16_t kMinefieldRecordFileSize = 12;
constexpr long kMinesFileSize = 500L * kMinefieldRecordFileSize;                // 6000
constexpr long kExtMinesFileSize = (10000L - 500L) * kMinefieldRecordFileSize;  // 114000

using MinefieldTable = Table<MinefieldRecord, kMinefieldCount>;

// Stores the five values (the web flag as 0 or 1) in the lowest free id from
// 1 up to the host option NumMinefields (at most 10000) and returns the id;
// 0 when none is free. REQUIRES: x and y 0..10000, units not 0.
uint16_t CreateMinefield(GameData& data, uint16_t x, uint16_t y, uint32_t owner, uint32_t units, bool isWeb);

// The square root of Units; 0 for a free slot.
double MinefieldRadius(const MinefieldRecord& field);

// Replaces X and Y by NormalizeX and NormalizeY of them (wrap-around map).
void NormaliseMinefieldPosition(MinefieldRecord& field, const WrapGeometry& wrap);

// Clears the table and reads mines.hst (which must exist) and, when
// present, extmines.hst from the game directory. A short read adds "Can't
// read file '%s'" and fails; a file that cannot be opened (mines.hst
// missing) stops the status with the open's message (core/files.h).
Status ReadMinefields(MinefieldTable& fields);

// Writes every slot, in use or not: mines.hst (6000 bytes) and extmines.hst
// (114000 bytes) in the game directory. A failed write or close adds "Can't
// write file '%s'" with that file's name and fails; a failure in mines.hst
// does not stop extmines.hst being written. A file that cannot be opened
// stops the writing there, and the returned Status is stopped. Each file's
// message goes to out before the next file is opened, so the returned
// Status only says whether writing failed or stopped.
Status WriteMinefields(const MinefieldTable& fields, MessageSink& out);

// ---- Checked setters ----

// REQUIRES: x and y 0..10000.
void SetMinefieldX(MinefieldRecord& field, uint16_t x);
void SetMinefieldY(MinefieldRecord& field, uint16_t y);
// The web flag as stored: 1 for any non-zero flag, else 0; IsWebOf reads
// its lowest bit.
inline void SetIsWeb(MinefieldRecord& field, uint32_t isWeb) { field.IsWeb = isWeb != 0 ? 1u : 0u; }
inline uint32_t IsWebOf(const MinefieldRecord& field) { return field.IsWeb & 1u; }

}  // namespace zenomap
