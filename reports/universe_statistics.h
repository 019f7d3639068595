// Statistics that let the game master judge a universe: the surroundings of
// the homeworlds beside those of an ordinary planet, minerals, natives and
// climate beside what the settings lead one to expect, and the density of
// the map beside the standard map (2000 x 2000 LY, 500 planets, 11 races).
#pragma once

#include <array>
#include <cstdint>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "settings/generator_settings.h"
#include "universe/construction_options.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// The 48 values, in this order:
//  0/1 near planets around a homeworld / an ordinary planet, 2/3 far planets,
//  4/5 native cash, 6/7 minable T, 8/9 minable D, 10/11 minable M;
//  12..19 average core and density of N, T, D, M (core N, density N, ...);
//  20 planets with natives, 21 sum of NativeTypeFrequencies, 22 sum of
//  NativeGovFrequencies, 23..31 planets with natives of race 1..9, 32..40
//  planets with natives of government 1..9; 41..45 planets in the climate
//  classes Desert, Tropical, Warm, Cool, Arctic; 46 mean temperature, 47 its
//  standard deviation. A value whose divisor is 0 is 0.
constexpr int kUniverseStatisticsCount = 48;
using UniverseStatistics = std::array<double, kUniverseStatisticsCount>;

// Index of the first value of a group.
constexpr int kStatNativePlanets = 20;
constexpr int kStatNativeTypeWeights = 21;
constexpr int kStatNativeGovWeights = 22;
constexpr int kStatNativeRaces = 23;        // races 1..9 at 23..31
constexpr int kStatNativeGovernments = 32;  // governments 1..9 at 32..40
constexpr int kStatClimate = 41;            // classes 0..4 at 41..45
constexpr int kStatMeanTemperature = 46;
constexpr int kStatTemperatureDeviation = 47;

// Climate class of a temperature: 0 Desert (86 and above), 1 Tropical
// (65..85), 2 Warm (40..64), 3 Cool (15..39), 4 Arctic (0..14).
int ClimateClass(int temperature);

// REQUIRES: the map analysed (Present, Distances, PlanetsNumber) and the
// planets generated into data; ChosenHomeworld filled.
// Measures the universe and its planet records. Recomputes the universe's NativeCashValue,
// MinableT, MinableD and MinableM of every present planet whatever the
// checks say, and leaves them there. Outside the test mode it prints on out
// the progress lines "Computing statistics...", "* Near/far planets.",
// "* Natives number and government.", "* Natives cash.", "* Minerals." and
// "* Climate.".
void ComputeUniverseStatistics(UniverseStatistics& statistics, UniverseUnderConstruction& universe,
                               const GameData& data, const GeneratorSettings& settings,
                               const ConstructionOptions& options, MessageSink& out);

// Prints the report of a record (measured or averaged) on out, with the
// expected values taken from the settings and the number of present
// planets.
void PrintUniverseStatistics(const UniverseStatistics& statistics, const GeneratorSettings& settings,
                             int32_t planetsNumber, MessageSink& out);

}  // namespace zenomap
