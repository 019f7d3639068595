// --target: the hardest value of one swept key whose success rate reaches a
// wanted rate, and the settings line that sets it.
#pragma once

#include <string>
#include <vector>

#include "tools/zenotune/key_directions.h"
#include "tools/zenotune/run_outcome.h"
#include "tools/zenotune/sweep_axis.h"

namespace zenomap {

// Reads "0.9" or "90%": a rate above 0 and at most 1. False otherwise.
bool ReadTargetRate(const std::string& text, double& rate);

// The run reaches the rate: at least rate x tests successes.
bool ReachesTarget(const RunOutcome& outcome, double rate);

// The answer as printed after the table: the hardest value reaching the
// rate with the line for zenomap.src, a note for each easier value that
// falls short (the rates are samples), or the best value when none reaches
// it. REQUIRES: direction is not None.
std::string FormatTargetAnswer(const SweepAxis& axis, const std::vector<RunOutcome>& outcomes, double rate,
                               KeyDirection direction);

}  // namespace zenomap
