// The work of the run steps around the construction of the universe that
// need no player set-up; app/run.cpp and app/game_setup.cpp call them in
// their order. Every failure ends the run with a fatal error naming what
// could not be done.
#pragma once

#include "universe/universe_under_construction.h"

// Step 16: hands the InitialPassword setting to the game header, then builds
// the universe the way the settings and options ask: the map-manipulative
// path when MapManipulativeAlgorithm is Yes (which ends the run: it builds no
// game), else with -z the test mode, else the construction driver with its
// progress line.
void RunConstruction(UniverseUnderConstruction& universe);

// Step 17.1: "Map creation restarted %d times", "Planets creation restarted
// %d times", "Homeworlds search restarted %d times" for each counter above 1.
void PrintRestartCounts(const ConstructionCounters& counters);

// Step 17.2 after its message: every player's active flag from
// RaceIsPlaying, then every player's password: a playing race whose setting
// is "none" keeps the header's password, every other player gets the
// setting's text. Passwords are never printed.
void SetPlayersAndPasswords();

// Step 17.8 after its message: planets, ships (ShipLimit as the count word),
// starbases, minefields, the auxiliary data and the game header, each failure
// stopping the run with its message.
void WriteGameFiles();
