// The progress line of a normal run's construction: once it has run for a
// second, standard error (when it is a terminal) shows how many maps, planet
// generations and homeworld searches it has gone through.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/progress_line.h"
#include "universe/construction.h"

namespace zenomap {

// "Constructing: map %u, planets %u, homeworld search %u, %s elapsed": the
// counts of map creations, planet generations and homeworld searches, as
// the restart lines name them (times as FormatProgressTime gives them).
std::string ConstructionProgressText(uint32_t maps, uint32_t generations, uint32_t searches,
                                     ProgressLine::Clock::duration elapsed);

// "Map creation restarted %d times", "Planets creation restarted %d times",
// "Homeworlds search restarted %d times" for each counter above 1.
void PrintRestartCounts(const ConstructionCounters& counters);

// The line of one construction: its observer keeps the line up to date
// from the construction's counters; it is wiped when the object goes.
class ConstructionProgress {
 public:
  ConstructionProgress() : ConstructionProgress(stderr, StandardErrorIsTerminal()) {}
  ConstructionProgress(FILE* stream, bool shown, ProgressLine::Now now = ProgressLine::Clock::now);
  ConstructionProgress(const ConstructionProgress&) = delete;
  ConstructionProgress& operator=(const ConstructionProgress&) = delete;

  // Draws the counters when a draw is due.
  void Refresh(const ConstructionCounters& counters);
  // Refresh as the construction's observer while the line is shown; empty
  // otherwise. Valid while the object lives.
  ConstructionObserver Observer();

 private:
  ProgressLine line_;
  bool shown_;
};

}  // namespace zenomap
