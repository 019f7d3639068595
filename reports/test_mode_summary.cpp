// Tally, running averages and the summaries at the end of the test mode.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/messages.h"
#include "reports/test_mode.h"
#include "settings/run_options.h"

namespace {

double Percent(double part, double whole) { return whole != 0 ? part / whole * 100 : 0.0; }

// "ID 17", "ID 17 and ID 42", ...
std::string FoundIds() {
  std::string text;
  char item[48];
  for (int k = 0; k < Options.TestHomeworldCount; ++k) {
    const bool last = k + 1 == Options.TestHomeworldCount;
    std::snprintf(item, sizeof item, "ID %ld%s", static_cast<long>(Options.TestHomeworlds[k]), last ? "" : " and ");
    text += item;
  }
  return text;
}

void PrintCompleted(const TestModeResults& results) {
  const int32_t completed = Options.TestCount - static_cast<int32_t>(results.Failures);
  PrintInfo("Test completed in %d of %d tries. (%6.2f %%)", completed, Options.TestCount,
            Percent(completed, Options.TestCount));
}

void PrintFixedMapSummary(TestModeResults& results) {
  OrderTally(results.Tally);
  PrintCompleted(results);
  const int32_t completed = Options.TestCount - static_cast<int32_t>(results.Failures);
  if (Options.TestHomeworldCount > 0) {
    const std::string text = (Options.TestHomeworldCount == 1 ? " " : "s ") + FoundIds();
    PrintInfo("Planet%s found in %d of %d cases. (%6.2f %%)", text.c_str(), static_cast<int>(results.Successes),
              completed, Percent(results.Successes, completed));
  }
  const int32_t lines = std::min<int32_t>(kPlanetCount, Options.TestSummarySize);
  for (int32_t i = 1; i <= lines; ++i) {
    const TallyEntry& entry = results.Tally[i];
    if (entry.Count == 0) continue;
    PrintInfo("ID:%-3d #%-3d %6.2f %%", entry.Id, static_cast<int>(entry.Count),
              Percent(entry.Count, results.Successes));
  }
}

}  // namespace

void ClearTestModeResults(TestModeResults& results) {
  results = TestModeResults{};
  for (uint16_t k = 1; k <= kPlanetCount; ++k) results.Tally[k] = {k, 0};
}

void OrderTally(PlanetTally& tally) {
  for (int i = 1; i < kPlanetCount; ++i) {
    int largest = i + 1;
    for (int j = i + 2; j <= kPlanetCount; ++j)
      if (tally[j].Count > tally[largest].Count) largest = j;
    if (tally[largest].Count > tally[i].Count) std::swap(tally[i], tally[largest]);
  }
}

void PrintTestModeSummary(TestModeResults& results, bool fixedMap) {
  if (fixedMap) {
    PrintFixedMapSummary(results);
  } else {
    PrintCompleted(results);
  }
  if (Options.ShowStatistics) {
    if (results.Successes > 0)
      PrintUniverseStatistics(results.StatisticsAverages);
    else
      PrintInfo("There were no sucessfull cases to gather -t statistics.");
  }
  if (Options.ShowSearchStatistics) {
    if (results.Successes > 0)
      PrintHomeworldCheckStatistics(results.CheckAverages);
    else
      PrintInfo("There were no sucessfull cases to gather -g statistics.");
  }
}
