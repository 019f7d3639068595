// The one figure by which the tuner ranks universes for fairness, made from
// the spreads of the viewer's fairness table: how far apart the playing
// races lie in each value that the homeworld checks compare.
#pragma once

#include <array>
#include <string>

#include "tools/zenoview/fairness/fairness.h"

namespace zenomap {

// The columns the score weighs; each counts "more is better" for a race.
// The owned planets and bases are set by the settings and left out.
constexpr std::array<FairnessColumn, 7> kScoredColumns = {
    kNearestHomeworld, kNearPlanets, kFarPlanets, kNativeCash, kMineT, kMineD, kMineM};

// The score of one universe. Mean is the mean of ln(spread) over the scored
// columns: 0 when every race has the same in every column, about 0.1 when
// the best race has about 10 % more than the worst in a typical column. A
// column whose spread is infinite (a race has none of what another has) is
// an empty column; it adds nothing to Mean, and a universe with empty
// columns is less fair than any without (see IsFairer).
struct FairnessScore {
  int EmptyColumns = 0;
  double Mean = 0;
  // The scored column with the largest spread; the first in table order
  // among equals.
  FairnessColumn WorstColumn = kNearestHomeworld;
  double WorstSpread = 1;
};

// The score of the spreads of a fairness table (FairnessTable::Columns[c].Spread
// by column).
FairnessScore ScoreSpreads(const std::array<double, kFairnessColumns>& spreads);

// a is fairer than b: fewer empty columns, then the smaller Mean.
bool IsFairer(const FairnessScore& a, const FairnessScore& b);

// Mean with four decimals, or "inf" when there are empty columns.
std::string FormatScore(const FairnessScore& score);

}  // namespace zenomap
