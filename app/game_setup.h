// Step 17 of the run, skipped in test mode: player set-up, the write-out of
// the host's files, the greeting and the reports, on the universe the
// construction built.
#pragma once

#include "players/home_planets.h"
#include "universe/universe_under_construction.h"

// The parts of step 17, in order.
void SetUpAndWriteGame(UniverseUnderConstruction& universe);

// 17.1: PrintRestartCounts (app/construction_steps.h).
// 17.2: active flags and passwords.
void InitializePlayers();
// 17.3: the home planets and the bases of every race, chosen into players.
void InitializeHomePlanets(const UniverseUnderConstruction& universe, PlayerPlanets& players);
// 17.4: the starbases.
void InitializeBases(const UniverseUnderConstruction& universe, const PlayerPlanets& players);
// 17.5: with FreeShips, the free ships.
void InitializeShips(const UniverseUnderConstruction& universe, const PlayerPlanets& players);
// 17.6: with -w not given and CreateWormholes, the wormholes.
void InitializeWormholes(const UniverseUnderConstruction& universe);
// 17.7: ion storms and the reference file.
void InitializeIonStorms(const UniverseUnderConstruction& universe);
// 17.8: the host's data files.
void WriteOut();
// 17.9: the empty nextturn.hst in the game directory; a failure to create or
// close it stops the run.
void CreateNextTurnMarker();
// 17.10: with MessagesEnabled, the greeting, then the message files are
// finished (a failure to write them stops the run).
void SendGreetings();
// 17.10a: the staged files replace the game's (core/staging.h).
void ReplaceGameFiles();
// 17.12: the reports switched on (the statistics recompute the universe's
// check values).
void ShowFinalReports(UniverseUnderConstruction& universe);
