// xyplan.dat, race.nm and planet.nm as text.
#include "gamedata/planetnames.h"
#include "gamedata/racenames.h"
#include "gamedata/starmap.h"
#include "tools/zenoview/dumpers.h"
#include "tools/zenoview/record_line.h"

bool DumpStarMap(DumpLines& lines) {
  if (!ReadStarMap()) return false;
  DumpLines records;
  for (uint16_t id = 1; id <= kStarMapPlanets; ++id) {
    const uint16_t x = GetStarMapX(id), y = GetStarMapY(id);
    if (x != 0 || y != 0) records.push_back(RecordLine("planet", id).Number("X", x).Number("Y", y).str());
  }
  lines.push_back("# xyplan.dat: " + std::to_string(records.size()) + " positions");
  lines.insert(lines.end(), records.begin(), records.end());
  return true;
}

bool DumpRaceNames(DumpLines& lines) {
  if (!ReadRaceNames()) return false;
  lines.push_back("# race.nm: 11 players (a blank name reads as NoName)");
  for (int player = 1; player <= kRaceNamePlayers; ++player) {
    RecordLine line("player", player);
    line.Text("LongName", GetRaceLongName(player)).Text("ShortName", GetRaceShortName(player));
    lines.push_back(line.Text("Adjective", GetRaceAdjective(player)).str());
  }
  return true;
}

bool DumpPlanetNames(DumpLines& lines) {
  if (!ReadPlanetNames()) return false;
  DumpLines records;
  for (uint16_t id = 1; id <= kPlanetNameCount; ++id) {
    std::string name = GetStoredPlanetName(id);
    if (name.find_first_not_of(' ') != std::string::npos)
      records.push_back(RecordLine("planet", id).Text("Name", name).str());
  }
  lines.push_back("# planet.nm: " + std::to_string(records.size()) + " names");
  lines.insert(lines.end(), records.begin(), records.end());
  return true;
}
