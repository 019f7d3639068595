// What a fairest-start search prints: the fairest seeds with their scores,
// the median seed for comparison, the seeds that made no universe and the
// zenomap line of the fairest start. Everything is the same for the same
// seeds and settings, however many universes were made side by side.
#pragma once

#include <string>
#include <vector>

#include "tools/zenotune/fairest.h"

namespace zenomap {

// The scored seeds, fairest first; equal scores by the smaller seed.
std::vector<const SeedOutcome*> RankSeeds(const std::vector<SeedOutcome>& outcomes);

// The report. runTail: what follows "zenomap -s SEED" in the line the game
// master runs (the directories as given); keepMap puts -m into it.
std::string FormatFairestReport(const FairestSearch& search, const std::vector<SeedOutcome>& outcomes, bool keepMap,
                                const std::string& runTail);

}  // namespace zenomap
