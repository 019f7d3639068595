#include "universe/homeworld_search.h"

#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/homeworld_checks.h"
#include "universe/map_analysis.h"
#include "universe/neighbour_lists.h"

std::array<uint16_t, 12> ChosenHomeworld{};

namespace {

constexpr int kLastRace = 11;
constexpr int kDrawsPerRace = 5000;

// The draw is far enough from the homeworlds of races 1..race-1.
bool FarFromEarlierHomeworlds(int race, int planet, uint32_t radiusSquared) {
  for (int earlier = 1; earlier < race; ++earlier) {
    uint16_t home = ChosenHomeworld[earlier];
    if (home == 0) continue;
    // With radius 0 the distance test passes for the same planet, which
    // must not become the homeworld of two races.
    if (home == planet) return false;
    if (DistanceTable[planet][home] < radiusSquared) return false;
  }
  return true;
}

// Draws for one race; adds every refused draw to the counter.
bool DrawHomeworld(int race, uint32_t radiusSquared, uint64_t& refusals) {
  for (int draw = 0; draw < kDrawsPerRace; ++draw) {
    int planet = RandomBelow(500) + 1;
    if (HomeworldCandidate[planet] && FarFromEarlierHomeworlds(race, planet, radiusSquared)) {
      ChosenHomeworld[race] = static_cast<uint16_t>(planet);
      return true;
    }
    ++refusals;
  }
  return false;
}

enum class PassOutcome { Found, Restart, Failed };

// One pass over races 1..11. A race whose 5000 draws are all refused clears
// every homeworld; the search then starts again unless the refusals already
// exceed the limit.
PassOutcome DrawForEveryRace(uint32_t radiusSquared, uint64_t limit, uint64_t& refusals) {
  for (int race = 1; race <= kLastRace; ++race) {
    if (RaceNeedsHomeworld(race) && !DrawHomeworld(race, radiusSquared, refusals)) {
      ChosenHomeworld.fill(0);
      return refusals > limit ? PassOutcome::Failed : PassOutcome::Restart;
    }
    if (refusals > limit) return PassOutcome::Failed;
  }
  return PassOutcome::Found;
}

}  // namespace

bool SearchHomeworlds() {
  const uint32_t radiusSquared = SquaredRadius(Settings.HomeworldsRadius);
  const uint64_t limit = static_cast<uint64_t>(Settings.MaxHWCounter);
  uint64_t refusals = 0;
  ChosenHomeworld.fill(0);
  PassOutcome outcome = PassOutcome::Restart;
  while (outcome == PassOutcome::Restart) outcome = DrawForEveryRace(radiusSquared, limit, refusals);
  return outcome == PassOutcome::Found;
}
