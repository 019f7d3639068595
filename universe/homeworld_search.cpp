#include "universe/homeworld_search.h"

#include "random/ranmar.h"
#include "universe/homeworld_checks.h"

namespace zenomap {

namespace {

constexpr int kDrawsPerRace = 5000;

// The planets a draw may still take in this pass: the candidates that are
// at least HomeworldsRadius from every homeworld chosen so far (and, with
// radius 0, not one of them). A draw then costs one look-up; the list holds
// the same planets, so that a new homeworld only visits the planets still
// allowed.
struct AllowedPlanets {
  PlanetFlags Flags{};
  std::array<uint16_t, kPlanetCount> List{};
  int32_t Count = 0;
};

void AllowCandidates(const PlanetFlags& candidates, AllowedPlanets& allowed) {
  allowed.Flags = candidates;
  allowed.Count = 0;
  for (int planet = 1; planet <= kPlanetCount; ++planet)
    if (allowed.Flags[planet]) allowed.List[allowed.Count++] = static_cast<uint16_t>(planet);
}

// Takes the planet and every planet too near it out of the allowed ones.
// The table is symmetric for present pairs, so the homeworld's row holds
// what a draw would measure from each of them.
void TakeHomeworld(const DistanceTable& distances, AllowedPlanets& allowed, uint16_t home, uint32_t radiusSquared) {
  const DistanceTable::Row& fromHome = distances[home];
  int32_t kept = 0;
  for (int32_t k = 0; k < allowed.Count; ++k) {
    const uint16_t planet = allowed.List[k];
    if (planet == home || fromHome[planet] < radiusSquared)
      allowed.Flags[planet] = false;
    else
      allowed.List[kept++] = planet;
  }
  allowed.Count = kept;
}

// One search: the universe's distances and homeworlds, the settings' radius
// and limit, and the refused draws so far.
struct Search {
  UniverseUnderConstruction& universe;
  Random& random;
  const GeneratorSettings& settings;
  uint32_t radiusSquared;
  uint64_t limit;
  uint64_t refusals = 0;
};

// Draws for one race; adds every refused draw to the counter.
bool DrawHomeworld(Search& search, int race, AllowedPlanets& allowed) {
  // Draw d stands for planet d + 1.
  const bool* const allowedFromZero = allowed.Flags.data() + 1;
  int32_t drawn = 0;
  const int32_t refused = search.random.DrawUntilAccepted(
      kPlanetCount, kDrawsPerRace, [allowedFromZero](int32_t value) { return allowedFromZero[value]; }, drawn);
  search.refusals += static_cast<uint64_t>(refused);
  if (refused == kDrawsPerRace) return false;
  const auto planet = static_cast<uint16_t>(drawn + 1);
  search.universe.ChosenHomeworld[race] = planet;
  TakeHomeworld(search.universe.Distances, allowed, planet, search.radiusSquared);
  return true;
}

enum class PassOutcome { Found, Restart, Failed };

// One pass over races 1..11. A race whose 5000 draws are all refused clears
// every homeworld; the search then starts again unless the refusals already
// exceed the limit.
PassOutcome DrawForEveryRace(Search& search) {
  AllowedPlanets allowed;
  AllowCandidates(search.universe.HomeworldCandidate, allowed);
  for (int race = 1; race <= kPlayerCount; ++race) {
    if (RaceNeedsHomeworld(search.settings, race) && !DrawHomeworld(search, race, allowed)) {
      search.universe.ChosenHomeworld.fill(0);
      return search.refusals > search.limit ? PassOutcome::Failed : PassOutcome::Restart;
    }
    if (search.refusals > search.limit) return PassOutcome::Failed;
  }
  return PassOutcome::Found;
}

}  // namespace

bool SearchHomeworlds(UniverseUnderConstruction& universe, Random& random, const GeneratorSettings& settings) {
  Search search{universe, random, settings, SquaredRadius(settings.HomeworldsRadius),
                static_cast<uint64_t>(settings.MaxHWCounter)};
  universe.ChosenHomeworld.fill(0);
  PassOutcome outcome = PassOutcome::Restart;
  while (outcome == PassOutcome::Restart) outcome = DrawForEveryRace(search);
  return outcome == PassOutcome::Found;
}

}  // namespace zenomap
