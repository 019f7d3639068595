// The text table of a sweep: one row per value of one key, or grids of the
// success rate, the planet generations per success and the time per test
// for two keys. Everything but the time is the same for the same seed and
// values, however many runs went side by side.
#pragma once

#include <string>
#include <vector>

#include "tools/zenotune/run_outcome.h"
#include "tools/zenotune/sweep.h"

namespace zenomap {

std::string FormatSweepTable(const Sweep& sweep, const std::vector<RunOutcome>& outcomes);

// "refused: message" or "failed: message" of a run without results.
std::string NoResultText(const RunOutcome& outcome);

}  // namespace zenomap
