// The test mode (-z): repeats the construction TestCount times without
// writing a game and reports how often it succeeded, which planets became
// homeworlds how often (fixed-map tests) and averages of the universe
// statistics (-t) and of the homeworld check statistics (-g).
//
// Fixed-map tests (no map created and ProvideHomeworlds No) analyse the map
// once; each test is one planet loop on it. Construction tests (a map
// created, or ProvideHomeworlds Yes) run a whole construction each.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "core/status.h"
#include "gamedata/game_data.h"
#include "random/ranmar.h"
#include "reports/homeworld_check_statistics.h"
#include "reports/test_mode_options.h"
#include "reports/universe_statistics.h"
#include "settings/generator_settings.h"
#include "universe/map_mask.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

// How often a planet became a homeworld; positions 1..500 (0 unused).
struct TallyEntry {
  uint16_t Id = 0;
  uint32_t Count = 0;
};
using PlanetTally = std::array<TallyEntry, kPlanetCount + 1>;

struct TestModeResults {
  uint32_t Tests = 0;
  uint32_t Failures = 0;
  uint32_t Successes = 0;  // counted successes (fixed-map: matching the -o ids)
  PlanetTally Tally{};
  UniverseStatistics StatisticsAverages{};
  uint32_t StatisticsSamples = 0;
  CheckStatistics CheckAverages{};
  uint32_t CheckSamples = 0;
};

// What a test-mode run that went to its end measured: the figures of its
// machine-readable record (reports/test_mode_record.h).
struct TestModeRecord {
  bool Finished = false;
  uint32_t Tests = 0;
  uint32_t Failures = 0;
  uint32_t PlanetGenerations = 0;
  uint32_t MapCreations = 0;
  double Seconds = 0;  // the time the tests took
};

// Tally (k, 0) at every position k, counters and averages 0.
void ClearTestModeResults(TestModeResults& results);

// For positions i = 1..499 in turn: the first position after i with the
// largest count changes places with i when its count is larger.
void OrderTally(PlanetTally& tally);

// Folds one sample into averages that hold `samples` samples: each average a
// becomes (a x n + value) / (n + 1) in extended precision; samples + 1.
template <std::size_t N>
void FoldSample(std::array<double, N>& averages, const std::array<double, N>& sample, uint32_t& samples) {
  const long double n = samples;
  for (std::size_t k = 0; k < N; ++k)
    averages[k] = static_cast<double>((averages[k] * n + static_cast<long double>(sample[k])) / (n + 1));
  ++samples;
}

// The summary of the tests (orders the tally first for fixed-map tests),
// then with -t the averaged universe statistics and with -g the averaged
// check statistics (shares of planetsNumber, the present planets of the last
// map), or their "no sucessfull cases" lines, on out.
void PrintTestModeSummary(TestModeResults& results, bool fixedMap, const GeneratorSettings& settings,
                          const TestModeOptions& options, int32_t planetsNumber, MessageSink& out);

// The progress line of the tests: "Tests: %u of %u done, %u successes,
// %s elapsed" and, once a test is done, ", about %s left" estimated from the
// time per test so far (times as FormatProgressTime gives them).
std::string TestModeProgressText(uint32_t done, uint32_t total, uint32_t successes,
                                 std::chrono::steady_clock::duration elapsed);

// Runs the test mode on the universe: the start checks, the tests (new maps
// placed through the mask, null for none) and the summaries, whose lines go
// to out as they come. The status fails before the first test when a check
// refuses the options (construction tests without -t and -g, -y below 1, -x
// above 500, -o ids outside 1..500), and at once, with no summary, on a
// stop of the construction (as ConstructUniverse fails on one); the run then
// stops. Otherwise it is Ok, and the run ends without writing a game.
// While the tests run and standard error is a terminal, their progress line
// is shown there.
// The tables each test builds are those of data.
// REQUIRES: settings read, the generator seeded, options.TestMode on.
// A run that goes to its end fills record; a stop leaves it unfinished.
Status RunTestMode(UniverseUnderConstruction& universe, GameData& data, Random& random,
                   const GeneratorSettings& settings, const TestModeOptions& options, const MapMask* mask,
                   MessageSink& out, TestModeRecord& record);

}  // namespace zenomap
