/*
 * Tests the random search that gives each race needing one a homeworld among the candidate
 * planets. The tests write candidates and pairwise squared distances by hand, so no map or game
 * data is involved. Since the search draws planet ids from a seeded generator, a test can repeat
 * the same draws and predict which planet is taken, or how many draws were used before giving up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "random/ranmar.h"
#include "settings/generator_settings.h"
#include "universe/homeworld_checks.h"
#include "universe/homeworld_search.h"
#include "universe/universe_under_construction.h"

namespace zenomap {

namespace {

// The first eleven draws from this seed have to be eleven different planets. A repeated one would
// be refused for the later race, and the case with MaxHWCounter 0 that expects success would fail.
constexpr int32_t kSeed = 4711;

// Repeats the search's own way of drawing, Below(500) + 1, which gives ids 1..500.
std::vector<int> DrawsOf(int32_t seed, int count) {
  Random random;
  random.Seed(seed);
  std::vector<int> draws;
  for (int k = 0; k < count; ++k) draws.push_back(random.Below(500) + 1);
  return draws;
}

class Search : public testing::Test {
 protected:
  void SetUp() override { random.Seed(kSeed); }
  // Only races 1..count play.
  void PlayRaces(int count) {
    for (int r = 1; r <= 11; ++r) settings.RaceIsPlaying[r] = r <= count;
  }
  // Stored both ways round, so the result does not depend on which planet of a pair is looked up
  // first.
  void SetDistance(int a, int b, uint32_t squared) {
    universe.Distances[a][b] = squared;
    universe.Distances[b][a] = squared;
  }
  bool RunSearch() { return SearchHomeworlds(universe, random, settings); }

  GeneratorSettings settings;
  UniverseUnderConstruction universe;
  Random random;
};

TEST_F(Search, MaxHWCounterZeroNeedsEveryFirstDrawAccepted) {
  const std::vector<int> first = DrawsOf(kSeed, 11);
  struct Case {
    const char* what;
    int refusedDraw;  // index into first, -1 for none
    bool found;
  };
  for (Case c : {Case{"all first draws accepted", -1, true}, Case{"third race refused once", 2, false},
                 Case{"last race refused once", 10, false}}) {
    settings.MaxHWCounter = 0;
    settings.HomeworldsRadius = 0;
    universe.HomeworldCandidate.fill(true);
    universe.HomeworldCandidate[0] = false;
    // The race at this index then meets one refusal, and 1 exceeds the limit of 0.
    if (c.refusedDraw >= 0) universe.HomeworldCandidate[first[c.refusedDraw]] = false;
    random.Seed(kSeed);
    ASSERT_EQ(RunSearch(), c.found) << c.what;
    if (c.found) {
      for (int r = 1; r <= 11; ++r) EXPECT_EQ(universe.ChosenHomeworld[r], first[r - 1]) << r;
    }
  }
}

TEST_F(Search, HomeworldsExactlyTheRadiusApartAreAllowed) {
  PlayRaces(2);
  settings.HomeworldsRadius = 400;
  universe.HomeworldCandidate[10] = universe.HomeworldCandidate[20] = true;
  SetDistance(10, 10, 0);
  SetDistance(20, 20, 0);
  SetDistance(10, 20, 400 * 400);
  ASSERT_TRUE(RunSearch());
  // Either race may get either planet, so only the sum 10 + 20 is certain.
  EXPECT_EQ(universe.ChosenHomeworld[1] + universe.ChosenHomeworld[2], 30);

  // One less than 160000 is already too close, so the second race can never be placed and the
  // refusals run past MaxHWCounter.
  SetDistance(10, 20, 400 * 400 - 1);
  EXPECT_FALSE(RunSearch());
}

TEST_F(Search, RadiusZeroNeverGivesOnePlanetToTwoRaces) {
  PlayRaces(2);
  settings.HomeworldsRadius = 0;
  universe.HomeworldCandidate[33] = true;
  SetDistance(33, 33, 0);
  EXPECT_FALSE(RunSearch());

  universe.HomeworldCandidate[44] = true;
  SetDistance(44, 44, 0);
  // With radius 0 the distance rule refuses nothing, not even distance 0 to the planet itself; a
  // separate comparison of ids has to keep the races apart.
  SetDistance(33, 44, 1);
  ASSERT_TRUE(RunSearch());
  EXPECT_NE(universe.ChosenHomeworld[1], universe.ChosenHomeworld[2]);
}

TEST_F(Search, RaceWithoutOwnedPlanetsGetsNoneAndConstrainsNobody) {
  PlayRaces(3);
  settings.OwnedPlanets[1] = 0;
  settings.RaceIsPlaying[2] = false;
  // With a single candidate, race 3 can succeed only if neither race before it took the planet.
  universe.HomeworldCandidate[7] = true;
  SetDistance(7, 7, 0);
  ASSERT_TRUE(RunSearch());
  EXPECT_EQ(universe.ChosenHomeworld[1], 0);
  EXPECT_EQ(universe.ChosenHomeworld[2], 0);
  EXPECT_EQ(universe.ChosenHomeworld[3], 7);
}

TEST_F(Search, FailsOnceTheRefusalsExceedMaxHWCounter) {
  // No candidate at all: every draw is refused, in rounds of 5000.
  struct Case {
    int32_t limit;
    int draws;
  };
  const std::vector<int> sequence = DrawsOf(kSeed, 15001);
  // The count is compared with the limit after each round of 5000 refusals. With limit 4999 the
  // first round ends it, as 5000 > 4999; with limit 5000 it does not, so a second round brings the
  // count to 10000.
  for (Case c : {Case{0, 5000}, Case{4999, 5000}, Case{5000, 10000}, Case{9999, 10000}, Case{10000, 15000}}) {
    settings.MaxHWCounter = c.limit;
    random.Seed(kSeed);
    EXPECT_FALSE(RunSearch()) << c.limit;
    // Index draws is the first value not yet used after that many draws, so a match proves the
    // exact number; the largest index, 15000, is why the sequence holds 15001.
    EXPECT_EQ(random.Below(500) + 1, sequence[c.draws]) << c.limit;
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(universe.ChosenHomeworld[r], 0);
  }
}

}  // namespace

}  // namespace zenomap
