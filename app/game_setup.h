// The run's last part, skipped in test mode: player set-up, the write-out of
// the host's files, the greeting and the reports, on the universe the
// construction built.
#pragma once

#include <cstdint>

#include "app/run_options.h"
#include "gamedata/game_data.h"
#include "players/home_planets.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "settings/templates.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// The parts below, in order, on the run's tables (data), from the settings
// and templates read and the run's options, drawing from the run's
// generator.
void SetUpAndWriteGame(UniverseUnderConstruction& universe, GameData& data, Random& random,
                       const GeneratorSettings& settings, const Templates& templates, const RunOptions& options);

// After PrintRestartCounts (app/construction_progress.h): the active flags
// and passwords in data's game header.
void InitializePlayers(GameData& data, const GeneratorSettings& settings);
// The home planets and the bases of every race, chosen into players.
void InitializeHomePlanets(const UniverseUnderConstruction& universe, GameData& data, PlayerPlanets& players,
                           Random& random, const GeneratorSettings& settings, const Templates& templates);
// The starbases.
void InitializeBases(const UniverseUnderConstruction& universe, GameData& data, const PlayerPlanets& players,
                     const GeneratorSettings& settings);
// With FreeShips, the free ships (ids up to data.ShipLimit and the host's
// NumShips).
void InitializeShips(const UniverseUnderConstruction& universe, GameData& data, const PlayerPlanets& players,
                     Random& random, const GeneratorSettings& settings, const Templates& templates);
// With -w not given and CreateWormholes, the wormholes.
void InitializeWormholes(const UniverseUnderConstruction& universe, const GameData& data, Random& random,
                         const GeneratorSettings& settings, const RunOptions& options);
// Ion storms and the reference file.
void InitializeIonStorms(const UniverseUnderConstruction& universe, const GameData& data, Random& random,
                         const GeneratorSettings& settings);
// The host's data files, from data.
void WriteOut(const GameData& data);
// The empty nextturn.hst in the game directory; a failure to create or
// close it stops the run.
void CreateNextTurnMarker();
// With MessagesEnabled, the greeting, then the message files are
// finished (a failure to write them stops the run).
void SendGreetings(const GeneratorSettings& settings, const RunOptions& options);
// The staged files replace the game's (core/staging.h), waiting for the
// disk unless --no-sync; "Mastering done." once the new game stands, then
// the staging directory goes.
void ReplaceGameFiles(const RunOptions& options);
// The reports switched on (the statistics recompute the universe's
// check values).
void ShowFinalReports(UniverseUnderConstruction& universe, const GameData& data, const GeneratorSettings& settings,
                      const RunOptions& options);

}  // namespace zenomap
