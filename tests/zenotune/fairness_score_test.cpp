// The score that ranks universes for fairness, and the record in which a
// measuring child hands a fairness table to the tuner.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tools/zenotune/fairest_report.h"
#include "tools/zenotune/fairness_record.h"
#include "tools/zenotune/fairness_score.h"

namespace zenomap {

namespace {

// The spread that marks an empty column. The cases below expect every infinite scored spread to be
// counted in EmptyColumns and left out of the mean.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Spreads of the seven scored columns; the owned planets and bases get
// large spreads that the score must not see.
std::array<double, kFairnessColumns> Spreads(std::array<double, 7> scored) {
  std::array<double, kFairnessColumns> spreads{};
  // The k-th value goes to the column kScoredColumns[k], so the arrays in the cases follow the
  // order of that table. Index 3, for example, is kNativeCash.
  for (std::size_t k = 0; k < scored.size(); ++k) spreads[kScoredColumns[k]] = scored[k];
  spreads[kOwnedPlanets] = 50;
  // If the score looked at this column, EmptyColumns would be one too high and the worst spread
  // infinite in every case.
  spreads[kOwnedBases] = kInf;
  return spreads;
}

TEST(ScoreSpreads, MeanOfTheLogsEmptyColumnsAndTheWorstColumn) {
  struct Case {
    const char* what;
    std::array<double, 7> spreads;
    int empty;
    double mean;
    FairnessColumn worst;
    double worstSpread;
    std::string shown;
  };
  const double e = std::exp(1.0);
  // The sum of the logarithms is divided by seven even when a column is empty: {e, 1, 1, inf, 1,
  // 1, 1} gives 1/7, not 1/6. Two spreads of 2 give 2 * 0.6931 / 7 = 0.1980.
  const std::vector<Case> cases = {
      {"every race alike", {1, 1, 1, 1, 1, 1, 1}, 0, 0, kNearestHomeworld, 1, "0.0000"},
      {"one column e apart", {1, 1, 1, e, 1, 1, 1}, 0, 1.0 / 7, kNativeCash, e, "0.1429"},
      {"equal largest spreads: the first column",
       {1, 2, 1, 1, 2, 1, 1},
       0,
       2 * std::log(2.0) / 7,
       kNearPlanets,
       2,
       "0.1980"},
      {"an empty column adds nothing to the mean", {e, 1, 1, kInf, 1, 1, 1}, 1, 1.0 / 7, kNativeCash, kInf, "inf"},
      {"two empty columns: the first", {1, 1, 1, kInf, 1, 1, kInf}, 2, 0, kNativeCash, kInf, "inf"},
  };
  for (const Case& c : cases) {
    const FairnessScore score = ScoreSpreads(Spreads(c.spreads));
    EXPECT_EQ(score.EmptyColumns, c.empty) << c.what;
    // The mean carries rounding from the logarithms and the division, so it gets a tolerance. The
    // worst spread is one of the inputs and is compared exactly, which also works for infinity.
    EXPECT_NEAR(score.Mean, c.mean, 1e-12) << c.what;
    EXPECT_EQ(score.WorstColumn, c.worst) << c.what;
    EXPECT_EQ(score.WorstSpread, c.worstSpread) << c.what;
    EXPECT_EQ(FormatScore(score), c.shown) << c.what;
  }
}

// The score comes from ScoreSpreads itself, so the ranking is tested on scores as they are really
// computed.
SeedOutcome Scored(int32_t seed, std::array<double, 7> spreads) {
  SeedOutcome outcome;
  outcome.Result = SeedOutcome::Scored;
  outcome.Seed = seed;
  outcome.Score = ScoreSpreads(Spreads(spreads));
  return outcome;
}

// Fewer empty columns first, whatever the other columns say; then the
// smaller mean; equal scores by seed. Seeds without a universe are not
// ranked.
TEST(RankSeeds, FairestFirstEqualScoresBySeed) {
  SeedOutcome none;
  none.Result = SeedOutcome::NoUniverse;
  none.Seed = 1;
  const std::vector<SeedOutcome> outcomes = {
      none,
      Scored(2, {1, 1, 1, kInf, 1, 1, 1}),
      Scored(3, {9, 9, 9, 9, 9, 9, 9}),
      Scored(4, {1.5, 1, 1, 1, 1, 1, 1}),
      Scored(5, {1, 1, 1, 1, 1, 1, 1.5}),
      Scored(6, {kInf, 1, 1, kInf, 1, 1, 1}),
      Scored(7, {2, 1, 1, kInf, 1, 1, 1}),
  };
  std::vector<int32_t> order;
  for (const SeedOutcome* outcome : RankSeeds(outcomes)) order.push_back(outcome->Seed);
  // Seeds 4 and 5 tie at ln(1.5)/7 = 0.058 and go by seed. Seed 3 has the largest mean, 2.197, but
  // no empty column, so it precedes seed 2 with mean 0. Seeds 2 and 7 have one empty column each
  // and go by mean, and seed 6 has two.
  EXPECT_EQ(order, (std::vector<int32_t>{4, 5, 3, 2, 7, 6}));
}

TEST(FairnessRecord, ReadsBackEveryBitOfTheTable) {
  FairnessTable table;
  FairnessRow row;
  row.Race = 3;
  row.Adjective = "Brannochi";
  table.Rows = {row, row};
  table.Rows[1].Race = 8;
  // The blank in the name checks that the reader takes the rest of the line and not just one word.
  table.Rows[1].Adjective = "Old Dalgari";
  table.LeastFavoured = 8;
  // Values such as 4/3 have no finite decimal form, so a record written with too few digits would
  // fail the exact comparison below.
  for (int c = 0; c < kFairnessColumns; ++c) table.Columns[c].Spread = 1 + 1.0 / (3 + c);
  table.Columns[kNativeCash].Spread = kInf;
  FairnessRecord record;
  ASSERT_TRUE(ReadFairnessRecord(FormatFairnessRecord(table), record));
  EXPECT_EQ(record.Races, 2);
  EXPECT_EQ(record.LeastFavoured, 8);
  EXPECT_EQ(record.LeastFavouredName, "Old Dalgari");
  for (int c = 0; c < kFairnessColumns; ++c) EXPECT_EQ(record.Spreads[c], table.Columns[c].Spread) << c;
}

TEST(FairnessRecord, RefusesARecordWithAMissingOrBadValue) {
  const std::string whole =
      "races 2\nleast_favoured 1 A\nspread nearest 1.5\nspread near 1\nspread far 1\nspread cash inf\n"
      "spread T 1\nspread D 1\nspread M 1\nspread planets 1\nspread bases 1\n";
  FairnessRecord record;
  // The whole record must be accepted first, or the refusals below would prove nothing.
  ASSERT_TRUE(ReadFairnessRecord(whole, record));
  const std::vector<std::pair<std::string, std::string>> breaks = {
      {"spread M 1\n", ""}, {"spread M 1\n", "spread M 0.5\n"}, {"spread M 1\n", "spread M x\n"},
      {"races 2\n", ""},    {"least_favoured 1 A\n", ""},       {"races 2\n", "races 2x\n"},
  };
  for (const auto& [line, replacement] : breaks) {
    std::string text = whole;
    // Each first text must occur in the whole record, because replace throws when find returns
    // npos.
    text.replace(text.find(line), line.size(), replacement);
    EXPECT_FALSE(ReadFairnessRecord(text, record)) << line << " -> " << replacement;
  }
}

}  // namespace

}  // namespace zenomap
