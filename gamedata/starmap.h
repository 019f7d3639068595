// The store's star map: for each planet id 1..500 its X and Y coordinate and
// a third word, as held in xyplan.dat (500 records of 6 bytes, 3000 bytes:
// X, Y and the third word, 16-bit little-endian each).
//
// The table is created zero-filled on the first use of any operation here and
// registers one release function in the clean-up registry (the data store
// must be started, DataStoreInit); the release frees it, so that a later use
// starts from an empty table.
#pragma once

#include <array>
#include <cstdint>

namespace zenomap {

constexpr int kStarMapPlanets = 500;
constexpr uint16_t kStarMapRecordSize = 6;

// Reads 500 records from xyplan.dat, game directory first, then root
// directory. False without a message when the file is found nowhere; false
// after "Can't read file '%s'" (naming the path) when it ends before the
// 500th record (the records before keep their new values). Bytes after the
// 500th record are not read.
bool ReadStarMap();

// Writes the 500 records to xyplan.dat in the root directory. False after
// "Cannot write star map file without first reading it.\n" when the table was
// never created; false after "Can't write file '%s'" when a write or the
// close fails.
bool WriteStarMap();

// The X and Y of every planet id 1..500 at once, for callers that visit all
// of them; entry 0 is 0.
struct StarMapPositions {
  std::array<uint16_t, kStarMapPlanets + 1> X{}, Y{};
};
void GetStarMapPositions(StarMapPositions& positions);

// REQUIRES: planet id 1..500 (else AssertionFailed).
uint16_t GetStarMapX(uint16_t planet);
uint16_t GetStarMapY(uint16_t planet);
void SetStarMapX(uint16_t planet, uint16_t x);
void SetStarMapY(uint16_t planet, uint16_t y);

}  // namespace zenomap
