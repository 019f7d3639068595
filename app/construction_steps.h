// The steps of the run sequence from the construction of the universe to
// the end of the writing, as far as they need no player set-up. Each is
// complete before the next begins; every failure ends the run with a fatal
// error naming what could not be done.
#pragma once

// Step 16: the map-manipulative path when MapManipulativeAlgorithm is Yes
// (which ends the run: it builds no game), else the construction driver.
void ConstructTheUniverse();

// Step 17.1: "Map creation restarted %d times", "Planets creation restarted
// %d times", "Homeworlds search restarted %d times" for each counter above 1.
void PrintRestartCounts();

// Step 17.2: "Initializing Players...", every player's active flag from
// RaceIsPlaying, then every player's password: a playing race whose setting
// is "none" keeps the header's password, every other player gets the
// setting's text. Passwords are never printed.
void InitializePlayers();

// Step 17.8: "Writing out...", then planets, ships (ShipLimit as the count
// word), starbases, minefields, the auxiliary data and the game header, each
// failure stopping the run with its message.
void WriteOutGame();

// Step 17.9: the empty nextturn.hst in the game directory; stops the run when
// it cannot be written and closed.
void CreateNextTurnFile();
