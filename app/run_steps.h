// The steps of one run, in the order RunZenomap (app/run.cpp) calls them.
// Each step is complete before the next begins. Declared here so that tests
// can drive single steps; the program itself only calls RunZenomap.
#pragma once

#include <cstdio>
#include <ctime>
#include <optional>

#include "app/command_line.h"
#include "app/run_options.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "settings/generator_reader.h"
#include "settings/zconfig.h"
#include "universe/map_mask.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// ParseCommandLine (app/command_line.h); a command line that asks for no
// run ends here (EndWithoutRun).
// Prints the help text or the version block and returns its exit status, or
// prints the error and stops as a fatal error does.
int EndWithoutRun(const CommandLine& command);
// The game and root directories of the command line, and the installed data
// directory (core/data_directory.h) when it names no root directory.
void SetDirectories(const RunOptions& options);
// The lock of the game directory (core/staging.h), taken before the
// log is touched: a second run stops there, leaving the first run's log
// and files alone.
void TakeGameDirectory();
// Without -z, stops before anything is written when nextturn.hst says the
// host has played turns: "the game directory '%s' holds a game the host has
// played (turn %u); zenomap creates new games only. ...". The empty
// nextturn.hst that zenomap writes is a new game, and may be replaced.
void RefuseLiveGame(const RunOptions& options);
// With LogEnabled, creates zenomap.log in the game directory afresh
// (a link there is replaced, never written through), makes it the log and
// returns it for EndRun (null without a log); a failure to create it stops
// the run.
FILE* OpenLogFile(const RunOptions& options);
// What an earlier, stopped run left is undone or cleared, and from
// here on every file written into the game directory is staged.
void StartStaging();
// Prints the banner "ZORAX Development Kit Version 4.4" and an empty line
// to standard output alone (not the log) and gives data's host options
// their defaults.
void StartDataStore(GameData& data);
// The title line and an empty line.
void PrintTitle();
// With ShowCommandLine, "Command line strings :", every argument and
// an empty line.
void ShowCommandLineStrings(const RunOptions& options, int argc, char* const* argv);
// Announces the host generation and sets ZORAX_VERSION to 4 or 3.
void SelectHostGeneration(const RunOptions& options);
// ReadHostConfig (settings/zconfig.h) into data's host configuration, wrap
// geometry and ship limit; its messages are printed, and a failure stops the
// run.
HostConfigRead ReadHostFiles(GameData& data, const RunOptions& options);
// Names the settings file, then reads its %ZENOMAP section from start
// (StartFromHost) and prints what the reader says; a failure stops the run.
// When the game directory has no settings file, the reader's error is
// followed by where the example settings are and how to copy them.
SettingsRead ReadSettingsFile(const RunOptions& options, SettingsStart start);
// CheckSettings (settings/check_settings.h): prints the warnings, makes the
// adjustments of settings that do not fit together, stops on a failure.
void CheckRunSettings(SettingsRead& read, const GameData& data, const HostConfigRead& host, const RunOptions& options);
// With MaskRequested, reads the map mask the run keeps; a mask that cannot
// be read stops the run. None without MaskRequested.
std::optional<MapMask> LoadRequestedMask(const RunOptions& options);
// FillDefaultHomePlanets (settings/templates.h), DefaultHomePlanet
// for the home planet templates not given.
// The universe the run builds (universe/universe_under_construction.h),
// with the wrap periods of WraparoundRectangle and BorderWidth.
// Seeds the run's generator with options.Seed (-s) or the time seed and
// prints "Random seed is %ld". A seed outside 0..942408895 stops the run
// with "Random seed %ld is out of range." after the two lines of
// kSeedRangeText, which go to standard output only.
void SeedGenerator(Random& random, const RunOptions& options);
// Builds the universe into data the way the settings and options ask (every
// game header it starts holds the InitialPassword setting): the
// map-manipulative path when MapManipulativeAlgorithm is Yes (which ends the
// run: it builds no game), else with -z the test mode, else the construction
// driver with its progress line; new maps are placed through the mask (null
// for none). Prints what they say and stops the run on their stop.
void RunConstruction(UniverseUnderConstruction& universe, GameData& data, Random& random,
                     const GeneratorSettings& settings, const MapMask* mask, const RunOptions& options);
// Without -z, SetUpAndWriteGame (app/game_setup.h).
// With RunTimeShown, "Total run time :  %02d:%02d" since start.
void ShowRunTime(const RunOptions& options, std::time_t start);
// Removes anything still staged (nothing after a normal run, the
// map files after a test-mode run), closes the log OpenLogFile gave (if
// any), drops the files kept in memory (core/kept_files.h) and lets the
// lock go. A log that could not be written completely gives a warning on
// the console; the run still succeeds.
void EndRun(FILE* log);

}  // namespace zenomap
