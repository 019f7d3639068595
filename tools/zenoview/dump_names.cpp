// xyplan.dat, xyplan.hst, race.nm and planet.nm as text.
#include <cstdio>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/planetnames.h"
#include "gamedata/racenames.h"
#include "gamedata/record_encoding.h"
#include "gamedata/starmap.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace zenomap {

namespace {

// A planet's place on the star map; "position" rather than "planet" so that
// these records never mix with those of pdata.hst.
void AddPosition(FileDump& dump, uint16_t id, uint16_t x, uint16_t y) {
  if (x != 0 || y != 0) dump.Records.push_back(RecordLine("position", id).Number("X", x).Number("Y", y));
}

}  // namespace

bool DumpStarMap(FileDump& dump) {
  if (!ReadStarMap()) return false;
  for (uint16_t id = 1; id <= kStarMapPlanets; ++id) AddPosition(dump, id, GetStarMapX(id), GetStarMapY(id));
  dump.Summary = "# xyplan.dat: " + std::to_string(dump.Records.size()) + " positions";
  return true;
}

// The store reads only xyplan.dat; its copy is read here, record by record in
// the same layout.
bool DumpStarMapCopy(FileDump& dump) {
  FileHandle stream(OpenForRead("xyplan.hst", InGameDir | Optional));
  uint8_t records[kStarMapPlanets * kStarMapRecordSize];
  if (stream == nullptr || std::fread(records, 1, sizeof records, stream.get()) != sizeof records) {
    PrintError("Can't read file '%s'", JoinPath(gGameDirectory, "xyplan.hst").c_str());
    return false;
  }
  for (uint16_t id = 1; id <= kStarMapPlanets; ++id) {
    const uint8_t* record = records + static_cast<std::size_t>(id - 1) * kStarMapRecordSize;
    AddPosition(dump, id, GetWord16(record), GetWord16(record + 2));
  }
  dump.Summary = "# xyplan.hst: " + std::to_string(dump.Records.size()) + " positions";
  return true;
}

bool DumpRaceNames(FileDump& dump) {
  if (!ReadRaceNames()) return false;
  dump.Summary = "# race.nm: 11 players (a blank name reads as NoName)";
  for (int player = 1; player <= kRaceNamePlayers; ++player) {
    RecordLine line("player", player);
    line.Text("LongName", GetRaceLongName(player)).Text("ShortName", GetRaceShortName(player));
    dump.Records.push_back(line.Text("Adjective", GetRaceAdjective(player)));
  }
  return true;
}

bool DumpPlanetNames(FileDump& dump) {
  if (!ReadPlanetNames()) return false;
  for (uint16_t id = 1; id <= kPlanetNameCount; ++id) {
    std::string name = GetStoredPlanetName(id);
    if (name.find_first_not_of(' ') != std::string::npos)
      dump.Records.push_back(RecordLine("planet", id).Text("Name", name));
  }
  dump.Summary = "# planet.nm: " + std::to_string(dump.Records.size()) + " names";
  return true;
}

}  // namespace zenomap
