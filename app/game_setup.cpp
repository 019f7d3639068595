/*
 * Makes a game out of the finished universe: it fills the run's tables, writes them out, puts the
 * staged files in the place of the game's and prints the reports asked for. SetUpAndWriteGame
 * fixes the order. PlayerPlanets is filled by the home planet step and then read by the bases and
 * ships steps. The same generator passes from step to step, so moving a step that draws from it
 * changes what a given seed produces. A failed status ends the run, and before ReplaceGameFiles
 * that means the staged files have not taken over.
 */
#include "app/game_setup.h"

#include <string>
#include <vector>

#include "app/construction_progress.h"
#include "app/run_steps.h"
#include "app/write_out.h"
#include "core/files.h"
#include "core/interrupts.h"
#include "core/messages.h"
#include "core/staging.h"
#include "core/status.h"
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
  ConsoleSink console;
  // This call fills players, which the next two calls take further, so the three cannot be
  // swapped. It is not handed the generator; the other two are.
  AssignHomePlanets(universe, players, settings, console);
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
  // Leaving here also skips the generator, so switching FreeShips can shift the numbers that
  // wormholes and ion storms get from the same seed.
  if (!settings.FreeShips) return;
  PrintInfo("Initializing Ships...");
  ConsoleSink console;
  PrintMessagesAndStopOnFailure(
      CreateFreeShips(universe, data, players, random, settings, templates, data.ShipLimit, console));
}

void InitializeWormholes(const UniverseUnderConstruction& universe, const GameData& data, Random& random,
                         const GeneratorSettings& settings, const RunOptions& options) {
  // Either -w or the setting is enough to leave wormholes out. The commit later removes an old
  // wormhole.txt through kFilesNotAlwaysWritten.
  if (!options.WormholesEnabled || !settings.CreateWormholes) return;
  PrintInfo("Initializing Wormholes...");
  PrintMessagesAndStopOnFailure(GenerateWormholes(universe, data, random, settings));
}

void InitializeIonStorms(const UniverseUnderConstruction& universe, const GameData& data, Random& random,
                         const GeneratorSettings& settings) {
  // Only the message hangs on the setting. GenerateIonStorms is called either way and receives the
  // settings itself.
  if (settings.CreateIonStorms) PrintInfo("Initializing Ion Storms...");
  PrintMessagesAndStopOnFailure(GenerateIonStorms(universe, data, random, settings));
  PrintMessagesAndStopOnFailure(WriteReferenceFile(universe.ChosenHomeworld, settings));
}

void WriteOut(const GameData& data) {
  PrintInfo("Writing out...");
  WriteGameFiles(data);
}

void CreateNextTurnMarker() {
  Status opened;
  FileHandle marker(OpenForWrite(kNextTurnFileName, InGameDir, opened));
  // A failed open must end the run here, before the handle is used.
  PrintMessagesAndStopOnFailure(opened);
  // The result of closing is checked because a write error may show up only at that point.
  if (!CloseWrittenFile(marker))
    FatalError("Can't write file '%s'", ShownPath(gGameDirectory, kNextTurnFileName).c_str());
}

void SendGreetings(const GeneratorSettings& settings, const RunOptions& options) {
  if (!options.MessagesEnabled) return;
  // A message file that must be left as it is was reported, and the run
  // goes on; one that cannot be written stops it.
  const std::string greeting = GreetingText();
  // One set of files serves all the players and is closed once after the loop, so a failure found
  // on closing covers every message sent.
  MessageFiles files;
  // Player numbers start at 1, and RaceIsPlaying is indexed by the number itself, without
  // subtracting one.
  for (int player = 1; player <= kPlayerCount; ++player)
    if (settings.RaceIsPlaying[player])
      PrintMessagesAndStopOnFailure(SendPlayerMessage(files, player, greeting.c_str()));
  Status closed = CloseMessageFiles(files);
  if (closed.Failed()) closed.Fail("Cannot write message files.");
  PrintMessagesAndStopOnFailure(closed);
}

// The new game stands once the replacement's marker is written; the run
// says so at once, before it clears the staging directory.
void ReplaceGameFiles(const RunOptions& options) {
  {
    // A failed replacement stops the run before a signal that came
    // meanwhile is let through, as it did inside the commit.
    InterruptsHeld held;
    // With --no-sync the commit is asked for as Volatile and does not wait for the disk. The inner
    // block ends the hold on signals right after it.
    PrintMessagesAndStopOnFailure(
        CommitStaging(kFilesNotAlwaysWritten, options.SyncEnabled ? Durability::Durable : Durability::Volatile));
  }
  PrintInfo("Mastering done.");
  // These messages are printed without stopping the run: the new game already stands, so trouble
  // in clearing up must not turn it into a failure.
  PrintMessages(EndStaging());
}

void ShowFinalReports(UniverseUnderConstruction& universe, const GameData& data, const GeneratorSettings& settings,
                      const RunOptions& options) {
  ConsoleSink console;
  if (options.ShowStatistics) {
    UniverseStatistics statistics;
    // The universe is passed as changeable because its check values are computed again here. With
    // both -t and -g, the search statistics below therefore read the universe after this step.
    ComputeUniverseStatistics(statistics, universe, data, settings, ConstructionOptionsOf(options), console);
    PrintUniverseStatistics(statistics, settings, universe.PlanetsNumber, console);
  }
  if (options.ShowSearchStatistics)
    PrintHomeworldCheckStatistics(HomeworldCheckStatistics(universe, data, settings), settings, universe.PlanetsNumber,
                                  console);
  if (options.ShowPlanetIds) PrintPlayerPlanetIds(universe, data, settings, console);
  if (options.ShowPlayerCounts) PrintPlayerCounts(universe, data, settings, console);
}

void SetUpAndWriteGame(UniverseUnderConstruction& universe, GameData& data, Random& random,
                       const GeneratorSettings& settings, const Templates& templates, const RunOptions& options) {
  // Lives only for this call: the final reports do not get it and work from the universe and data.
  PlayerPlanets players;
  PrintRestartCounts(universe.Counters);
  InitializePlayers(data, settings);
  InitializeHomePlanets(universe, data, players, random, settings, templates);
  InitializeBases(universe, data, players, settings);
  InitializeShips(universe, data, players, random, settings, templates);
  InitializeWormholes(universe, data, random, settings, options);
  InitializeIonStorms(universe, data, random, settings);
  // All steps that change data must come before this line, as later changes would not reach the
  // files.
  WriteOut(data);
  CreateNextTurnMarker();
  SendGreetings(settings, options);
  // The marker and the greetings come before the commit, so that they belong to the same
  // replacement as the data files.
  ReplaceGameFiles(options);
  ShowFinalReports(universe, data, settings, options);
}

}  // namespace zenomap
