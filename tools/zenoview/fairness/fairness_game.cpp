// The fairness table of a game directory.
#include <string>

#include "core/files.h"
#include "core/messages.h"
#include "gamedata/hostconfig.h"
#include "gamedata/planetnames.h"
#include "gamedata/planets.h"
#include "gamedata/racenames.h"
#include "gamedata/starbases.h"
#include "gamedata/starmap.h"
#include "players/ion_storms.h"
#include "tools/zenoview/fairness/fairness.h"
#include "tools/zenoview/fairness/game_files.h"

namespace zenomap {

namespace {

bool ReadRequired(const char* name, bool inRoot, bool (*read)()) {
  if (GameFileFound(name, inRoot)) return read();
  if (inRoot)
    PrintError("No %s in the game directory '%s' or the root directory '%s'.", name, gGameDirectory.c_str(),
               gRootDirectory.c_str());
  else
    PrintError("No %s in the game directory '%s'.", name, gGameDirectory.c_str());
  return false;
}

bool ReadPlanetTable() {
  uint16_t count = 0;
  return ReadPlanets(&count);
}

bool ReadStarbaseTable() {
  uint16_t count = 0, trailer = 0;
  return ReadStarbases(&count, &trailer);
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool NameRaces(FairnessInput& input) {
  const bool raceNames = GameFileFound("race.nm", true);
  if (raceNames && !ReadRaceNames()) return false;
  const bool planetNames = GameFileFound("planet.nm", true);
  if (planetNames && !ReadPlanetNames()) return false;
  for (int race = 1; race <= 11; ++race) {
    if (raceNames) input.Adjectives[race] = Trimmed(GetRaceAdjective(race));
    const uint16_t home = input.Homeworlds[race];
    if (planetNames && home >= 1 && home <= kPlanetNameCount)
      input.HomeworldNames[race] = Trimmed(GetStoredPlanetName(home));
  }
  return true;
}

}  // namespace

bool ReadGameFairness(FairnessTable& table) {
  GameSettings game;
  if (!ReadGameSettings(GetHostConfig(), game)) {
    PrintError("The settings of the game directory '%s' cannot be processed: %s", gGameDirectory.c_str(),
               game.Origin.Problem.c_str());
    return false;
  }
  FairnessInput input;
  if (!ReadRequired("xyplan.dat", true, ReadStarMap) || !ReadRequired("pdata.hst", false, ReadPlanetTable))
    return false;
  if (!GameFileFound("refdata.hst")) {
    PrintError("No refdata.hst in the game directory '%s': the homeworlds are not known.", gGameDirectory.c_str());
    return false;
  }
  if (!ReadReferenceFile(input.Homeworlds)) return false;
  if (GameFileFound("bdata.hst") && !ReadStarbaseTable()) return false;
  if (!NameRaces(input)) return false;
  table = ComputeFairness(input, game.Settings);
  table.Origin = game.Origin;
  return true;
}

}  // namespace zenomap
