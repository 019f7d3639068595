// Tally, running averages and the summaries at the end of the test mode.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/status.h"
#include "reports/test_mode.h"
#include "reports/test_mode_options.h"

namespace zenomap {

namespace {

// The whole is 0 when every test failed and a share of the completed ones is asked for; that
// prints 0.00.
double Percent(double part, double whole) { return whole != 0 ? part / whole * 100 : 0.0; }

// "ID 17", "ID 17 and ID 42", ...
std::string FoundIds(const TestModeOptions& options) {
  std::string text;
  // Room for the longest piece: "ID ", up to 11 characters of a 32-bit id, " and " and the
  // terminator.
  char item[48];
  for (int k = 0; k < options.TestHomeworldCount; ++k) {
    const bool last = k + 1 == options.TestHomeworldCount;
    std::snprintf(item, sizeof item, "ID %ld%s", static_cast<long>(options.TestHomeworlds[k]), last ? "" : " and ");
    text += item;
  }
  return text;
}

// Counts against the requested TestCount, so it holds only once all tests have run: 50 tries with
// 5 failures print 45 and 90.00 %.
void PrintCompleted(const TestModeResults& results, const TestModeOptions& options, MessageSink& out) {
  const int32_t completed = options.TestCount - static_cast<int32_t>(results.Failures);
  out.Info("Test completed in %d of %d tries. (%6.2f %%)", completed, options.TestCount,
           Percent(completed, options.TestCount));
}

void PrintFixedMapSummary(TestModeResults& results, const TestModeOptions& options, MessageSink& out) {
  // The listing below reads positions 1 upward as a ranking, so the tally is sorted in place
  // first; the caller's results stay reordered.
  OrderTally(results.Tally);
  PrintCompleted(results, options, out);
  const int32_t completed = options.TestCount - static_cast<int32_t>(results.Failures);
  if (options.TestHomeworldCount > 0) {
    const std::string text = (options.TestHomeworldCount == 1 ? " " : "s ") + FoundIds(options);
    out.Info("Planet%s found in %d of %d cases. (%6.2f %%)", text.c_str(), static_cast<int>(results.Successes),
             completed, Percent(results.Successes, completed));
  }
  // The cap keeps a larger summary size from reading past the tally; a size of 0 or less lists
  // nothing.
  const int32_t lines = std::min<int32_t>(kPlanetCount, options.TestSummarySize);
  for (int32_t i = 1; i <= lines; ++i) {
    const TallyEntry& entry = results.Tally[i];
    if (entry.Count == 0) continue;
    // The share is of Successes, not of completed tests: a count of 10 with 40 successes prints
    // 25.00 %.
    out.Info("ID:%-3d #%-3d %6.2f %%", entry.Id, static_cast<int>(entry.Count),
             Percent(entry.Count, results.Successes));
  }
}

}  // namespace

void ClearTestModeResults(TestModeResults& results) {
  results = TestModeResults{};
  // The reset above leaves every Id 0, so each position gets its planet id back here; sorting
  // later moves Id and Count together.
  for (uint16_t k = 1; k <= kPlanetCount; ++k) results.Tally[k] = {k, 0};
}

void OrderTally(PlanetTally& tally) {
  for (int i = 1; i < kPlanetCount; ++i) {
    int largest = i + 1;
    // The strict comparison keeps the first of equal counts. The swap below can still break id
    // order: counts 2, 2, 3 for ids 1, 2, 3 end as ids 3, 2, 1.
    for (int j = i + 2; j <= kPlanetCount; ++j)
      if (tally[j].Count > tally[largest].Count) largest = j;
    if (tally[largest].Count > tally[i].Count) std::swap(tally[i], tally[largest]);
  }
}

void PrintTestModeSummary(TestModeResults& results, bool fixedMap, const GeneratorSettings& settings,
                          const TestModeOptions& options, int32_t planetsNumber, MessageSink& out) {
  if (fixedMap) {
    PrintFixedMapSummary(results, options, out);
  } else {
    PrintCompleted(results, options, out);
  }
  if (options.ShowStatistics) {
    // Successes decides here, not the sample count, so fixed-map tests that completed without a
    // counted success print the line below.
    if (results.Successes > 0)
      PrintUniverseStatistics(results.StatisticsAverages, settings, planetsNumber, out);
    else
      out.Info("There were no sucessfull cases to gather -t statistics.");
  }
  if (options.ShowSearchStatistics) {
    if (results.Successes > 0)
      PrintHomeworldCheckStatistics(results.CheckAverages, settings, planetsNumber, out);
    else
      out.Info("There were no sucessfull cases to gather -g statistics.");
  }
}

}  // namespace zenomap
