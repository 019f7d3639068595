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
  AssignHomePlanets(universe, players, gSettings);
  ChooseBasePlanets(universe, players, gSettings);
  SetUpHomePlanets(universe, players, gSettings);
}

void InitializeBases(const UniverseUnderConstruction& universe, const PlayerPlanets& players) {
  PrintInfo("Initializing Bases...");
  CreateStarbases(universe, players, gSettings);
}

void InitializeShips(const UniverseUnderConstruction& universe, const PlayerPlanets& players) {
  if (!gSettings.FreeShips) return;
  PrintInfo("Initializing Ships...");
  CreateFreeShips(universe, players, gSettings);
}

void InitializeWormholes(const UniverseUnderConstruction& universe) {
  if (!gRunOptions.WormholesEnabled || !gSettings.CreateWormholes) return;
  PrintInfo("Initializing Wormholes...");
  GenerateWormholes(universe, gSettings);
}

void InitializeIonStorms(const UniverseUnderConstruction& universe) {
  if (gSettings.CreateIonStorms) PrintInfo("Initializing Ion Storms...");
  GenerateIonStorms(universe, gSettings);
  WriteReferenceFile(universe.ChosenHomeworld, gSettings);
}

void WriteOut() {
  PrintInfo("Writing out...");
  WriteGameFiles();
}

void CreateNextTurnMarker() {
  FileHandle marker(OpenForWrite(kNextTurnFileName, InGameDir));
  if (!CloseWrittenFile(marker))
    FatalError("Can't write file '%s'", ShownPath(gGameDirectory, kNextTurnFileName).c_str());
}

void SendGreetings() {
  if (!gRunOptions.MessagesEnabled) return;
  // SendPlayerMessage reports a message file it must leave as it is and
  // stops the run when it cannot write one; the run goes on after a report.
  const std::string greeting = GreetingText();
  for (int player = 1; player <= kPlayerCount; ++player)
    if (gSettings.RaceIsPlaying[player]) SendPlayerMessage(player, greeting.c_str());
  if (!CloseMessageFiles()) FatalError("Cannot write message files.");
}

// The new game stands once the replacement's marker is written; the run
// says so at once, before it clears the staging directory.
void ReplaceGameFiles() {
  CommitStaging(kFilesNotAlwaysWritten, gRunOptions.SyncEnabled ? Durability::Durable : Durability::Volatile);
  PrintInfo("Mastering done.");
  EndStaging();
}

void ShowFinalReports(UniverseUnderConstruction& universe) {
  if (gRunOptions.ShowStatistics) {
    UniverseStatistics statistics;
    ComputeUniverseStatistics(statistics, universe, gSettings, gRunOptions);
    PrintUniverseStatistics(statistics, gSettings, universe.PlanetsNumber);
  }
  if (gRunOptions.ShowSearchStatistics)
    PrintHomeworldCheckStatistics(HomeworldCheckStatistics(universe, gSettings), gSettings, universe.PlanetsNumber);
  if (gRunOptions.ShowPlanetIds) PrintPlayerPlanetIds(universe, gSettings);
  if (gRunOptions.ShowPlayerCounts) PrintPlayerCounts(universe, gSettings);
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
  ShowFinalReports(universe);
}

}  // namespace zenomap
