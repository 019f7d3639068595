/*
 * Tests the checks that decide whether a planet may become a homeworld: neighbour counts, native
 * cash and minerals within reach, and the allowed map range. Four planets are placed by hand
 * around planet 1, the map analysis derives counts and neighbours from their positions, and the
 * check values are then written directly into the universe. The tests narrow one setting at a time
 * and read the candidate flags, the returned counts or the printed summary. A change of position
 * or rectangle needs a new Analyse before the checks see it; a change of a bound does not.
 */
#include <functional>

#include "search_fixture.h"
#include "universe/homeworld_info.h"

namespace zenomap {

namespace {

// Planet 1 in the middle; planet 2 exactly NearSearchRadius (84) away,
// planet 3 exactly FarSearchRadius (165) away, planet 4 one unit beyond
// every radius (165 for cash and mines as well). Check values are chosen so
// that every sum around planet 1 is distinct: cash 150, T 15, D 20, M 3.
class BoundsUniverse : public HandUniverse {
 protected:
  // The values are written after Analyse, so nothing it computes can replace them. Planets 2, 3
  // and 4 are more than 165 from one another (2 and 3 about 185), so their only possible neighbour
  // within reach is planet 1.
  void SetUp() override {
    HandUniverse::SetUp();
    Place(1, 2000, 2000);
    Place(2, 2084, 2000);
    Place(3, 2000, 2165);
    // 2000 - 1834 = 166, one more than the far radius.
    Place(4, 1834, 2000);
    Analyse();
    SetValues(1, 7777, 999, 999, 999);  // its own values never count
    SetValues(2, 100, 10, 20, 1);
    SetValues(3, 50, 5, 0, 2);
    // Large enough to show at once if planet 4 slipped into a sum: cash would be 1150 instead of
    // 150.
    SetValues(4, 1000, 1000, 1000, 1000);
    // Every range wide open; each case narrows one.
    settings.NearPlanetsNo = {0, 100};
    // The far count includes the near planets: planet 1 has one near neighbour, planet 2, and two
    // far ones, planets 2 and 3.
    settings.FarPlanetsNo = {0, 100};
    settings.NativeCash = {0, 32767};
    settings.MineTritanium = {0, 32767};
    settings.MineDuranium = {0, 32767};
    settings.MineMolybdenium = {0, 32767};
  }
  void SetValues(int planet, uint16_t cash, uint16_t t, uint16_t d, uint16_t m) {
    universe.NativeCashValue[planet] = cash;
    universe.MinableT[planet] = t;
    universe.MinableD[planet] = d;
    universe.MinableM[planet] = m;
  }
};

TEST_F(BoundsUniverse, CountsAndSumsIncludeNeighboursExactlyAtTheRadius) {
  EXPECT_EQ(universe.NearCount[1], 1);
  EXPECT_EQ(universe.FarCount[1], 2);
  EXPECT_EQ(NativeCashSum(universe, settings, 1), 150u);
  MineralSums sums = MineSums(universe, settings, 1);
  EXPECT_EQ(sums.T, 15u);
  EXPECT_EQ(sums.D, 20u);
  EXPECT_EQ(sums.M, 3u);
}

// Each case is judged by planet 1 alone, whose counts and sums are fixed by the fixture. A range
// such as {150, 150} passes only if both of its ends are inclusive, while {151, 7000} and {0, 149}
// miss the sum of 150 by one on either side.
TEST_F(BoundsUniverse, EveryBoundIsInclusive) {
  struct Case {
    const char* what;
    std::function<void(GeneratorSettings&)> narrow;
    bool passes;
  };
  // clang-format off
  const Case cases[] = {
      {"near at min", [](GeneratorSettings& s) { s.NearPlanetsNo = {1, 5}; }, true},
      {"near at max", [](GeneratorSettings& s) { s.NearPlanetsNo = {0, 1}; }, true},
      {"near below min", [](GeneratorSettings& s) { s.NearPlanetsNo = {2, 5}; }, false},
      {"near above max", [](GeneratorSettings& s) { s.NearPlanetsNo = {0, 0}; }, false},
      {"far counts the near one", [](GeneratorSettings& s) { s.FarPlanetsNo = {2, 2}; }, true},
      {"far below min", [](GeneratorSettings& s) { s.FarPlanetsNo = {3, 15}; }, false},
      {"far above max", [](GeneratorSettings& s) { s.FarPlanetsNo = {0, 1}; }, false},
      {"cash at both bounds", [](GeneratorSettings& s) { s.NativeCash = {150, 150}; }, true},
      {"cash below min", [](GeneratorSettings& s) { s.NativeCash = {151, 7000}; }, false},
      {"cash above max", [](GeneratorSettings& s) { s.NativeCash = {0, 149}; }, false},
      {"T at both bounds", [](GeneratorSettings& s) { s.MineTritanium = {15, 15}; }, true},
      {"T below min", [](GeneratorSettings& s) { s.MineTritanium = {16, 2000}; }, false},
      {"D above max", [](GeneratorSettings& s) { s.MineDuranium = {0, 19}; }, false},
      {"D at both bounds", [](GeneratorSettings& s) { s.MineDuranium = {20, 20}; }, true},
      {"M at both bounds", [](GeneratorSettings& s) { s.MineMolybdenium = {3, 3}; }, true},
      {"M below min", [](GeneratorSettings& s) { s.MineMolybdenium = {4, 1000}; }, false},
      {"range edge without wrap",
       [](GeneratorSettings& s) {
         s.AllowWraparoundMap = false;
         // A range shrunk to the single point of planet 1, so all four edges must be inclusive.
         s.HomeworldsRange = {2000, 2000, 2000, 2000};
       },
       true},
      {"outside range without wrap",
       [](GeneratorSettings& s) {
         s.AllowWraparoundMap = false;
         // Only the left edge excludes planet 1, by one unit: its x is 2000, and its y of 2000
         // lies well within 1200..2800.
         s.HomeworldsRange = {2001, 1200, 2800, 2800};
       },
       false},
      {"range ignored with wrap", [](GeneratorSettings& s) { s.HomeworldsRange = {2001, 2001, 2002, 2002}; },
       true},
      {"near check off", [](GeneratorSettings& s) {
         s.NearFarPlanetCheck = false;
         // Planet 1 has one near neighbour, so this range would reject it if the check still ran.
         // The two cases below work the same way, with a cash sum of 150 and an M sum of 3 against
         // {0, 0}.
         s.NearPlanetsNo = {5, 5};
       },
       true},
      {"cash check off", [](GeneratorSettings& s) {
         s.NativeCashCheck = false;
         s.NativeCash = {0, 0};
       },
       true},
      {"mine check off", [](GeneratorSettings& s) {
         s.MineCheck = false;
         s.MineMolybdenium = {0, 0};
       },
       true},
  };
  // clang-format on
  const GeneratorSettings wide = settings;
  for (const Case& c : cases) {
    // Starting again from the wide settings keeps one case's narrowing or switched-off check from
    // leaking into the next.
    settings = wide;
    c.narrow(settings);
    RunChecks(0);
    EXPECT_EQ(universe.HomeworldCandidate[1], c.passes) << c.what;
  }
}

TEST_F(BoundsUniverse, ChecksCountPresentCandidatesOnly) {
  // Planets 3 and 4 have no near neighbour and fall below the minimum of 1, which leaves a count
  // of 2.
  settings.NearPlanetsNo = {1, 1};  // planets 1 and 2 see each other only
  SetAllMapCandidates(universe);
  EXPECT_EQ(CheckMapCandidates(universe, *data, settings), 2);
  EXPECT_TRUE(universe.MapCandidate[100]);  // not present: flag left, but never counted
  EXPECT_EQ(CheckPlanetCandidates(universe, settings, 0), 2);
}

TEST_F(BoundsUniverse, PlanetOffTheCurrentMapIsNeverACandidate) {
  // Flags left by an earlier map for planets that are no longer present.
  universe.HomeworldCandidate.fill(true);
  RunChecks(0);
  EXPECT_TRUE(universe.HomeworldCandidate[1]);
  EXPECT_FALSE(universe.HomeworldCandidate[5]);
  EXPECT_FALSE(universe.HomeworldCandidate[0]);
  EXPECT_FALSE(universe.HomeworldCandidate[500]);
}

TEST_F(BoundsUniverse, PlanetTheTableDoesNotHoldIsNoCandidate) {
  // With the rectangle reaching 0, 0 every planet left there counts as
  // present, but its slot is empty: a homeworld there could not be set up.
  settings.WraparoundRectangle = {0, 0, 3000, 3000};
  // The 496 planets left at 0, 0 are all near each other, 495 neighbours apiece against a maximum
  // of 100. With this check on they would be refused for crowding, and the test would say nothing
  // about empty slots.
  settings.NearFarPlanetCheck = false;
  Analyse();
  // Confirms the premise: all 500 planets count as present, yet only the four placed ones may pass
  // below.
  ASSERT_EQ(universe.PlanetsNumber, 500);
  SetAllMapCandidates(universe);
  EXPECT_EQ(CheckMapCandidates(universe, *data, settings), 4);
  EXPECT_FALSE(universe.MapCandidate[5]);
}

TEST_F(BoundsUniverse, ZeroCashRangeRejectsEveryPayingNeighbour) {
  settings.NativeCash = {0, 0};
  RunChecks(0);
  EXPECT_FALSE(universe.HomeworldCandidate[1]);  // planets 2 and 3 pay
  // Planet 1 is 166 away and planet 4's own cash of 1000 does not count, so its sum is 0 and lies
  // within {0, 0}.
  EXPECT_TRUE(universe.HomeworldCandidate[4]);   // nobody within reach
}

TEST_F(BoundsUniverse, HomeworldInfoShowsTheSumsOfTheChecksSwitchedOn) {
  // Leaves race 1 with a homeworld and race 2 playing but owning no planets. The expected text
  // thus has one line of sums and one line for the race without a homeworld; races that do not
  // play print nothing.
  for (int r = 3; r <= 11; ++r) settings.RaceIsPlaying[r] = false;
  settings.OwnedPlanets[2] = 0;
  universe.ChosenHomeworld[1] = 1;
  // The lambda reads the settings when it is called, so the second use below sees the checks
  // switched off in between.
  const auto info = [this](MessageSink& out) { PrintHomeworldInfo(universe, *data, settings, out); };
  // Race names were never read: the adjective is empty.
  EXPECT_EQ(SaidBy(info),
            "              Planets near  1, far  2 Cash :    150 Mine T:  15 D:  20 M:   3\n"
            "              No Homeword\n");
  settings.NearFarPlanetCheck = false;
  settings.MineCheck = false;
  EXPECT_EQ(SaidBy(info), "              Cash :    150 \n              No Homeword\n");
}

TEST(HomeworldsNeeded, CountsPlayingRacesThatOwnPlanets) {
  GeneratorSettings settings;
  EXPECT_EQ(CountHomeworldsNeeded(settings), 11);
  settings.RaceIsPlaying[3] = false;
  settings.OwnedPlanets[5] = 0;
  // Owned planets do not bring back a race that is not playing: 11 less race 3 and race 5 gives 9.
  settings.OwnedPlanets[3] = 4;
  EXPECT_EQ(CountHomeworldsNeeded(settings), 9);
  EXPECT_FALSE(RaceNeedsHomeworld(settings, 3));
  EXPECT_FALSE(RaceNeedsHomeworld(settings, 5));
  EXPECT_TRUE(RaceNeedsHomeworld(settings, 11));
}

}  // namespace

}  // namespace zenomap
