/*
 * Checks that UseProvidedHomeworlds copies the configured ids of the playing races into
 * ChosenHomeworld, refuses bad ids without touching that array, and takes nothing from the random
 * sequence. The tests share a fixture that places a small map and analyses it before they change
 * any settings.
 */
#include <functional>

#include "random/ranmar.h"
#include "search_fixture.h"
#include "universe/provided_homeworlds.h"

namespace zenomap {

namespace {

// Planets 1..20 present; the default Homeworlds ids are 1..11.
class Provided : public HandUniverse {
 protected:
  void SetUp() override {
    HandUniverse::SetUp();
    settings.ProvideHomeworlds = true;
    for (int p = 1; p <= 20; ++p) Place(p, 1000 + 50 * p, 2000);
    Analyse();
  }
};

TEST_F(Provided, CopiesTheIdsOfThePlayingRaces) {
  settings.RaceIsPlaying[4] = false;
  settings.Homeworlds[2] = 17;
  settings.OwnedPlanets[6] = 0;
  settings.Homeworlds[6] = 0;
  const Status used = UseProvidedHomeworlds(universe, *data, settings);
  ASSERT_TRUE(used.Ok()) << PrintedText(used);
  EXPECT_EQ(PrintedText(used), "");
  // Race 4 does not play, so its configured id is not copied. Race 6 plays but owns no planets, so
  // its id 0 is accepted and stays 0.
  const uint16_t expected[12] = {0, 1, 17, 3, 0, 5, 0, 7, 8, 9, 10, 11};
  for (int r = 1; r <= 11; ++r) EXPECT_EQ(universe.ChosenHomeworld[r], expected[r]) << r;
}

TEST_F(Provided, BadIdsFailAndLeaveTheChosenHomeworldsAlone) {
  struct Case {
    const char* what;
    std::function<void(GeneratorSettings&)> change;
    const char* message;  // nullptr: accepted
  };
  // Equal ids are refused even if both races own no planets; only a race that does not play is
  // left out of the comparison. Id 0 is accepted just for a race without planets. Id 21 is the
  // first beyond the placed planets.
  const Case cases[] = {
      {"two equal ids", [](GeneratorSettings& s) { s.Homeworlds[9] = 3; },
       "Error: Check provided homeworlds. Two IDs are equal.\n"},
      {"equal ids of races without planets",
       [](GeneratorSettings& s) {
         s.Homeworlds[9] = 3;
         s.OwnedPlanets[9] = s.OwnedPlanets[3] = 0;
       },
       "Error: Check provided homeworlds. Two IDs are equal.\n"},
      {"equal id of a race that does not play",
       [](GeneratorSettings& s) {
         s.Homeworlds[9] = 3;
         s.RaceIsPlaying[9] = false;
       },
       nullptr},
      {"id 0 of a race with planets", [](GeneratorSettings& s) { s.Homeworlds[4] = 0; },
       "Error: Check provided homeworlds. Race 4 has 0 as homeworld ID.\n"},
      {"id 0 of a race without planets",
       [](GeneratorSettings& s) {
         s.Homeworlds[4] = 0;
         s.OwnedPlanets[4] = 0;
       },
       nullptr},
      {"id of a planet off the map", [](GeneratorSettings& s) { s.Homeworlds[5] = 21; },
       "Error: Check provided homeworlds. Race 5 has homeworld ID 21, which is not a planet of the map.\n"},
  };
  const GeneratorSettings start = settings;
  for (const Case& c : cases) {
    // Undoes the change of the case before, so each case differs from the defaults in one respect.
    settings = start;
    c.change(settings);
    // 499 is no id in use here, so it shows whether an entry was written.
    universe.ChosenHomeworld.fill(499);
    const Status used = UseProvidedHomeworlds(universe, *data, settings);
    EXPECT_EQ(used.Failed(), c.message != nullptr) << c.what;
    EXPECT_EQ(PrintedText(used), c.message ? c.message : "") << c.what;
    // Race 1 has a good id in every case, so copying while still checking would already have
    // replaced its 499 before a later race failed.
    EXPECT_EQ(universe.ChosenHomeworld[1], used.Failed() ? 499 : 1) << c.what;
  }
}

TEST_F(Provided, DrawsNothing) {
  random.Seed(5);
  int32_t expected = random.Below(1000);
  random.Seed(5);
  ASSERT_TRUE(UseProvidedHomeworlds(universe, *data, settings).Ok());
  // The same value as straight after seeding means that the call took no draw.
  EXPECT_EQ(random.Below(1000), expected);
}

}  // namespace

}  // namespace zenomap
