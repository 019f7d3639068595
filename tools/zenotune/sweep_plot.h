// The picture of a sweep as SVG: for one key a bar per value, its height the
// success rate; for two keys a heat map, a cell per pair. Bars and cells are
// coloured by their rate from red (0 %) over yellow (50 %) to green
// (100 %); runs without results are grey.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/zenotune/run_outcome.h"
#include "tools/zenotune/sweep.h"

namespace zenomap {

constexpr int kBarPlotWidth = 720;
constexpr int kBarPlotHeight = 440;
constexpr int kHeatMapWidth = 720;
constexpr int kHeatMapHeight = 520;
constexpr const char* kNoResultColour = "#bdbdbd";

// The colour of a success rate 0..1 as "#rrggbb".
std::string RateColour(double rate);

// The document; subtitle says how the runs were made, target (0..1) draws
// its line on a bar plot.
std::string RenderSweepSvg(const Sweep& sweep, const std::vector<RunOutcome>& outcomes, const std::string& subtitle,
                           std::optional<double> target);

}  // namespace zenomap
