// xyplan.dat, xyplan.hst, race.nm and planet.nm as text.
#include <cstdio>

#include "core/files.h"
#include "core/messages.h"
#include "core/status.h"
#include "gamedata/game_data.h"
#include "gamedata/record_encoding.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

namespace zenomap {

namespace {

// A planet's place on the star map; "position" rather than "planet" so that
// these records never mix with those of pdata.hst.
void AddPosition(FileDump& dump, uint16_t id, uint16_t x, uint16_t y) {
  // A position is left out when both coordinates are zero; one zero is not enough, so (0, 1200) is
  // still printed. Both star map dumps go through here and so skip by the same rule.
  if (x != 0 || y != 0) dump.Records.push_back(RecordLine("position", id).Number("X", x).Number("Y", y));
}

}  // namespace

bool DumpStarMap(GameData& data, FileDump& dump) {
  if (!PrintedOk(ReadStarMap(data))) return false;
  for (uint16_t id = 1; id <= kStarMapPlanets; ++id) {
    const StarMapEntry& entry = data.StarMap.At(id);
    AddPosition(dump, id, entry.X, entry.Y);
  }
  // Built after the loop, so the count covers the positions printed and not all kStarMapPlanets
  // entries.
  dump.Summary = "# xyplan.dat: " + std::to_string(dump.Records.size()) + " positions";
  return true;
}

// The store reads only xyplan.dat; its copy is read here, record by record in
// the same layout.
bool DumpStarMapCopy(GameData& /*data*/, FileDump& dump) {
  Status opening;
  FileHandle stream(OpenForRead("xyplan.hst", InGameDir | Optional, opening));
  // The status is checked before the handle: a failed opening is reported here, while a null
  // handle that comes with a good status is caught by the test before fread.
  if (!PrintedOk(opening)) return false;
  uint8_t records[kStarMapPlanets * kStarMapRecordSize];
  // The whole table must arrive in one read. A file that is even one byte short is refused, so no
  // half-filled buffer is ever decoded; bytes after the last record are not looked at.
  if (stream == nullptr || std::fread(records, 1, sizeof records, stream.get()) != sizeof records) {
    PrintError("Can't read file '%s'", JoinPath(gGameDirectory, "xyplan.hst").c_str());
    return false;
  }
  for (uint16_t id = 1; id <= kStarMapPlanets; ++id) {
    // Ids count from 1 and the buffer from 0, so id 1 is at offset 0 and id 3 starts two records
    // in.
    const uint8_t* record = records + static_cast<std::size_t>(id - 1) * kStarMapRecordSize;
    AddPosition(dump, id, GetWord16(record), GetWord16(record + 2));
  }
  dump.Summary = "# xyplan.hst: " + std::to_string(dump.Records.size()) + " positions";
  return true;
}

bool DumpRaceNames(GameData& data, FileDump& dump) {
  if (!PrintedOk(ReadRaceNames(data))) return false;
  dump.Summary = "# race.nm: 11 players (a blank name reads as NoName)";
  // No player is skipped here, unlike the blank entries of the planet names, so the summary can be
  // written before the records.
  for (int player = 1; player <= kRaceNamePlayers; ++player) {
    RecordLine line("player", player);
    const RaceName& names = data.RaceNames.Of(player);
    line.Text("LongName", names.Long).Text("ShortName", names.Short);
    dump.Records.push_back(line.Text("Adjective", names.Adjective));
  }
  return true;
}

bool DumpPlanetNames(GameData& data, FileDump& dump) {
  if (!PrintedOk(ReadPlanetNames(data))) return false;
  for (uint16_t id = 1; id <= kPlanetNameCount; ++id) {
    // The extra byte leaves room for a terminating zero after a name of full length.
    char buffer[kPlanetNameLength + 1];
    const std::string name = StoredPlanetNameOf(data.PlanetNames, id, buffer);
    // The search finds nothing both in an empty name and in one made of spaces, so either kind is
    // left out and the remaining planets keep their own ids.
    if (name.find_first_not_of(' ') != std::string::npos)
      dump.Records.push_back(RecordLine("planet", id).Text("Name", name));
  }
  dump.Summary = "# planet.nm: " + std::to_string(dump.Records.size()) + " names";
  return true;
}

}  // namespace zenomap
