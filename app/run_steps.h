// The steps of one run, in the order RunZenomap (app/run.cpp) calls them.
// Each step is complete before the next begins. Declared here so that tests
// can drive single steps; the program itself only calls RunZenomap.
#pragma once

#include <ctime>

// Step 1: empties the global tables the settings reader fills and sets both
// directories to ".".
void EmptyGlobalTables();
// Step 2: ParseCommandLine (app/command_line.h).
// Step 2a: the lock of the game directory (core/staging.h), taken before the
// log is touched: a second run stops there, leaving the first run's log
// and files alone.
void TakeGameDirectory();
// Step 3: with LogEnabled, creates zenomap.log in the game directory afresh
// (a link there is replaced, never written through) and makes it the log;
// a failure to create it stops the run.
void OpenLogFile();
// Step 3a: what an earlier, stopped run left is undone or cleared, and from
// here on every file written into the game directory is staged.
void StartStaging();
// Step 4: starts the data store and sets the host options to their defaults.
void StartDataStore();
// Step 5: the title line and an empty line.
void PrintTitle();
// Step 6: with ShowCommandLine, "Command line strings :", every argument and
// an empty line.
void ShowCommandLineStrings(int argc, char* const* argv);
// Step 7: announces the host generation, sets ZORAX_VERSION for ZORAX4 and
// resets ShipLimit.
void SelectHostGeneration();
// Step 8: ReadHostConfig (settings/zconfig.h), the host configuration and
// the options it shares with the generator.
// Step 9: names the settings file, then reads its %ZENOMAP section into
// Settings.
void ReadSettingsFile();
// Step 10: CheckSettings (settings/check_settings.h), the warnings and
// adjustments of settings that do not fit together.
// Step 11: with MaskRequested, loads the map mask.
void LoadRequestedMask();
// Step 12: FillDefaultHomePlanets (settings/templates.h), DefaultHomePlanet
// for the home planet templates not given.
// Step 13: the universe the run builds (universe/universe_under_construction.h),
// with the wrap periods of WraparoundRectangle and BorderWidth.
// Step 14: seeds the generator with Options.Seed (-s) or the time seed and
// prints "Random seed is %ld". A seed outside 0..942408895 stops the run
// with "Random seed %ld is out of range." after RMARIN's two lines.
void SeedGenerator();
// Step 16 (app/construction_steps.h): RunConstruction into that universe.
// Step 17 (app/game_setup.h): SetUpAndWriteGame.
// Step 19: with RunTimeShown, "Total run time :  %02d:%02d" since start.
void ShowRunTime(std::time_t start);
// Step 20: removes anything still staged (nothing after a normal run, the
// map files after a test-mode run), closes the log, ends the data store and
// lets the lock go. A log that could not be written completely gives a
// warning on the console; the run still succeeds.
void EndRun();
