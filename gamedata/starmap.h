// The store's star map: for each planet id 1..500 its X and Y coordinate and
// a third word, as held in xyplan.dat (500 records of 6 bytes, 3000 bytes:
// X, Y and the third word, 16-bit little-endian each).
//
// The table (GameData::StarMap) is created zero-filled on its first use;
// StarMap.At(planet) hands out the entry of a planet id 1..500.
#pragma once

#include <array>
#include <cstdint>

#include "core/status.h"
#include "gamedata/table.h"

namespace zenomap {

struct GameData;

constexpr int kStarMapPlanets = 500;
constexpr uint16_t kStarMapRecordSize = 6;

struct StarMapEntry {
  uint16_t X;
  uint16_t Y;
  uint32_t Third;  // carried unchanged; the generator writes it as 0
};

using StarMapTable = Table<StarMapEntry, kStarMapPlanets>;

// Reads 500 records from xyplan.dat into data.StarMap, game directory first,
// then root directory, then the installed data directory (OpenGlobalFile).
// Fails without a message when the file is found nowhere, stops the status
// when it is there but cannot be opened; fails after "Can't read file
// '%s'" (naming the path) when it ends before the 500th record (the records
// before keep their new values). Bytes after the 500th record are not read.
Status ReadStarMap(GameData& data);

// Writes the 500 records to xyplan.dat in the root directory. Fails with
// "Cannot write star map file without first reading it.\n" when the table
// was never used, and with "Can't write file '%s'" when a write or the close
// fails. A file that cannot be opened stops the status (OpenForWrite).
Status WriteStarMap(const StarMapTable& map);

// The X and Y of every planet id 1..500 at once, for callers that visit all
// of them; entry 0 is 0.
struct StarMapPositions {
  std::array<uint16_t, kStarMapPlanets + 1> X{}, Y{};
};
void GetStarMapPositions(const StarMapTable& map, StarMapPositions& positions);

}  // namespace zenomap
