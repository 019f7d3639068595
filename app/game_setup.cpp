#include "app/game_setup.h"

#include <string>
#include <vector>

#include "app/construction_progress.h"
#include "app/run_steps.h"
#include "app/write_out.h"
#include "core/files.h"
#include "core/messages.h"
#include "core/staging.h"
#include "gamedata/game_data.h"
#include "players/free_ships.h"
#include "players/home_planets.h"
#include "players/ion_storms.h"
#include "players/player_messages.h"
#include "players/starbases_setup.h"
#include "players/wormholes.h"
#include "reports/homeworld_check_statistics.h"
#include "reports/player_summaries.h"
#include "reports/universe_statistics.h"

namespace zenomap {

namespace {
constexpr const char* kNextTurnFileName = "nextturn.hst";
// Files a new game may lack; an old game's copy goes when the new one has
// none (wormhole.txt after -w or with CreateWormholes = No).
const std::vector<std::string> kFilesNotAlwaysWritten = {"wormhole.txt"};
}  // namespace

void InitializePlayers(GameData& data, const GeneratorSettings& settings) {
  PrintInfo("Initializing Players...");
  SetHeaderPlayersAndPasswords(data.Header, settings);
}

void InitializeHomePlanets(const UniverseUnderConstruction& universe, GameData& data, PlayerPlanets& players,
                           Random& random, const GeneratorSettings& settings, const Templates& templates) {
  PrintInfo("Initializing HomePlanets...");
  AssignHomePlanets(universe, players, settings);
  ChooseBasePlanets(universe, data, players, random, settings);
  SetUpHomePlanets(universe, data, players, random, settings, templates);
}

void InitializeBases(const UniverseUnderConstruction& universe, GameData& data, const PlayerPlanets& players,
                     const GeneratorSettings& settings) {
  PrintInfo("Initializing Bases...");
  CreateStarbases(universe, data, players, settings);
}

void InitializeShips(const UniverseUnderConstruction& universe, GameData& data, const PlayerPlanets& players,
                     Random& random, const GeneratorSettings& settings, const Templates& templates) {
  if (!settings.FreeShips) return;
  PrintInfo("Initializing Ships...");
  CreateFreeShips(universe, data, players, random, settings, templates, data.ShipLimit);
}

void InitializeWormholes(const UniverseUnderConstruction& universe, const GameData& data, Random& random,
                         const GeneratorSettings& settings, const RunOptions& options) {
  if (!options.WormholesEnabled || !settings.CreateWormholes) return;
  PrintInfo("Initializing Wormholes...");
  GenerateWormholes(universe, data, random, settings);
}

void InitializeIonStorms(const UniverseUnderConstruction& universe, const GameData& data, Random& random,
                         const GeneratorSettings& settings) {
  if (settings.CreateIonStorms) PrintInfo("Initializing Ion Storms...");
  GenerateIonStorms(universe, data, random, settings);
  WriteReferenceFile(universe.ChosenHomeworld, settings);
}

void WriteOut(const GameData& data) {
  PrintInfo("Writing out...");
  WriteGameFiles(data);
}

void CreateNextTurnMarker() {
  FileHandle marker(OpenForWrite(kNextTurnFileName, InGameDir));
  if (!CloseWrittenFile(marker))
    FatalError("Can't write file '%s'", ShownPath(gGameDirectory, kNextTurnFileName).c_str());
}

void SendGreetings(const GeneratorSettings& settings, const RunOptions& options) {
  if (!options.MessagesEnabled) return;
  // SendPlayerMessage reports a message file it must leave as it is and
  // stops the run when it cannot write one; the run goes on after a report.
  const std::string greeting = GreetingText();
  for (int player = 1; player <= kPlayerCount; ++player)
    if (settings.RaceIsPlaying[player]) SendPlayerMessage(player, greeting.c_str());
  if (!CloseMessageFiles()) FatalError("Cannot write message files.");
}

// The new game stands once the replacement's marker is written; the run
// says so at once, before it clears the staging directory.
void ReplaceGameFiles(const RunOptions& options) {
  CommitStaging(kFilesNotAlwaysWritten, options.SyncEnabled ? Durability::Durable : Durability::Volatile);
  PrintInfo("Mastering done.");
  EndStaging();
}

void ShowFinalReports(UniverseUnderConstruction& universe, const GameData& data, const GeneratorSettings& settings,
                      const RunOptions& options) {
  if (options.ShowStatistics) {
    UniverseStatistics statistics;
    ComputeUniverseStatistics(statistics, universe, data, settings, ConstructionOptionsOf(options));
    PrintUniverseStatistics(statistics, settings, universe.PlanetsNumber);
  }
  if (options.ShowSearchStatistics)
    PrintHomeworldCheckStatistics(HomeworldCheckStatistics(universe, data, settings), settings, universe.PlanetsNumber);
  if (options.ShowPlanetIds) PrintPlayerPlanetIds(universe, data, settings);
  if (options.ShowPlayerCounts) PrintPlayerCounts(universe, data, settings);
}

void SetUpAndWriteGame(UniverseUnderConstruction& universe, GameData& data, Random& random,
                       const GeneratorSettings& settings, const Templates& templates, const RunOptions& options) {
  PlayerPlanets players;
  PrintRestartCounts(universe.Counters);
  InitializePlayers(data, settings);
  InitializeHomePlanets(universe, data, players, random, settings, templates);
  InitializeBases(universe, data, players, settings);
  InitializeShips(universe, data, players, random, settings, templates);
  InitializeWormholes(universe, data, random, settings, options);
  InitializeIonStorms(universe, data, random, settings);
  WriteOut(data);
  CreateNextTurnMarker();
  SendGreetings(settings, options);
  ReplaceGameFiles(options);
  ShowFinalReports(universe, data, settings, options);
}

}  // namespace zenomap
