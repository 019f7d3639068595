// Step 17 of the run, skipped in test mode: player set-up, the write-out of
// the host's files, the greeting and the reports.
#pragma once

// The parts of step 17, in order.
void SetUpAndWriteGame();

void ReportRestarts();          // 17.1 counters above 1
void InitializePlayers();       // 17.2 active flags and passwords
void InitializeHomePlanets();   // 17.3
void InitializeBases();         // 17.4
void InitializeShips();         // 17.5 with FreeShips
void InitializeWormholes();     // 17.6 with -w not given and CreateWormholes
void InitializeIonStorms();     // 17.7 ion storms and reference file
void WriteOut();                // 17.8 the host's data files
// 17.9: the empty nextturn.hst in the game directory; a failure to create or
// close it stops the run.
void CreateNextTurnMarker();
// 17.10 with MessagesEnabled: the greeting, then the message files are
// finished (a failure to write them stops the run).
void SendGreetings();
// 17.10a: the staged files replace the game's (core/staging.h).
void ReplaceGameFiles();
void ShowFinalReports();        // 17.12 the reports switched on
