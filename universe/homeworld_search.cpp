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

// The planets a draw may still take in this pass: the candidates that are
// at least HomeworldsRadius from every homeworld chosen so far (and, with
// radius 0, not one of them). A draw then costs one look-up; the list holds
// the same planets, so that a new homeworld only visits the planets still
// allowed.
struct AllowedPlanets {
  std::array<bool, 501> Flags{};
  std::array<uint16_t, 500> List{};
  int32_t Count = 0;
};

void AllowCandidates(AllowedPlanets& allowed) {
  allowed.Flags = HomeworldCandidate;
  allowed.Count = 0;
  for (int planet = 1; planet <= 500; ++planet)
    if (allowed.Flags[planet]) allowed.List[allowed.Count++] = static_cast<uint16_t>(planet);
}

// Takes the planet and every planet too near it out of the allowed ones,
// measured as a draw would be measured from them: DistanceTable[planet][home].
void TakeHomeworld(AllowedPlanets& allowed, uint16_t home, uint32_t radiusSquared) {
  int32_t kept = 0;
  for (int32_t k = 0; k < allowed.Count; ++k) {
    const uint16_t planet = allowed.List[k];
    if (planet == home || DistanceTable[planet][home] < radiusSquared) allowed.Flags[planet] = false;
    else allowed.List[kept++] = planet;
  }
  allowed.Count = kept;
}

// Draws for one race; adds every refused draw to the counter.
bool DrawHomeworld(int race, AllowedPlanets& allowed, uint32_t radiusSquared, uint64_t& refusals) {
  for (int draw = 0; draw < kDrawsPerRace; ++draw) {
    const int planet = RandomBelow(500) + 1;
    if (allowed.Flags[planet]) {
      refusals += static_cast<uint64_t>(draw);  // the draws before this one
      ChosenHomeworld[race] = static_cast<uint16_t>(planet);
      TakeHomeworld(allowed, static_cast<uint16_t>(planet), radiusSquared);
      return true;
    }
  }
  refusals += kDrawsPerRace;
  return false;
}

enum class PassOutcome { Found, Restart, Failed };

// One pass over races 1..11. A race whose 5000 draws are all refused clears
// every homeworld; the search then starts again unless the refusals already
// exceed the limit.
PassOutcome DrawForEveryRace(uint32_t radiusSquared, uint64_t limit, uint64_t& refusals) {
  AllowedPlanets allowed;
  AllowCandidates(allowed);
  for (int race = 1; race <= kLastRace; ++race) {
    if (RaceNeedsHomeworld(race) && !DrawHomeworld(race, allowed, radiusSquared, refusals)) {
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
