#include "app/game_setup.h"

#include <string>
#include <vector>

#include "app/construction_progress.h"
#include "app/run_steps.h"
#include "app/write_out.h"
#include "core/files.h"
#include "core/messages.h"
#include "core/staging.h"
#include "players/free_ships.h"
#include "players/home_planets.h"
#include "players/ion_storms.h"
#include "players/player_messages.h"
#include "players/starbases_setup.h"
#include "players/wormholes.h"
#include "reports/homeworld_check_statistics.h"
#include "reports/player_summaries.h"
#include "reports/universe_statistics.h"
#include "settings/generator_settings.h"
#include "settings/run_options.h"

namespace zenomap {

namespace {
constexpr const char* kNextTurnFileName = "nextturn.hst";
// Files a new game may lack; an old game's copy goes when the new one has
// none (wormhole.txt after -w or with CreateWormholes = No).
const std::vector<std::string> kFilesNotAlwaysWritten = {"wormhole.txt"};
}  // namespace

void InitializePlayers() {
  PrintInfo("Initializing Players...");
  SetHeaderPlayersAndPasswords();
}

void InitializeHomePlanets(const UniverseUnderConstruction& universe, PlayerPlanets& players) {
  PrintInfo("Initializing HomePlanets...");
  AssignHomePlanets(universe, players, Settings);
  ChooseBasePlanets(universe, players, Settings);
  SetUpHomePlanets(universe, players, Settings);
}

void InitializeBases(const UniverseUnderConstruction& universe, const PlayerPlanets& players) {
  PrintInfo("Initializing Bases...");
  CreateStarbases(universe, players, Settings);
}

void InitializeShips(const UniverseUnderConstruction& universe, const PlayerPlanets& players) {
  if (!Settings.FreeShips) return;
  PrintInfo("Initializing Ships...");
  CreateFreeShips(universe, players, Settings);
}

void InitializeWormholes(const UniverseUnderConstruction& universe) {
  if (!Options.WormholesEnabled || !Settings.CreateWormholes) return;
  PrintInfo("Initializing Wormholes...");
  GenerateWormholes(universe, Settings);
}

void InitializeIonStorms(const UniverseUnderConstruction& universe) {
  if (Settings.CreateIonStorms) PrintInfo("Initializing Ion Storms...");
  GenerateIonStorms(universe, Settings);
  WriteReferenceFile(universe.ChosenHomeworld, Settings);
}

void WriteOut() {
  PrintInfo("Writing out...");
  WriteGameFiles();
}

void CreateNextTurnMarker() {
  FileHandle marker(OpenForWrite(kNextTurnFileName, InGameDir));
  if (!CloseWrittenFile(marker))
    FatalError("Can't write file '%s'", JoinPath(GameDirectory, kNextTurnFileName).c_str());
}

void SendGreetings() {
  if (!Options.MessagesEnabled) return;
  // SendPlayerMessage reports a message file it must leave as it is and
  // stops the run when it cannot write one; the run goes on after a report.
  const std::string greeting = GreetingText();
  for (int player = 1; player <= kPlayerCount; ++player)
    if (Settings.RaceIsPlaying[player]) SendPlayerMessage(player, greeting.c_str());
  if (!CloseMessageFiles()) FatalError("Cannot write message files.");
}

void ReplaceGameFiles() { CommitStaging(kFilesNotAlwaysWritten); }

void ShowFinalReports(UniverseUnderConstruction& universe) {
  if (Options.ShowStatistics) {
    UniverseStatistics statistics;
    ComputeUniverseStatistics(statistics, universe, Settings, Options);
    PrintUniverseStatistics(statistics, Settings, universe.PlanetsNumber);
  }
  if (Options.ShowSearchStatistics)
    PrintHomeworldCheckStatistics(HomeworldCheckStatistics(universe, Settings), Settings, universe.PlanetsNumber);
  if (Options.ShowPlanetIds) PrintPlayerPlanetIds(universe, Settings);
  if (Options.ShowPlayerCounts) PrintPlayerCounts(universe, Settings);
}

void SetUpAndWriteGame(UniverseUnderConstruction& universe) {
  PlayerPlanets players;
  PrintRestartCounts(universe.Counters);
  InitializePlayers();
  InitializeHomePlanets(universe, players);
  InitializeBases(universe, players);
  InitializeShips(universe, players);
  InitializeWormholes(universe);
  InitializeIonStorms(universe);
  WriteOut();
  CreateNextTurnMarker();
  SendGreetings();
  ReplaceGameFiles();
  PrintInfo("Mastering done.");
  ShowFinalReports(universe);
}

}  // namespace zenomap
