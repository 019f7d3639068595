/*
 * Condenses the column spreads of a universe into a score that can be compared and printed.
 */
#include "tools/zenotune/fairness_score.h"

#include <cmath>
#include <cstdio>

namespace zenomap {

FairnessScore ScoreSpreads(const std::array<double, kFairnessColumns>& spreads) {
  FairnessScore score;
  double sum = 0;
  bool first = true;
  for (FairnessColumn column : kScoredColumns) {
    const double spread = spreads[column];
    if (first || spread > score.WorstSpread) {
      score.WorstColumn = column;
      score.WorstSpread = spread;
      first = false;
    }
    // The logarithm of infinity would swamp the sum, so such columns are counted apart.
    if (std::isinf(spread))
      ++score.EmptyColumns;
    else
      sum += std::log(spread);
  }
  // Divides by all scored columns, empty ones included; IsFairer compares means only between equal
  // empty counts.
  score.Mean = sum / static_cast<double>(kScoredColumns.size());
  return score;
}

bool IsFairer(const FairnessScore& a, const FairnessScore& b) {
  if (a.EmptyColumns != b.EmptyColumns) return a.EmptyColumns < b.EmptyColumns;
  return a.Mean < b.Mean;
}

std::string FormatScore(const FairnessScore& score) {
  if (score.EmptyColumns > 0) return "inf";
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", score.Mean);
  return text;
}

}  // namespace zenomap
