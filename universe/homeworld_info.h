// The per-race homeworld lines of option -i after a successful search.
#pragma once

#include "core/status.h"
#include "gamedata/game_data.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// For each playing race: its adjective (data's race names) in "%13s ", then "No Homeword" when
// its OwnedPlanets is 0, else for its homeworld the near and far counts
// (with NearFarPlanetCheck), the cash sum (with NativeCashCheck) and the
// three mineral sums (with MineCheck). One Info line per race on out.
// REQUIRES: the race names loaded and ChosenHomeworld filled.
void PrintHomeworldInfo(const UniverseUnderConstruction& universe, const GameData& data,
                        const GeneratorSettings& settings, MessageSink& out);

}  // namespace zenomap
