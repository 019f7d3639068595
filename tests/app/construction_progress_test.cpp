/*
 * Checks the texts and the timing of the progress line shown while a universe is constructed. A
 * ConstructionProgress hands out an observer; each call of it with the current counters may redraw
 * the line on the stream. The tests pass a temporary file as the stream and a clock they move by
 * hand, so elapsed time is exact and no test has to wait.
 */
#include "app/construction_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "core/files.h"
#include "support/console_capture.h"
#include "universe/construction.h"

namespace zenomap {

namespace {

using namespace std::chrono_literals;

// A count of 1 means no restart, so MapCreations adds no line.
TEST(ConstructionProgressText, RestartCountsAboveOneArePrinted) {
  ConsoleCapture console;
  ConstructionCounters counters;
  counters.MapCreations = 1;
  counters.PlanetGenerations = 2;
  counters.HomeworldSearches = 7;
  PrintRestartCounts(counters);
  EXPECT_EQ(console.Text(), "Planets creation restarted 2 times\nHomeworlds search restarted 7 times\n");
}

// Elapsed time is cut to whole seconds, so 1500 ms shows as 00:01, and 75 s carries over into
// 01:15.
TEST(ConstructionProgressText, CountsEachLoop) {
  EXPECT_EQ(ConstructionProgressText(1, 1, 1, 1500ms),
            "Constructing: map 1, planets 1, homeworld search 1, 00:01 elapsed");
  EXPECT_EQ(ConstructionProgressText(0, 4000, 3999, 75s),
            "Constructing: map 0, planets 4000, homeworld search 3999, 01:15 elapsed");
}

// The line appears once the construction has run for a second, follows the
// counters its observer is given and is gone with its object.
TEST(ConstructionProgress, ShowsTheCountersAfterASecond) {
  FileHandle stream(std::tmpfile());
  // The lambda below reads this variable by reference, so adding to it is what lets time pass for
  // the progress line.
  ProgressLine::Clock::time_point now{};
  {
    ConstructionProgress progress(stream.get(), true, [&] { return now; });
    const ConstructionObserver observer = progress.Observer();
    ASSERT_TRUE(observer);
    ConstructionCounters counters;
    counters.MapCreations = counters.PlanetGenerations = counters.HomeworldSearches = 1;
    now += 900ms;
    observer(counters);
    EXPECT_EQ(ReadBack(stream.get()), "");
    // Brings the total to exactly 1000 ms, which is already enough for the line to appear.
    now += 100ms;
    counters.PlanetGenerations = counters.HomeworldSearches = 2;
    observer(counters);
    EXPECT_EQ(ReadBack(stream.get()), "\rConstructing: map 1, planets 2, homeworld search 2, 00:01 elapsed");
  }
  const std::string line = "Constructing: map 1, planets 2, homeworld search 2, 00:01 elapsed";
  // The destructor wipes the line: back to its start, as many spaces as it had characters, and
  // back again.
  EXPECT_EQ(ReadBack(stream.get()), "\r" + line + "\r" + std::string(line.size(), ' ') + "\r");
}

// Off the terminal the construction goes unobserved.
TEST(ConstructionProgress, HiddenLineLeavesTheStreamAlone) {
  FileHandle stream(std::tmpfile());
  ProgressLine::Clock::time_point now{};
  {
    ConstructionProgress progress(stream.get(), false, [&] { return now; });
    EXPECT_FALSE(progress.Observer());
    // Well past the first second, so the silence comes from the hidden state and not from the
    // delay.
    now += 5s;
    progress.Refresh(ConstructionCounters{});
  }
  EXPECT_EQ(ReadBack(stream.get()), "");
}

}  // namespace

}  // namespace zenomap
