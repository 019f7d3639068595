/*
 * Does the work around building the universe: it picks the kind of construction from the settings
 * and options, reports the restarts, sets the players' flags and passwords and writes the host
 * files. The flags and passwords have to be set before WriteGameFiles, which saves the game
 * header.
 */
#include "app/construction_steps.h"

#include <string>

#include "app/construction_progress.h"
#include "core/messages.h"
#include "gamedata/auxdata.h"
#include "gamedata/gameheader.h"
#include "gamedata/minefields.h"
#include "gamedata/planets.h"
#include "gamedata/ships.h"
#include "gamedata/starbases.h"
#include "reports/test_mode.h"
#include "settings/generator_settings.h"
#include "settings/run_options.h"
#include "settings/zconfig.h"
#include "universe/construction.h"
#include "universe/map_manipulative.h"

namespace {

// The first failed write ends the run here, so WriteGameFiles does not attempt the files after it.
void Require(bool written, const char* message) {
  if (!written) FatalError("%s", message);
}

}  // namespace

void RunConstruction(UniverseUnderConstruction& universe) {
  // Every game header the construction starts holds this password.
  SetInitialPassword(Settings.InitialPassword.c_str());
  // This call has to end the run itself; if it returned, control would go on into the test mode or
  // the normal construction below.
  if (Settings.MapManipulativeAlgorithm) RunMapManipulativeAlgorithm(universe, Settings);
  if (Options.TestMode) return RunTestMode(universe, Settings, Options);
  // The observer points into this object, so it must live until ConstructUniverse returns. Test
  // mode has already left by then and gets no progress line from here.
  ConstructionProgress progress;
  ConstructUniverse(universe, Settings, Options, progress.Observer());
}

void PrintRestartCounts(const ConstructionCounters& counters) {
  if (counters.MapCreations > 1)
    PrintInfo("Map creation restarted %d times", static_cast<int>(counters.MapCreations));
  if (counters.PlanetGenerations > 1)
    PrintInfo("Planets creation restarted %d times", static_cast<int>(counters.PlanetGenerations));
  if (counters.HomeworldSearches > 1)
    PrintInfo("Homeworlds search restarted %d times", static_cast<int>(counters.HomeworldSearches));
}

void SetPlayersAndPasswords() {
  for (uint16_t p = 1; p <= kPlayerCount; ++p) SetPlayerActive(p, Settings.RaceIsPlaying[p] ? 1 : 0);
  for (uint16_t p = 1; p <= kPlayerCount; ++p) {
    const std::string& password = GetPlayerPassword(Settings, p);
    // The word "none" is special only for a race that plays; for any other player the text "none"
    // itself is passed on as the password.
    bool keepHeaderPassword = password == "none" && Settings.RaceIsPlaying[p];
    SetPlayerPassword(p, keepHeaderPassword ? "" : password.c_str());
  }
}

void WriteGameFiles() {
  Require(WritePlanets(kPlanetCount), "Cannot write planet file.");
  Require(WriteShips(static_cast<uint16_t>(ShipLimit)), "Cannot write ship file.");
  Require(WriteStarbases(kPlanetCount, 0), "Cannot write base file.");
  Require(WriteMinefields(), "Cannot write mines file.");
  // A generator run never read auxdata.hst, so this writes nothing.
  Require(WriteAuxData(), "Cannot write auxdata file.");
  Require(WriteGameHeader(), "Cannot write GEN.HST file.");
}
