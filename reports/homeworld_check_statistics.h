// How many present planets pass each homeworld check, for the game master
// who tunes the check bounds (option -g, and averaged in the test mode).
#pragma once

#include <array>
#include <cstdint>

#include "core/status.h"
#include "settings/generator_settings.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// border, near, far, cash, mine, all.
constexpr int kCheckStatisticsCount = 6;
using CheckStatistics = std::array<double, kCheckStatisticsCount>;

// REQUIRES: the map analysed and the check values of the planets computed.
// Each of the first five values is the number of present planets that pass
// that one check (HomeworldsRange, the near and the far half of the
// near/far check, native cash, minerals), every present planet passing a
// check that is off; the sixth is the number that pass every check that is
// on. Every present planet is tested, not only the candidates; the
// positions come from data's star map.
CheckStatistics HomeworldCheckStatistics(const UniverseUnderConstruction& universe, const GameData& data,
                                         const GeneratorSettings& settings);

// With any check on: "Statistic on fulfilling Homeworlds checks.", a column
// header, one line "%9s %6.2f     %6.2f %%" per check that is on (value and
// value / planetsNumber x 100), an empty line, the line for "ALL" and an
// empty line, on out. Prints nothing when every check is off.
void PrintHomeworldCheckStatistics(const CheckStatistics& values, const GeneratorSettings& settings,
                                   int32_t planetsNumber, MessageSink& out);

}  // namespace zenomap
