#include <string>
#include <vector>

#include "random/ranmar.h"
#include "search_fixture.h"
#include "universe/map_manipulative.h"

namespace zenomap {

namespace {

class MapManipulative : public HandUniverse {
 protected:
  // Each path on a universe started from the settings as they are now:
  // what it said, then what it returned.
  Printed Choose() {
    universe = UniverseUnderConstruction(settings);
    return RunStage([this](MessageSink& out) { return ChooseManipulativeHomeworlds(universe, random, settings, out); });
  }
  Printed Run() {
    universe = UniverseUnderConstruction(settings);
    return RunStage([this](MessageSink& out) { return RunMapManipulativeAlgorithm(universe, random, settings, out); });
  }
};

TEST_F(MapManipulative, DrawsAFreePresentPlanetForRacesWithoutAnId) {
  settings.PlanetsNumber = 500;  // every planet present, no draw
  settings.Homeworlds[3] = 0;
  settings.RaceIsPlaying[5] = false;
  random.Seed(8);
  int expected = 0;
  while (expected == 0) {
    int p = random.Below(500) + 1;
    bool provided = false;
    for (int r = 1; r <= 11; ++r) provided |= r != 5 && settings.Homeworlds[r] == p;
    if (!provided) expected = p;
  }
  random.Seed(8);
  Printed printed = Choose();
  EXPECT_FALSE(printed.Stopped);
  EXPECT_EQ(printed.Text, "MapManipulativeAlgorithm\n");
  const std::vector<int> ids = {0, 1, 2, expected, 4, 0, 6, 7, 8, 9, 10, 11};
  for (int r = 1; r <= 11; ++r) EXPECT_EQ(universe.ChosenHomeworld[r], ids[r]) << r;
}

TEST_F(MapManipulative, EndsTheRunWithoutWritingAGame) {
  Printed printed = Run();
  EXPECT_TRUE(printed.Stopped);
  EXPECT_EQ(printed.Text,
            "MapManipulativeAlgorithm\n"
            "Error: MapManipulativeAlgorithm = Yes creates no map and no planets, so no game can be written. "
            "Set MapManipulativeAlgorithm = No in the config file.\n");
}

TEST_F(MapManipulative, StopsWhenNoPresentPlanetIsFree) {
  // One present planet, and it is race 2's provided homeworld.
  for (int r = 3; r <= 11; ++r) settings.RaceIsPlaying[r] = false;
  settings.ProvideHomeworlds = true;
  settings.PlanetsNumber = 1;
  settings.Homeworlds[1] = 0;
  settings.Homeworlds[2] = 250;
  const std::string stop =
      "MapManipulativeAlgorithm\n"
      "Error: No homeworld found for race 1: no present planet is free of the Homeworlds ids. "
      "Raise PlanetsNumber or give race 1 a Homeworlds id.\n";
  Printed printed = Choose();
  EXPECT_TRUE(printed.Stopped);
  EXPECT_EQ(printed.Text, stop);
  // The whole path ends on that stop, without its own message after it.
  printed = Run();
  EXPECT_TRUE(printed.Stopped);
  EXPECT_EQ(printed.Text, stop);
}

}  // namespace

}  // namespace zenomap
