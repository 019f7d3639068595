// Two short console reports of what each playing race received, read from
// the finished planet, starbase and ship tables. A planet counts for race p
// when it is present, in use and owned by p; it has a base when a starbase
// exists on it. A ship counts when it exists and is owned by p.
#pragma once

#include "core/status.h"
#include "gamedata/game_data.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// "Players HomeWorlds and HomePlanets IDs :", then for every playing race
// "Race %2d : " and its planet ids: first those with a base ("%3dB"), then
// the others ("%3d"), the homeworld first in its list and marked "H", the
// rest ascending, separated by ", ".
void PrintPlayerPlanetIds(const UniverseUnderConstruction& universe, const GameData& data,
                          const GeneratorSettings& settings, MessageSink& out);

// "Players planets, bases and ships numbers:", a column header, for every
// playing race its planets, bases and ships beside the numbers the settings
// asked for, then the three totals.
void PrintPlayerCounts(const UniverseUnderConstruction& universe, const GameData& data,
                       const GeneratorSettings& settings, MessageSink& out);

}  // namespace zenomap
