// The store's star map (xyplan.dat).
#include "gamedata/starmap.h"

#include <array>

#include "gamedata/game_data.h"
#include "gamedata/record_encoding.h"
#include "gamedata/table_files.h"

namespace zenomap {

namespace {

// Maps a star map record between its in-memory and file form through one layout, which reading and
// writing share so that they cannot drift apart.
constexpr std::array<RecordLayoutEntry, 3> kStarMapLayout = {
    ZM_FIELD(StarMapEntry, X, FieldWord16),
    ZM_FIELD(StarMapEntry, Y, FieldWord16),
    ZM_FIELD(StarMapEntry, Third, FieldEnum16),
};
constexpr TableFile kStarMapFile = FileOf("xyplan.dat", kStarMapLayout);
// Third is 32 bits in memory but 16 in the file: 2 + 2 + 2 = 6 bytes.
static_assert(kStarMapRecordSize == 6);

}  // namespace

Status ReadStarMap(GameData& data) { return ReadTableFile(data, data.StarMap, kStarMapFile); }

Status WriteStarMap(const StarMapTable& map) {
  if (map.Exists()) return WriteTableFile(map, kStarMapFile);
  Status status;
  status.Fail("Cannot write star map file without first reading it.\n");
  return status;
}

void GetStarMapPositions(const StarMapTable& map, StarMapPositions& positions) {
  const std::span<const StarMapEntry, kStarMapPlanets> entries = map.Records();
  // Planet ids start at 1, so entries[0] goes to X[1] and entries[499] to X[500].
  positions.X[0] = positions.Y[0] = 0;
  for (int i = 0; i < kStarMapPlanets; ++i) {
    positions.X[i + 1] = entries[i].X;
    positions.Y[i + 1] = entries[i].Y;
  }
}

}  // namespace zenomap
