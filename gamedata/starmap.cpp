// The store's star map (xyplan.dat).
#include "gamedata/starmap.h"

#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/globaldata.h"
#include "gamedata/lazy_table.h"
#include "gamedata/record_encoding.h"

namespace zenomap {

namespace {

struct StarMapEntry {
  uint16_t X;
  uint16_t Y;
  uint32_t Third;  // carried unchanged; the generator writes it as 0
};

constexpr RecordLayout kStarMapLayout[] = {
    ZM_FIELD(StarMapEntry, X, FieldWord16),
    ZM_FIELD(StarMapEntry, Y, FieldWord16),
    ZM_FIELD(StarMapEntry, Third, FieldEnum16),
};
constexpr uint16_t kStarMapEntries = sizeof kStarMapLayout / sizeof kStarMapLayout[0];
static_assert(kStarMapRecordSize == 6);
constexpr char kStarMapFile[] = "xyplan.dat";

using StarMap = LazyTable<StarMapEntry, kStarMapPlanets>;

StarMapEntry& Entry(uint16_t planet) { return StarMap::At(planet); }

}  // namespace

bool ReadStarMap() {
  StarMapEntry* starMap = StarMap::Ensure();
  std::string path;
  FileHandle stream(OpenGlobalFile(kStarMapFile, path));
  if (!stream) return false;
  if (!ReadRecords(kStarMapLayout, kStarMapEntries, starMap, sizeof starMap[0], kStarMapPlanets, stream.get())) {
    ReportShortGlobalFile(stream.get(), path);
    return false;
  }
  return true;
}

bool WriteStarMap() {
  if (!StarMap::Exists()) {
    PrintError("Cannot write star map file without first reading it.\n");
    return false;
  }
  const StarMapEntry* starMap = StarMap::Ensure();
  FileHandle stream(OpenForWrite(kStarMapFile, InRootDir));
  bool ok = true;
  for (int i = 0; i < kStarMapPlanets && ok; ++i)
    ok = WriteRecord(kStarMapLayout, kStarMapEntries, &starMap[i], stream.get());
  ok = CloseWrittenFile(stream) && ok;
  if (!ok) PrintError("Can't write file '%s'", ShownPath(gRootDirectory, kStarMapFile).c_str());
  return ok;
}

void GetStarMapPositions(StarMapPositions& positions) {
  const StarMapEntry* starMap = StarMap::Ensure();
  positions.X[0] = positions.Y[0] = 0;
  for (int i = 0; i < kStarMapPlanets; ++i) {
    positions.X[i + 1] = starMap[i].X;
    positions.Y[i + 1] = starMap[i].Y;
  }
}

uint16_t GetStarMapX(uint16_t planet) { return Entry(planet).X; }
uint16_t GetStarMapY(uint16_t planet) { return Entry(planet).Y; }
void SetStarMapX(uint16_t planet, uint16_t x) { Entry(planet).X = x; }
void SetStarMapY(uint16_t planet, uint16_t y) { Entry(planet).Y = y; }

}  // namespace zenomap
