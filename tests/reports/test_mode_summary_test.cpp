// The test mode's tally order, running averages and summary lines.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "report_universe.h"
#include "reports/test_mode.h"
#include "reports/test_mode_options.h"

namespace zenomap {

namespace {

// The ids at positions 1..n after ordering a tally with the given counts
// (all other counts 0).
std::vector<int> OrderedIds(const std::map<uint16_t, uint32_t>& counts, int n) {
  TestModeResults results;
  ClearTestModeResults(results);
  // Clearing gives each entry the id of its position, so a count can be stored by id here. After
  // ordering the two differ, and the id must be read from the entry.
  for (const auto& [id, count] : counts) results.Tally[id].Count = count;
  OrderTally(results.Tally);
  std::vector<int> ids;
  for (int k = 1; k <= n; ++k) ids.push_back(results.Tally[k].Id);
  return ids;
}

// Each position in turn is exchanged with the first largest count from there on. For counts 0, 5,
// 5 the order goes from 1, 2, 3 to 2, 1, 3 and then to 2, 3, 1.
TEST(TestModeTally, OrderByCountWithTheFirstLargestTaken) {
  const struct {
    const char* what;
    std::map<uint16_t, uint32_t> counts;
    std::vector<int> first;
  } cases[] = {
      {"0, 5, 5", {{2, 5}, {3, 5}}, {2, 3, 1, 4}},
      {"all 0 stays in id order", {}, {1, 2, 3, 4}},
      {"largest last", {{1, 1}, {2, 3}, {3, 3}, {500, 7}}, {500, 2, 3, 1}},
      // Exchanges can put an entry behind a later one of its count: id 1
      // goes to position 9 when id 9 comes forward, and then follows id 4.
      {"exchange", {{1, 1}, {4, 1}, {9, 2}}, {9, 4, 1, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(OrderedIds(c.counts, 4), c.first) << c.what;
}

TEST(TestModeTally, ClearedTallyHoldsEveryIdOnce) {
  TestModeResults results;
  // Starts from a non-zero value, so that the check for 0 below shows the clearing at work.
  results.Failures = 3;
  ClearTestModeResults(results);
  EXPECT_EQ(results.Failures, 0u);
  for (uint16_t k = 1; k <= kPlanetCount; ++k) {
    EXPECT_EQ(results.Tally[k].Id, k);
    EXPECT_EQ(results.Tally[k].Count, 0u);
  }
}

TEST(TestModeAverages, FoldedSamplesGiveTheMean) {
  std::array<double, 2> averages{};
  uint32_t samples = 0;
  // Each call updates the averages in place and raises samples by one. The first average runs 1,
  // 1.5, 2 and then (2 x 3 + 6) / 4 = 3. The negated second value shows that entries are averaged
  // separately.
  for (double value : {1.0, 2.0, 3.0, 6.0}) FoldSample(averages, {value, -value}, samples);
  EXPECT_EQ(samples, 4u);
  EXPECT_DOUBLE_EQ(averages[0], 3.0);
  EXPECT_DOUBLE_EQ(averages[1], -3.0);
}

// The fold is carried out in extended precision: in double precision
// (1e17 x 2 + 4) / 3 comes out as 66666666666666664.
TEST(TestModeAverages, ExtendedPrecision) {
  // Stands for two samples already folded with a mean of 1e17, so the next one is divided by 3.
  std::array<double, 1> averages{1e17};
  uint32_t samples = 2;
  FoldSample(averages, {4.0}, samples);
  // The exact mean, 66666666666666668, lies halfway between two adjacent doubles and rounds to the
  // even one. The comparison must be exact: EXPECT_DOUBLE_EQ allows 4 units in the last place and
  // would accept the double precision result as well.
  EXPECT_EQ(averages[0], 66666666666666672.0);
}

class TestModeSummary : public ReportUniverse {
 protected:
  TestModeOptions tests;
  std::string Summary(bool fixedMap) {
    return SaidBy([&](MessageSink& out) {
      PrintTestModeSummary(results_, fixedMap, settings, tests, universe.PlanetsNumber, out);
    });
  }
  void SetUp() override {
    ReportUniverse::SetUp();
    // Until the tally is ordered, position and id agree, which lets the tests below set counts
    // with the id as index.
    ClearTestModeResults(results_);
  }
  TestModeResults results_;
};

TEST_F(TestModeSummary, FixedMapWithTwoSearchedIds) {
  tests.TestCount = 8;
  tests.TestHomeworlds[0] = 17;
  tests.TestHomeworlds[1] = 42;
  tests.TestHomeworldCount = 2;
  tests.TestSummarySize = 2;
  // Failures and successes have different bases: 8 - 2 = 6 tests completed, 75 % of 8, and 3 of
  // those 6 found the searched ids, 50 %. The tally lines are shares of the 3 successes, hence 100
  // %.
  results_.Failures = 2;
  results_.Successes = 3;
  results_.Tally[17].Count = 3;
  results_.Tally[42].Count = 3;
  // The third largest count stays out of the output because the summary size is 2.
  results_.Tally[5].Count = 1;
  EXPECT_EQ(Summary(true),
            "Test completed in 6 of 8 tries. ( 75.00 %)\n"
            "Planets ID 17 and ID 42 found in 3 of 6 cases. ( 50.00 %)\n"
            "ID:17  #3   100.00 %\n"
            "ID:42  #3   100.00 %\n");
}

TEST_F(TestModeSummary, FixedMapWithOneSearchedIdAndNoCompletedTest) {
  tests.TestCount = 4;
  tests.TestHomeworlds[0] = 17;
  tests.TestHomeworldCount = 1;
  // With every test failed, the number of completed tests is 0. The share found must then print as
  // 0.00 % instead of dividing by it.
  results_.Failures = 4;
  EXPECT_EQ(Summary(true),
            "Test completed in 0 of 4 tries. (  0.00 %)\n"
            "Planet ID 17 found in 0 of 0 cases. (  0.00 %)\n");
}

// Construction tests print no tally even when it holds counts.
TEST_F(TestModeSummary, ConstructionTestsAndStatisticsWithoutSuccess) {
  tests.TestCount = 3;
  tests.ShowStatistics = true;
  tests.ShowSearchStatistics = true;
  // No success means there are no averages to show, so each requested statistic gives a notice in
  // place of its table.
  results_.Failures = 3;
  results_.Tally[9].Count = 2;
  EXPECT_EQ(Summary(false),
            "Test completed in 0 of 3 tries. (  0.00 %)\n"
            "There were no sucessfull cases to gather -t statistics.\n"
            "There were no sucessfull cases to gather -g statistics.\n");
}

TEST_F(TestModeSummary, AveragedCheckStatisticsAfterSuccesses) {
  tests.TestCount = 2;
  tests.ShowSearchStatistics = true;
  // Switching these two checks off removes their rows, which leaves the mine row and the total.
  settings.NearFarPlanetCheck = settings.NativeCashCheck = false;
  results_.Successes = 2;
  results_.Tally[9].Count = 2;
  // The averages are numbers of planets out of the universe's 60: 45.5 / 60 gives the 75.83 % in
  // the report.
  results_.CheckAverages = {60, 60, 60, 60, 45.5, 45.5};
  EXPECT_EQ(Summary(true),
            "Test completed in 2 of 2 tries. (100.00 %)\n"
            "ID:9   #2   100.00 %\n"
            "Statistic on fulfilling Homeworlds checks.\n"
            "Condition Number Number/Total\n"
            "     mine  45.50      75.83 %\n"
            "\n"
            "      ALL  45.50      75.83 %\n"
            "\n");
}

}  // namespace

}  // namespace zenomap
