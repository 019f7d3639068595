// The construction as the test mode runs it, beside a normal construction:
// no progress lines (not even "Please wait..." once the universe's counters
// pass 1), no homeworld set-up after a search and no homeworld lines (-i),
// the set-up on the provided-homeworlds path, and no error when every
// attempt fails. Works over a temporary game directory with stand-in global
// data files (the load checks only their sizes).
#include <gtest/gtest.h>

#include <utility>

#include "random/ranmar.h"
#include "universe/construction.h"
#include "universe/stand_in_game.h"

namespace zenomap {

namespace {

class TestConstruction : public StandInGame {
 protected:
  void SetUp() override {
    StandInGame::SetUp();
    // Three races; the checks are on, so a normal run would print -i lines.
    for (int race = 4; race <= kPlayerCount; ++race) settings.RaceIsPlaying[race] = false;
    settings.NearPlanetsNo = {0, 500};
    settings.FarPlanetsNo = {0, 500};
    settings.NativeCash = {0, 1000000};
    settings.MineTritanium = settings.MineDuranium = settings.MineMolybdenium = {0, 1000000};
    options.ShowHomeworldInfo = true;
  }
  // One test's construction, with the options as the test sets them: what
  // it said, then what it returned; found tells whether it built a universe.
  Printed Try(bool& found) {
    return RunStage([&](MessageSink& out) {
      ConstructionAttempt attempt = TryConstruction(universe, *data, random, settings, options, nullptr, {}, out);
      found = attempt.Built;
      return std::move(attempt.Status);
    });
  }
};

TEST_F(TestConstruction, SearchedHomeworldsAreNeitherSetUpNorShown) {
  options.TestMode = true;
  for (int test = 1; test <= 3; ++test) {
    bool found = false;
    const Printed printed = Try(found);
    ASSERT_FALSE(printed.Stopped) << printed.Text;
    ASSERT_TRUE(found) << test;
    EXPECT_EQ(printed.Text, "") << "test " << test;
    for (int race = 1; race <= 3; ++race) {
      ASSERT_NE(universe.ChosenHomeworld[race], 0) << race;
      EXPECT_EQ(data->Planets.At(universe.ChosenHomeworld[race]).Owner, 0u) << "race " << race;
    }
  }
  EXPECT_EQ(universe.Counters.MapCreations, 3u);
  EXPECT_EQ(universe.Counters.HomeworldSearches, 3u);
}

TEST_F(TestConstruction, ProvidedHomeworldsAreSetUpWithoutProgressLines) {
  options.TestMode = true;
  settings.ProvideHomeworlds = true;
  settings.Homeworlds = {0, 5, 50, 150, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int test = 1; test <= 2; ++test) {
    bool found = false;
    const Printed printed = Try(found);
    ASSERT_FALSE(printed.Stopped) << printed.Text;
    ASSERT_TRUE(found);
    EXPECT_EQ(printed.Text, "") << "test " << test;
    for (int race = 1; race <= 3; ++race)
      EXPECT_EQ(data->Planets.At(universe.ChosenHomeworld[race]).Owner, static_cast<uint32_t>(race)) << race;
  }
}

TEST_F(TestConstruction, FailedAttemptsEndWithoutError) {
  options.TestMode = true;
  settings.MineTritanium = {999999, 1000000};  // no planet passes
  settings.MaxMapCounter = 2;
  settings.MaxPlanetCounter = 2;
  bool found = true;
  const Printed printed = Try(found);
  EXPECT_FALSE(printed.Stopped);
  EXPECT_FALSE(found);
  EXPECT_EQ(printed.Text, "");
  EXPECT_EQ(universe.Counters.PlanetGenerations, 4u);
}

}  // namespace

}  // namespace zenomap
