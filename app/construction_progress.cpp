/*
 * Shows how far a construction has got on one changing line, and reports the counts of repeated
 * stages when it is over. The observer passes the counters to Refresh, which asks the line whether
 * a draw is due and only then builds the text.
 */
#include "app/construction_progress.h"

#include <chrono>
#include <utility>

#include "core/messages.h"

namespace zenomap {

namespace {

constexpr ProgressLine::Timing kConstructionTiming{std::chrono::seconds(1), std::chrono::milliseconds(250)};

}  // namespace

void PrintRestartCounts(const ConstructionCounters& counters) {
  if (counters.MapCreations > 1) PrintInfo("Map creation restarted %d times", static_cast<int>(counters.MapCreations));
  if (counters.PlanetGenerations > 1)
    PrintInfo("Planets creation restarted %d times", static_cast<int>(counters.PlanetGenerations));
  if (counters.HomeworldSearches > 1)
    PrintInfo("Homeworlds search restarted %d times", static_cast<int>(counters.HomeworldSearches));
}

std::string ConstructionProgressText(uint32_t maps, uint32_t generations, uint32_t searches,
                                     ProgressLine::Clock::duration elapsed) {
  return "Constructing: map " + std::to_string(maps) + ", planets " + std::to_string(generations) +
         ", homeworld search " + std::to_string(searches) + ", " + FormatProgressTime(elapsed) + " elapsed";
}

ConstructionProgress::ConstructionProgress(FILE* stream, bool shown, ProgressLine::Now now)
    : line_(stream, shown, kConstructionTiming, std::move(now)), shown_(shown) {}

void ConstructionProgress::Refresh(const ConstructionCounters& counters) {
  // Tested first, so that calls between two draws build no text.
  if (!line_.Due()) return;
  line_.Draw(ConstructionProgressText(counters.MapCreations, counters.PlanetGenerations, counters.HomeworldSearches,
                                      line_.Elapsed()));
}

ConstructionObserver ConstructionProgress::Observer() {
  if (!shown_) return {};
  // The closure keeps the bare this pointer, so the object must outlive every call of the
  // observer. RunConstruction ensures this by holding it as a local variable around
  // ConstructUniverse.
  return [this](const ConstructionCounters& counters) { Refresh(counters); };
}

}  // namespace zenomap
