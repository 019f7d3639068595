// The minefield table: up to 10000 minefields, and the host files mines.hst
// (ids 1..500) and extmines.hst (ids 501..10000).
//
// The table is created zero-filled on the first use of any operation below
// and freed by the data store's clean-up registry (DataStoreExit). A slot is
// in use when its Units is not 0. Every getter and setter stops through
// AssertionFailed for an id outside 1..10000, but, unlike the other tables,
// does not require the slot to be in use.
#pragma once

#include <cstdint>

namespace zenomap {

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

// Creates the table if absent and sets every slot to zero.
void ClearMinefields();

// Stores the five values (the web flag as 0 or 1) in the lowest free id from
// 1 up to the limit and returns the id; 0 when none is free. The limit is the
// host option NumMinefields (at most 10000), or 500 without a host
// configuration block. REQUIRES: x and y 0..10000, units not 0.
uint16_t CreateMinefield(uint16_t x, uint16_t y, uint32_t owner, uint32_t units, bool isWeb);

// Units not 0.
bool MinefieldExists(uint16_t minefieldId);

// The square root of Units; 0 for a free slot.
double GetMinefieldRadius(uint16_t minefieldId);

// Replaces X and Y by NormalizeX and NormalizeY of them (wrap-around map).
void NormaliseMinefieldPosition(uint16_t minefieldId);

// Clears the table and reads mines.hst (which must exist: a missing file
// stops the run in OpenForRead) and, when present, extmines.hst from the
// game directory. A short read prints "Can't read file '%s'" and gives
// false.
bool ReadMinefields();

// Writes every slot, in use or not: mines.hst (6000 bytes) and extmines.hst
// (114000 bytes) in the game directory. A failed write or close prints
// "Can't write file '%s'" with that file's name and gives false; a failure
// in mines.hst does not stop extmines.hst being written.
bool WriteMinefields();

// ---- Fields (REQUIRES: id 1..10000) ----

uint16_t GetMinefieldX(uint16_t minefieldId);
void SetMinefieldX(uint16_t minefieldId, uint16_t x);  // stops above 10000
uint16_t GetMinefieldY(uint16_t minefieldId);
void SetMinefieldY(uint16_t minefieldId, uint16_t y);  // stops above 10000
uint32_t GetMinefieldOwner(uint16_t minefieldId);
void SetMinefieldOwner(uint16_t minefieldId, uint32_t owner);
uint32_t GetMinefieldUnits(uint16_t minefieldId);
void SetMinefieldUnits(uint16_t minefieldId, uint32_t units);  // 0 frees the slot
// The getter returns the lowest bit of the field; the setter stores 1 for
// any non-zero flag, else 0.
uint32_t GetMinefieldIsWeb(uint16_t minefieldId);
void SetMinefieldIsWeb(uint16_t minefieldId, uint32_t isWeb);

}  // namespace zenomap
