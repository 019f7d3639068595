// The construction chosen by MapManipulativeAlgorithm Yes: it only picks
// which planets take part and a homeworld id per playing race, and creates
// no map and no planets.
#pragma once

#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// Prints "MapManipulativeAlgorithm", chooses the present planets, then for
// each playing race takes its Homeworlds id or, when that is 0, draws
// Below(500) + 1 until the draw is present and no playing race's
// Homeworlds id. Stops the run when 1000000 draws of one race find no such
// planet. The construction counters stay 0.
void ChooseManipulativeHomeworlds(UniverseUnderConstruction& universe, Random& random,
                                  const GeneratorSettings& settings);

// The whole path: ChooseManipulativeHomeworlds, then the run ends with a
// fatal error, since there is no map and no planet data to write a game
// from. Never returns.
[[noreturn]] void RunMapManipulativeAlgorithm(UniverseUnderConstruction& universe, Random& random,
                                              const GeneratorSettings& settings);

}  // namespace zenomap
