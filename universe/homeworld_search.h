// The random search for one homeworld per race among the homeworld
// candidates, all at least HomeworldsRadius apart.
#pragma once

#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// REQUIRES: HomeworldCandidate and Distances hold the current universe.
// For races 1..11 in order, a race that needs a homeworld draws up to 5000
// planets (Below(500) + 1) until one is a candidate at least
// HomeworldsRadius from the homeworld of every earlier race (with
// HomeworldsRadius 0: not the homeworld of an earlier race) and becomes its
// ChosenHomeworld; the others get 0. Each refused draw counts; after 5000
// refusals for one race every homeworld is cleared and the races start
// again. Returns false as soon as the count exceeds MaxHWCounter (tested
// after each race and before a restart), true when race 11 is done. Every
// restart follows 5000 refusals, so the search ends after at most
// MaxHWCounter / 5000 + 1 passes.
bool SearchHomeworlds(UniverseUnderConstruction& universe, Random& random, const GeneratorSettings& settings);

}  // namespace zenomap
