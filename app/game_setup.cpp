#include "app/game_setup.h"

#include "app/construction_steps.h"
#include "app/run_steps.h"
#include "core/files.h"
#include "core/messages.h"
#include "settings/generator_settings.h"
#include "settings/run_options.h"

namespace {
constexpr const char* kNextTurnFileName = "nextturn.hst";
}  // namespace

void ReportRestarts() { PrintRestartCounts(); }

void InitializePlayers() {
  PrintInfo("Initializing Players...");
  SetPlayersAndPasswords();
}

void InitializeHomePlanets() {
  PrintInfo("Initializing HomePlanets...");
  SkipMissingStage(17, "home planets");
}

void InitializeBases() {
  PrintInfo("Initializing Bases...");
  SkipMissingStage(17, "starbases");
}

void InitializeShips() {
  if (!Settings.FreeShips) return;
  PrintInfo("Initializing Ships...");
  SkipMissingStage(17, "free ships");
}

void InitializeWormholes() {
  if (!Options.WormholesEnabled || !Settings.CreateWormholes) return;
  PrintInfo("Initializing Wormholes...");
  SkipMissingStage(17, "wormholes");
}

void InitializeIonStorms() {
  if (Settings.CreateIonStorms) PrintInfo("Initializing Ion Storms...");
  SkipMissingStage(17, "ion storms and reference file");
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
  SkipMissingStage(17, "greeting message");
}

void ShowFinalReports() {
  if (Options.ShowStatistics || Options.ShowSearchStatistics || Options.ShowPlanetIds ||
      Options.ShowPlayerCounts)
    StopAtMissingStage(17, "reports");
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
  PrintInfo("Mastering done.");
  ShowFinalReports();
}
