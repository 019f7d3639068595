// The test mode's start checks and its loop of tests.
#include "reports/test_mode.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include "core/progress_line.h"
#include "core/status.h"
#include "universe/construction.h"
#include "universe/homeworld_checks.h"
#include "universe/map_analysis.h"

namespace zenomap {

namespace {

constexpr ProgressLine::Timing kTestProgressTiming{std::chrono::milliseconds(0), std::chrono::milliseconds(200)};

// The progress line while the tests run; as the construction's observer it
// stays up to date during a long test too.
class TestProgress {
 public:
  // The results are held by reference, so every redraw shows the current counts; they must outlive
  // this object.
  TestProgress(const TestModeResults& results, int32_t testCount)
      : line_(stderr, StandardErrorIsTerminal(), kTestProgressTiming), results_(results), testCount_(testCount) {}
  TestProgress(const TestProgress&) = delete;
  TestProgress& operator=(const TestProgress&) = delete;

  void Refresh() {
    // Due limits the redraws, so Refresh can be called as often as the construction reports.
    if (!line_.Due()) return;
    line_.Draw(
        TestModeProgressText(results_.Tests, static_cast<uint32_t>(testCount_), results_.Successes, line_.Elapsed()));
  }
  // Refreshes the line during a test while it is shown; empty otherwise.
  ConstructionObserver Observer() {
    if (!StandardErrorIsTerminal()) return {};
    // The function captures this, so it must not be called after the progress object is gone.
    return [this](const ConstructionCounters&) { Refresh(); };
  }

 private:
  ProgressLine line_;
  const TestModeResults& results_;
  int32_t testCount_;
};

// The tests of one RunTestMode: the universe they build again and again,
// what steers them, their results and progress line.
struct TestRun {
  // All but the observer is borrowed from RunTestMode. The helpers take the run as const and still
  // change the universe, the random sequence and the results through these members.
  UniverseUnderConstruction& universe;
  GameData& data;
  Random& random;
  const GeneratorSettings& settings;
  const TestModeOptions& options;
  // Used by the construction tests only.
  const MapMask* mask;
  TestModeResults& results;
  TestProgress& progress;
  ConstructionObserver observer;
  MessageSink& out;
};

bool MapIsCreated(const GeneratorSettings& settings, const TestModeOptions& options) {
  return settings.CreateMap && options.Construction.MapEnabled;
}

// A fixed-map test repeats just the planet generations on one analysed map. Creating a map or
// providing homeworlds needs a whole construction per test instead.
bool FixedMapTests(const GeneratorSettings& settings, const TestModeOptions& options) {
  return !MapIsCreated(settings, options) && !settings.ProvideHomeworlds;
}

// Construction tests measure the universes they build: without -t or -g
// they would say nothing. An -o id is of no use to them (a warning on out).
Status CheckConstructionTestOptions(const TestModeOptions& options, MessageSink& out) {
  Status status;
  if (!options.ShowStatistics && !options.ShowSearchStatistics) {
    status.Error("When map is created or ProvideHomeworlds=Yes");
    status.Fail("-t or -g option must be set.");
    return status;
  }
  if (options.TestHomeworldCount > 0) {
    out.Warning("When map is created or ProvideHomeworlds=Yes");
    out.Warning("-o option will not work.");
  }
  return status;
}

// A negative -y is refused with 0: it would ask for thousands of millions
// of tests.
Status CheckTestOptions(const TestModeOptions& options) {
  Status status;
  // TestsLeft and the progress line cast TestCount to unsigned, so only a positive count may get
  // past this check.
  if (options.TestCount <= 0) {
    status.Fail("Invalid Test Mode number (-y option). ");
  } else if (static_cast<uint32_t>(options.TestSummarySize) > kPlanetCount) {
    // The unsigned cast turns -1 into 4294967295, so a negative size is refused together with
    // those above kPlanetCount, while 0 is accepted.
    status.Fail("Invalid Test Mode results display number (-x option). ");
  } else {
    for (int k = 0; k < options.TestHomeworldCount; ++k) {
      const int32_t id = options.TestHomeworlds[k];
      if (id < 1 || id > kPlanetCount) {
        status.Fail("Invalid Test Mode Homeworld ID (-o option). ");
        // One bad id decides the outcome; going on could repeat the message.
        break;
      }
    }
  }
  return status;
}

void PrintSearchedIds(const TestModeOptions& options, MessageSink& out) {
  const int count = options.TestHomeworldCount;
  std::string list;
  char item[48];
  for (int k = 0; k < count; ++k) {
    std::snprintf(item, sizeof item, "ID %ld%s", static_cast<long>(options.TestHomeworlds[k]),
                  k + 1 < count ? ", " : "");
    list += item;
  }
  // Ids 5 and 9 give "planets ID 5, ID 9 are Homeworlds.", and id 5 alone gives "planet ID 5 is
  // Homeworld."
  list += count == 1 ? " is " : " are ";
  const char* plural = count == 1 ? "" : "s";
  out.Info("Searching for cases when planet%s %sHomeworld%s.", plural, list.c_str(), plural);
}

// The start checks, with the lines between them on out; a failed status
// ends the test mode before its first test.
Status StartTestMode(const GeneratorSettings& settings, const TestModeOptions& options, bool fixedMap,
                     TestModeResults& results, MessageSink& out) {
  // This check comes before the "Test Mode" line, so a construction run without -t or -g ends
  // without announcing itself. The option checks below fail after that line.
  if (!fixedMap)
    if (Status checked = CheckConstructionTestOptions(options, out); checked.Failed()) return checked;
  ClearTestModeResults(results);
  out.Info("Test Mode");
  if (Status checked = CheckTestOptions(options); checked.Failed()) return checked;
  if (MapIsCreated(settings, options))
    out.Info("Testing %d maps. Please wait.", options.TestCount);
  else
    out.Info("Testing map %d times. Please be patient.", options.TestCount);
  if (fixedMap && options.TestHomeworldCount > 0) PrintSearchedIds(options, out);
  return {};
}

// Pairs of a playing race and a -o id where the race's homeworld is the id.
int CountMatches(const TestRun& run) {
  // An id given twice is matched twice by the same race, so the sum can still reach
  // TestHomeworldCount.
  int matches = 0;
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (!run.settings.RaceIsPlaying[race]) continue;
    for (int k = 0; k < run.options.TestHomeworldCount; ++k)
      if (run.universe.ChosenHomeworld[race] == run.options.TestHomeworlds[k]) ++matches;
  }
  return matches;
}

// Called for successful tests only. Each average has its own sample count, which is passed along
// with it, so failed tests do not dilute the averages.
void FoldStatistics(const TestRun& run) {
  TestModeResults& results = run.results;
  if (run.options.ShowStatistics) {
    UniverseStatistics statistics;
    ComputeUniverseStatistics(statistics, run.universe, run.data, run.settings, run.options.Construction, run.out);
    FoldSample(results.StatisticsAverages, statistics, results.StatisticsSamples);
  }
  if (run.options.ShowSearchStatistics)
    FoldSample(results.CheckAverages, HomeworldCheckStatistics(run.universe, run.data, run.settings),
               results.CheckSamples);
}

void CountFixedMapSuccess(const TestRun& run) {
  // Without -o ids both sides are 0, and every test that was built is a success.
  if (CountMatches(run) != run.options.TestHomeworldCount) return;
  for (int race = 1; race <= kPlayerCount; ++race) {
    const uint16_t home = run.universe.ChosenHomeworld[race];
    // The range test keeps the index inside the planet ids, so a race without a valid homeworld
    // adds nothing to the tally.
    if (run.settings.RaceIsPlaying[race] && home >= 1 && home <= kPlanetCount) run.results.Tally[home].Count += 1;
  }
  ++run.results.Successes;
  FoldStatistics(run);
}

void CountOutcome(const TestRun& run, bool fixedMap, bool succeeded) {
  TestModeResults& results = run.results;
  // Counted before the outcome is looked at: the loops end on this number even if every test
  // fails, and the first failure is reported as test 1.
  ++results.Tests;
  if (succeeded) {
    if (fixedMap) {
      // A universe that was built but misses the wanted ids is neither a success nor a failure, so
      // the two counts need not add up to Tests: 10 tests may have 3 successes and 2 failures.
      CountFixedMapSuccess(run);
    } else {
      FoldStatistics(run);
      ++results.Successes;
    }
    return;
  }
  ++results.Failures;
  if (!run.options.QuietProgress) run.out.Info("Test %d fail.", static_cast<int>(results.Tests));
}

void CountTest(const TestRun& run, bool fixedMap, bool succeeded) {
  CountOutcome(run, fixedMap, succeeded);
  // Comes after the counting, so a redraw includes the test just finished.
  run.progress.Refresh();
}

bool TestsLeft(const TestRun& run) { return run.results.Tests < static_cast<uint32_t>(run.options.TestCount); }

// The map is analysed once. When its map-level checks leave too few
// candidates no planet loop can succeed, and every test counts as failed.
// A stop ends the tests at once.
Status RunFixedMapTests(const TestRun& run) {
  const int32_t needed = CountHomeworldsNeeded(run.settings);
  // The order matters: every planet is made a candidate first, the map is analysed next, and only
  // then does CheckMapCandidates give the number to compare with the homeworlds needed.
  SetAllMapCandidates(run.universe);
  if (Status analysed = AnalyseMap(run.universe, run.data, run.settings, run.out); analysed.Failed()) return analysed;
  const bool mapCanHold = CheckMapCandidates(run.universe, run.data, run.settings) >= needed;
  while (TestsLeft(run)) {
    // When the map cannot hold the homeworlds, this fresh attempt is counted as it stands, so the
    // loop still reaches TestCount without generating anything.
    ConstructionAttempt test;
    if (mapCanHold)
      test = TryPlanetGenerations(run.universe, run.data, run.random, run.settings, run.options.Construction,
                                  run.observer, needed, run.out);
    // A failed status is a stop and is passed on uncounted; a test that merely did not succeed has
    // Built false and is counted. The move is written out because a member of a local is not moved
    // by a plain return.
    if (test.Status.Failed()) return std::move(test.Status);
    CountTest(run, true, test.Built);
  }
  return {};
}

Status RunConstructionTests(const TestRun& run) {
  while (TestsLeft(run)) {
    // Each test runs the whole construction, so no analysis or candidate check is done ahead of
    // the loop.
    ConstructionAttempt test = TryConstruction(run.universe, run.data, run.random, run.settings,
                                               run.options.Construction, run.mask, run.observer, run.out);
    if (test.Status.Failed()) return std::move(test.Status);
    CountTest(run, false, test.Built);
  }
  return {};
}

}  // namespace

Status RunTestMode(UniverseUnderConstruction& universe, GameData& data, Random& random,
                   const GeneratorSettings& settings, const TestModeOptions& options, const MapMask* mask,
                   MessageSink& out, TestModeRecord& record) {
  const bool fixedMap = FixedMapTests(settings, options);
  universe.GameObjectsCleared = false;
  TestModeResults results;
  if (Status started = StartTestMode(settings, options, fixedMap, results, out); started.Failed()) return started;
  // Taken after the start checks, so the elapsed time covers the tests alone.
  const auto start = std::chrono::steady_clock::now();
  {
    // The inner block destroys the progress line before the summary is printed. progress is
    // declared before run because the observer in run points to it.
    TestProgress progress(results, options.TestCount);
    const TestRun run{universe, data, random, settings, options, mask, results, progress, progress.Observer(), out};
    if (Status tested = fixedMap ? RunFixedMapTests(run) : RunConstructionTests(run); tested.Failed()) return tested;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  PrintTestModeSummary(results, fixedMap, settings, options, universe.PlanetsNumber, out);
  // Reached only when the tests ran to the end; after a failed status the caller's record is
  // unchanged. The generation and map counts come from the universe's counters, not from the
  // results.
  record = {true,
            results.Tests,
            results.Failures,
            universe.Counters.PlanetGenerations,
            universe.Counters.MapCreations,
            elapsed.count()};
  return {};
}

std::string TestModeProgressText(uint32_t done, uint32_t total, uint32_t successes,
                                 std::chrono::steady_clock::duration elapsed) {
  std::string text = "Tests: " + std::to_string(done) + " of " + std::to_string(total) + " done, " +
                     std::to_string(successes) + (successes == 1 ? " success, " : " successes, ") +
                     FormatProgressTime(elapsed) + " elapsed";
  // With no test done there is no time per test to go by, and with done above total the unsigned
  // difference below would wrap.
  if (done == 0 || done >= total) return text;
  const double perTest = std::chrono::duration<double>(elapsed).count() / done;
  // The estimate assumes that the remaining tests take the average time so far: 30 of 120 tests in
  // 60 seconds are 2 seconds each, so 180 are left. The cap keeps the value well within the 64-bit
  // conversion.
  const double left = std::min(perTest * (total - done), 1e9);
  return text + ", about " + FormatProgressTime(std::chrono::seconds(static_cast<int64_t>(left))) + " left";
}

}  // namespace zenomap
