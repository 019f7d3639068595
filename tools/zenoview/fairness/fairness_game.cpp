// The fairness table of a game directory.
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "core/status.h"
#include "gamedata/game_data.h"
#include "players/ion_storms.h"
#include "tools/zenoview/fairness/fairness.h"
#include "tools/zenoview/fairness/game_files.h"

namespace zenomap {

namespace {

// Tests for the file before calling read, so that a missing file gets a message naming it and the
// places searched, while a file that is there but refused still goes to its reader, which reports
// the cause. inRoot chooses the wider search and the longer message.
bool ReadRequired(GameData& data, const char* name, bool inRoot, bool (*read)(GameData&)) {
  if (inRoot ? GlobalFileFound(data, name) : GameFileFound(name)) return read(data);
  if (inRoot)
    PrintError("No %s in the game directory '%s' or the root directory '%s'.", name, gGameDirectory.c_str(),
               gRootDirectory.c_str());
  else
    PrintError("No %s in the game directory '%s'.", name, gGameDirectory.c_str());
  return false;
}

bool ReadStarMapTable(GameData& data) { return PrintedOk(ReadStarMap(data)); }

bool ReadPlanetTable(GameData& data) {
  uint16_t count = 0;
  return PrintedOk(ReadPlanets(data.Planets, count));
}

bool ReadStarbaseTable(GameData& data) {
  uint16_t count = 0, trailer = 0;
  return PrintedOk(ReadStarbases(data.Starbases, count, trailer));
}

// Strips blanks at the end only; a name made of blanks becomes empty.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Both name files are optional, but one that is present and cannot be read fails the whole run.
// input.Homeworlds must be filled first, because the planet names are looked up by homeworld id.
bool NameRaces(GameData& data, FairnessInput& input) {
  const bool raceNames = GlobalFileFound(data, "race.nm");
  if (raceNames && !PrintedOk(ReadRaceNames(data))) return false;
  const bool planetNames = GlobalFileFound(data, "planet.nm");
  if (planetNames && !PrintedOk(ReadPlanetNames(data))) return false;
  for (int race = 1; race <= 11; ++race) {
    if (raceNames) input.Adjectives[race] = Trimmed(data.RaceNames.Of(race).Adjective);
    const uint16_t home = input.Homeworlds[race];
    char name[kPlanetNameLength + 1];
    // A race without a homeworld has id 0, which the range check keeps out of the name table.
    if (planetNames && home >= 1 && home <= kPlanetNameCount)
      input.HomeworldNames[race] = Trimmed(StoredPlanetNameOf(data.PlanetNames, home, name));
  }
  return true;
}

}  // namespace

bool ReadGameFairness(GameData& data, FairnessTable& table) {
  GameSettings game;
  if (!ReadGameSettings(data, game)) {
    PrintError("The settings of the game directory '%s' cannot be processed: %s", gGameDirectory.c_str(),
               game.Origin.Problem.c_str());
    return false;
  }
  FairnessInput input;
  // The || stops at the first file that fails, so one message is printed and no later file is
  // read.
  if (!ReadRequired(data, "xyplan.dat", true, ReadStarMapTable) ||
      !ReadRequired(data, "pdata.hst", false, ReadPlanetTable))
    return false;
  if (!GameFileFound("refdata.hst")) {
    PrintError("No refdata.hst in the game directory '%s': the homeworlds are not known.", gGameDirectory.c_str());
    return false;
  }
  if (!PrintedOk(ReadReferenceFile(input.Homeworlds))) return false;
  // Without bdata.hst the starbase table stays as the caller left it.
  if (GameFileFound("bdata.hst") && !ReadStarbaseTable(data)) return false;
  if (!NameRaces(data, input)) return false;
  table = ComputeFairness(data, input, game.Settings);
  // Must follow the assignment above, which replaces the whole table: ComputeFairness receives
  // only the settings, not where they came from.
  table.Origin = game.Origin;
  return true;
}

}  // namespace zenomap
