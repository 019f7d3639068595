// The test mode's start checks and its loop of tests.
#include "reports/test_mode.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "core/messages.h"
#include "core/progress_line.h"
#include "reports/test_mode_record.h"
#include "settings/generator_settings.h"
#include "settings/run_options.h"
#include "universe/construction.h"
#include "universe/homeworld_checks.h"
#include "universe/homeworld_search.h"
#include "universe/map_analysis.h"

namespace {

constexpr ProgressLine::Timing kTestProgressTiming{std::chrono::milliseconds(0), std::chrono::milliseconds(200)};

// The progress line while the tests run; the construction observer keeps it
// up to date during a long test too.
class TestProgress {
 public:
  explicit TestProgress(const TestModeResults& results)
      : line_(stderr, StandardErrorIsTerminal(), kTestProgressTiming), results_(results) {
    running_ = this;
    if (StandardErrorIsTerminal()) SetConstructionObserver(Refresh);
  }
  ~TestProgress() {
    SetConstructionObserver(nullptr);
    running_ = nullptr;
  }
  static void Refresh() {
    if (running_ == nullptr || !running_->line_.Due()) return;
    const TestModeResults& r = running_->results_;
    running_->line_.Draw(TestModeProgressText(r.Tests, static_cast<uint32_t>(Options.TestCount), r.Successes,
                                              running_->line_.Elapsed()));
  }

 private:
  ProgressLine line_;
  const TestModeResults& results_;
  static TestProgress* running_;
};

TestProgress* TestProgress::running_ = nullptr;

bool MapIsCreated() { return Settings.CreateMap && Options.MapEnabled; }

bool FixedMapTests() { return !MapIsCreated() && !Settings.ProvideHomeworlds; }

void CheckConstructionTestOptions() {
  if (!Options.ShowStatistics && !Options.ShowSearchStatistics) {
    PrintError("When map is created or ProvideHomeworlds=Yes");
    FatalError("-t or -g option must be set.");
  }
  if (Options.TestHomeworldCount > 0) {
    PrintWarning("When map is created or ProvideHomeworlds=Yes");
    PrintWarning("-o option will not work.");
  }
}

// A negative -y is refused with 0: it would ask for thousands of millions
// of tests.
void CheckTestOptions() {
  if (Options.TestCount <= 0) FatalError("Invalid Test Mode number (-y option). ");
  if (static_cast<uint32_t>(Options.TestSummarySize) > kPlanetCount)
    FatalError("Invalid Test Mode results display number (-x option). ");
  for (int k = 0; k < Options.TestHomeworldCount; ++k) {
    const int32_t id = Options.TestHomeworlds[k];
    if (id < 1 || id > kPlanetCount) FatalError("Invalid Test Mode Homeworld ID (-o option). ");
  }
}

void PrintSearchedIds() {
  const int count = Options.TestHomeworldCount;
  std::string list;
  char item[48];
  for (int k = 0; k < count; ++k) {
    std::snprintf(item, sizeof item, "ID %ld%s", static_cast<long>(Options.TestHomeworlds[k]),
                  k + 1 < count ? ", " : "");
    list += item;
  }
  list += count == 1 ? " is " : " are ";
  const char* plural = count == 1 ? "" : "s";
  PrintInfo("Searching for cases when planet%s %sHomeworld%s.", plural, list.c_str(), plural);
}

void StartTestMode(bool fixedMap, TestModeResults& results) {
  if (!fixedMap) CheckConstructionTestOptions();
  ClearTestModeResults(results);
  PrintInfo("Test Mode");
  CheckTestOptions();
  if (MapIsCreated())
    PrintInfo("Testing %d maps. Please wait.", Options.TestCount);
  else
    PrintInfo("Testing map %d times. Please be patient.", Options.TestCount);
  if (fixedMap && Options.TestHomeworldCount > 0) PrintSearchedIds();
}

// Pairs of a playing race and a -o id where the race's homeworld is the id.
int CountMatches() {
  int matches = 0;
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (!Settings.RaceIsPlaying[race]) continue;
    for (int k = 0; k < Options.TestHomeworldCount; ++k)
      if (ChosenHomeworld[race] == Options.TestHomeworlds[k]) ++matches;
  }
  return matches;
}

void FoldStatistics(TestModeResults& results) {
  if (Options.ShowStatistics) {
    UniverseStatistics statistics;
    ComputeUniverseStatistics(statistics);
    FoldSample(results.StatisticsAverages, statistics, results.StatisticsSamples);
  }
  if (Options.ShowSearchStatistics)
    FoldSample(results.CheckAverages, HomeworldCheckStatistics(), results.CheckSamples);
}

void CountFixedMapSuccess(TestModeResults& results) {
  if (CountMatches() != Options.TestHomeworldCount) return;
  for (int race = 1; race <= kPlayerCount; ++race) {
    const uint16_t home = ChosenHomeworld[race];
    if (Settings.RaceIsPlaying[race] && home >= 1 && home <= kPlanetCount) results.Tally[home].Count += 1;
  }
  ++results.Successes;
  FoldStatistics(results);
}

void CountOutcome(bool fixedMap, bool succeeded, TestModeResults& results) {
  ++results.Tests;
  if (succeeded) {
    if (fixedMap) {
      CountFixedMapSuccess(results);
    } else {
      FoldStatistics(results);
      ++results.Successes;
    }
    return;
  }
  ++results.Failures;
  if (!Options.QuietProgress) PrintInfo("Test %d fail.", static_cast<int>(results.Tests));
}

void CountTest(bool fixedMap, bool succeeded, TestModeResults& results) {
  CountOutcome(fixedMap, succeeded, results);
  TestProgress::Refresh();
}

ConstructionStyle TestStyle() {
  ConstructionStyle style;
  style.TestMode = true;
  return style;
}

// The map is analysed once. When its map-level checks leave too few
// candidates no planet loop can succeed, and every test counts as failed.
void RunFixedMapTests(TestModeResults& results) {
  const int32_t needed = CountHomeworldsNeeded();
  SetAllMapCandidates();
  AnalyseMap();
  const bool mapCanHold = CheckMapCandidates() >= needed;
  const ConstructionStyle style = TestStyle();
  while (results.Tests < static_cast<uint32_t>(Options.TestCount))
    CountTest(true, mapCanHold && TryPlanetGenerations(style, needed), results);
}

void RunConstructionTests(TestModeResults& results) {
  const ConstructionStyle style = TestStyle();
  while (results.Tests < static_cast<uint32_t>(Options.TestCount))
    CountTest(false, TryConstruction(style), results);
}

}  // namespace

void RunTestMode() {
  const bool fixedMap = FixedMapTests();
  TestModeResults results;
  StartTestMode(fixedMap, results);
  const auto start = std::chrono::steady_clock::now();
  {
    TestProgress progress(results);
    if (fixedMap)
      RunFixedMapTests(results);
    else
      RunConstructionTests(results);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  PrintTestModeSummary(results, fixedMap);
  WriteTestModeRecord(results, elapsed.count());
}

std::string TestModeProgressText(uint32_t done, uint32_t total, uint32_t successes,
                                 std::chrono::steady_clock::duration elapsed) {
  std::string text = "Tests: " + std::to_string(done) + " of " + std::to_string(total) + " done, " +
                     std::to_string(successes) + (successes == 1 ? " success, " : " successes, ") +
                     FormatProgressTime(elapsed) + " elapsed";
  if (done == 0 || done >= total) return text;
  const double perTest = std::chrono::duration<double>(elapsed).count() / done;
  const double left = std::min(perTest * (total - done), 1e9);
  return text + ", about " + FormatProgressTime(std::chrono::seconds(static_cast<int64_t>(left))) + " left";
}
