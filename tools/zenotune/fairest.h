// The fairest start: complete universes made by normal zenomap runs with
// consecutive seeds, each in a private copy of the game directory, several
// side by side; each universe is measured with the viewer's fairness table
// and scored.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/zenotune/fairness_record.h"
#include "tools/zenotune/fairness_score.h"
#include "tools/zenotune/sweep.h"

namespace zenomap {

// At most this many universes per search, so that a typo cannot start a run
// of days.
constexpr int32_t kMaxFairestCount = 100000;

struct SeedOutcome {
  enum Kind {
    Scored,      // the universe was made and measured
    NoUniverse,  // zenomap stopped with an error: homeworlds not found, settings refused
    Failed,      // zenomap or the measurement could not run, crashed or left nothing to read
  };
  Kind Result = Failed;
  int32_t Seed = 0;
  std::string Message;  // NoUniverse: zenomap's error text; Failed: what went wrong
  FairnessRecord Fairness;
  FairnessScore Score;
};

struct FairestSearch {
  int32_t From = 1;   // the first seed
  int32_t Count = 0;  // how many universes
  int32_t Best = 5;   // how many of the fairest seeds are shown
  // The program that measures one universe (zenotune --measure-fairness):
  // the running zenotune itself.
  std::filesystem::path Measurer;
};

// zenomap's command line for a seed's universe in the copy: the run the
// game master makes with -s SEED (and -m when asked), without a log and
// without waiting for the disk (--no-sync): the copy is scratch.
std::vector<std::string> UniverseArguments(const RunSettings& settings, int32_t seed, const std::string& copy);

// Makes the seed's universe in runDirectory/game, a copy of what zenomap
// reads of the game directory (settings.Inputs), as the search made it;
// false with the reason.
bool MakeSeedUniverse(const RunSettings& settings, int32_t seed, const std::filesystem::path& runDirectory, int slot,
                      std::string& message);

// Makes and measures the universe of every seed; the outcomes are in seed
// order whatever the number of jobs, and each copy is removed as soon as it
// is measured. progress(done, count) is called after each seed.
std::vector<SeedOutcome> RunFairest(const RunSettings& settings, const FairestSearch& search,
                                    const std::function<void(std::size_t, std::size_t)>& progress);

}  // namespace zenomap
