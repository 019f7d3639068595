#include "app/game_setup.h"

#include <string>
#include <vector>

#include "app/construction_steps.h"
#include "app/run_steps.h"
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

namespace {
constexpr const char* kNextTurnFileName = "nextturn.hst";
// Files a new game may lack; an old game's copy goes when the new one has
// none (wormhole.txt after -w or with CreateWormholes = No).
const std::vector<std::string> kFilesNotAlwaysWritten = {"wormhole.txt"};
}  // namespace

void ReportRestarts() { PrintRestartCounts(); }

void InitializePlayers() {
  PrintInfo("Initializing Players...");
  SetPlayersAndPasswords();
}

void InitializeHomePlanets() {
  PrintInfo("Initializing HomePlanets...");
  AssignHomePlanets();
  ChooseBasePlanets();
  SetUpHomePlanets();
}

void InitializeBases() {
  PrintInfo("Initializing Bases...");
  CreateStarbases();
}

void InitializeShips() {
  if (!Settings.FreeShips) return;
  PrintInfo("Initializing Ships...");
  CreateFreeShips();
}

void InitializeWormholes() {
  if (!Options.WormholesEnabled || !Settings.CreateWormholes) return;
  PrintInfo("Initializing Wormholes...");
  GenerateWormholes();
}

void InitializeIonStorms() {
  if (Settings.CreateIonStorms) PrintInfo("Initializing Ion Storms...");
  GenerateIonStorms();
  WriteReferenceFile();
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

void ShowFinalReports() {
  if (Options.ShowStatistics) {
    UniverseStatistics statistics;
    ComputeUniverseStatistics(statistics);
    PrintUniverseStatistics(statistics);
  }
  if (Options.ShowSearchStatistics) PrintHomeworldCheckStatistics(HomeworldCheckStatistics());
  if (Options.ShowPlanetIds) PrintPlayerPlanetIds();
  if (Options.ShowPlayerCounts) PrintPlayerCounts();
}

void SetUpAndWriteGame() {
  ReportRestarts();
  InitializePlayers();
  InitializeHomePlanets();
  InitializeBases();
  InitializeShips();
  InitializeWormholes();
  InitializeIonStorms();
  WriteOut();
  CreateNextTurnMarker();
  SendGreetings();
  ReplaceGameFiles();
  PrintInfo("Mastering done.");
  ShowFinalReports();
}
