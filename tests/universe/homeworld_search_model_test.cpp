// The homeworld search against a plain model of its rules, on small sets of
// candidates where restarts and failures are common: the same seed must give
// the same homeworlds, the same result and the same number of draws.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "support/fixture_numbers.h"
#include "universe/homeworld_checks.h"
#include "universe/homeworld_search.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

namespace {

using Homeworlds = std::array<uint16_t, 12>;

// Races 1..11 in order; up to 5000 draws of Below(500) + 1 per race
// that needs one; accepted when a candidate at least R from every earlier
// homeworld and (R 0) not one of them; every refused draw counts; 5000
// refusals clear all and restart unless the count exceeds MaxHWCounter; the
// count is tested after every race.
bool ModelSearch(Random& random, const UniverseUnderConstruction& universe, const GeneratorSettings& settings,
                 Homeworlds& chosen) {
  const int64_t limit = settings.MaxHWCounter;
  const uint32_t r2 = static_cast<uint32_t>(settings.HomeworldsRadius) * settings.HomeworldsRadius;
  int64_t refused = 0;
  for (;;) {
    chosen.fill(0);
    bool restart = false;
    for (int race = 1; race <= 11 && !restart; ++race) {
      if (settings.RaceIsPlaying[race] && settings.OwnedPlanets[race] != 0) {
        bool accepted = false;
        for (int draw = 0; draw < 5000 && !accepted; ++draw) {
          const int p = random.Below(500) + 1;
          bool ok = universe.HomeworldCandidate[p];
          for (int e = 1; e < race && ok; ++e) {
            if (chosen[e] == 0) continue;
            if (chosen[e] == p || universe.Distances[p][chosen[e]] < r2) ok = false;
          }
          if (ok) {
            chosen[race] = static_cast<uint16_t>(p);
            accepted = true;
          } else {
            ++refused;
          }
        }
        if (!accepted) {
          chosen.fill(0);
          if (refused > limit) return false;
          restart = true;
          continue;
        }
      }
      if (refused > limit) return false;
    }
    if (!restart) return true;
  }
}

TEST(HomeworldSearchModel, SameDrawsHomeworldsAndResultAsThePlainRules) {
  FixtureNumbers numbers{0x9E3779B97F4A7C15ull};
  const int32_t radii[] = {0, 30, 60, 90, 150};
  const int32_t limits[] = {0, 30, 4999, 5000, 12000};
  const int candidateCounts[] = {1, 2, 4, 9, 25};
  int found = 0, failed = 0;
  GeneratorSettings settings;
  UniverseUnderConstruction universe;
  for (int round = 0; round < 160; ++round) {
    settings = GeneratorSettings{};
    settings.HomeworldsRadius = radii[numbers.Below(5)];
    settings.MaxHWCounter = limits[numbers.Below(5)];
    for (int race = 1; race <= 11; ++race) {
      settings.RaceIsPlaying[race] = numbers.Below(4) != 0;
      settings.OwnedPlanets[race] = numbers.Below(5) == 0 ? 0 : 1;
    }
    // Candidates on a grid of 30 light years inside a 300 x 300 square, so
    // that the radius often blocks and often falls exactly on a distance.
    universe.HomeworldCandidate.fill(false);
    std::array<uint16_t, 25> ids{};
    std::array<int32_t, 25> xs{}, ys{};
    const int count = candidateCounts[numbers.Below(5)];
    for (int k = 0; k < count; ++k) {
      ids[k] = static_cast<uint16_t>(1 + numbers.Below(500));
      xs[k] = static_cast<int32_t>(30 * numbers.Below(10));
      ys[k] = static_cast<int32_t>(30 * numbers.Below(10));
      universe.HomeworldCandidate[ids[k]] = true;
    }
    for (int a = 0; a < count; ++a) {
      for (int b = 0; b < count; ++b) {
        const int32_t dx = xs[a] - xs[b], dy = ys[a] - ys[b];
        universe.Distances[ids[a]][ids[b]] = static_cast<uint32_t>(dx * dx + dy * dy);
      }
      universe.Distances[ids[a]][ids[a]] = 0;
    }
    const int32_t seed = static_cast<int32_t>(1 + numbers.Below(30000));
    SCOPED_TRACE(testing::Message() << "round " << round << ", seed " << seed << ", radius "
                                    << settings.HomeworldsRadius << ", MaxHWCounter " << settings.MaxHWCounter
                                    << ", candidates " << count);

    Random model, search;
    model.Seed(seed);
    Homeworlds expected{};
    const bool expectedResult = ModelSearch(model, universe, settings, expected);
    search.Seed(seed);
    universe.ChosenHomeworld.fill(7);
    const bool result = SearchHomeworlds(universe, search, settings);
    ASSERT_EQ(result, expectedResult);
    EXPECT_EQ(search.Below(1000000), model.Below(1000000)) << "number of draws";
    for (int race = 1; race <= 11; ++race) EXPECT_EQ(universe.ChosenHomeworld[race], expected[race]) << "race " << race;
    ++(result ? found : failed);
  }
  // The rounds must cover both outcomes, or the comparison proves little.
  EXPECT_GT(found, 10);
  EXPECT_GT(failed, 10);
}

}  // namespace

}  // namespace zenomap
