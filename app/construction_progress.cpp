#include "app/construction_progress.h"

#include <chrono>
#include <utility>

#include "universe/construction.h"

namespace {

constexpr ProgressLine::Timing kConstructionTiming{std::chrono::seconds(1), std::chrono::milliseconds(250)};

}  // namespace

ConstructionProgress* ConstructionProgress::running_ = nullptr;

std::string ConstructionProgressText(uint32_t maps, uint32_t generations, uint32_t searches,
                                     ProgressLine::Clock::duration elapsed) {
  return "Constructing: map " + std::to_string(maps) + ", planets " + std::to_string(generations) +
         ", homeworld search " + std::to_string(searches) + ", " + FormatProgressTime(elapsed) + " elapsed";
}

ConstructionProgress::ConstructionProgress(FILE* stream, bool shown, ProgressLine::Now now)
    : line_(stream, shown, kConstructionTiming, std::move(now)) {
  running_ = this;
  if (shown) SetConstructionObserver(Refresh);
}

ConstructionProgress::~ConstructionProgress() {
  SetConstructionObserver(nullptr);
  running_ = nullptr;
}

void ConstructionProgress::Refresh() {
  if (running_ == nullptr || !running_->line_.Due()) return;
  running_->line_.Draw(
      ConstructionProgressText(MapCreations, PlanetGenerations, HomeworldSearches, running_->line_.Elapsed()));
}
