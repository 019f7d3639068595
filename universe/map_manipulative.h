// The construction chosen by MapManipulativeAlgorithm Yes: it only picks
// which planets take part and a homeworld id per playing race, and creates
// no map and no planets.
#pragma once

#include "core/status.h"
#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// Says "MapManipulativeAlgorithm" on out, chooses the present planets,
// then for each playing race takes its Homeworlds id or, when that is 0,
// draws Below(500) + 1 until the draw is present and no playing race's
// Homeworlds id. Fails (a stop of the run) when the present planets cannot
// be chosen or 1000000 draws of one race find no such planet. The
// construction counters stay 0.
Status ChooseManipulativeHomeworlds(UniverseUnderConstruction& universe, Random& random,
                                    const GeneratorSettings& settings, MessageSink& out);

// The whole path: ChooseManipulativeHomeworlds, then a failure that ends
// the run, since there is no map and no planet data to write a game from.
// Always fails.
Status RunMapManipulativeAlgorithm(UniverseUnderConstruction& universe, Random& random,
                                   const GeneratorSettings& settings, MessageSink& out);

}  // namespace zenomap
