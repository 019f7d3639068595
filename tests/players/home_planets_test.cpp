/*
 * Tests how home planets are handed out and how they are then filled. AssignHomes writes planet
 * ids into players.Home by race and place, and SetUpHomes works through those lists, so a test
 * needs its lists ready before it sets homes up. Templates, natives and most settings are changed
 * between the two steps because they act on the second. Two fixtures share a seven-planet map, one
 * of them adding lists and natives. A third builds a large map with lists written by hand, where a
 * run without copies supplies the expected values for the copy rules.
 */
#include "players/home_planets.h"

#include <map>
#include <string>
#include <vector>

#include "setup_fixture.h"
#include "universe/planet_generation.h"

namespace zenomap {

namespace {

// AssignHomes is left to the tests, since OwnedPlanets has to be set before it runs. That count
// includes the homeworld, so a value of 3 gives two home planets. Places in a list are numbered
// from 1, and a 0 in the list is a place without a planet.
class HomePlanetsTest : public SetupFixture {
 protected:
  // Race 1 at planet 1 (x 1100), race 2 at planet 2 (x 1500); planets 3..7
  // on the same line. Planet 3 is as near to race 1 as planet 4 and as near
  // to race 2 as to race 1.
  void SetUp() override {
    SetupFixture::SetUp();
    // Clears the playing races first, so that only those given a homeworld below take part in the
    // hand-out.
    SetOnlyPlaying({});
    BuildMap({{1, 1100, 2000},
              {2, 1500, 2000},
              {3, 1300, 2000},
              {4, 1100, 2200},
              {5, 1700, 2000},
              {6, 1100, 2500},
              {7, 2500, 2000}});
    GiveHomeworld(1, 1);
    GiveHomeworld(2, 2);
  }
};

TEST_F(HomePlanetsTest, RacesTakeTurnsNearestFirstAndTiesGoToTheLowerRaceAndId) {
  settings.OwnedPlanets[1] = 3;
  settings.OwnedPlanets[2] = 3;
  AssignHomes();
  // Pass 1: race 1 has 3 and 4 at 200 and takes the lower id; race 2 then
  // finds 3 taken and has 5 at 200. Pass 2: race 1 takes 4, race 2 takes 6
  // (dx 400, dy 500) before 7 (1000).
  EXPECT_EQ(HomeList(1, 3), (std::vector<uint16_t>{3, 4, 0}));
  EXPECT_EQ(HomeList(2, 3), (std::vector<uint16_t>{5, 6, 0}));
  EXPECT_EQ(PrintedText(said), "");
}

// A count of 1 is used up by the homeworld, 0 gives nothing, and a race that does not play gets
// nothing even with a count of 5. Race 2 shows the effect: planets 3 and 5 are both 200 away from
// it, and it gets 3 because race 1 has not taken it.
TEST_F(HomePlanetsTest, OwnedPlanetsOneOrZeroOrNotPlayingGiveNoHomePlanets) {
  struct Case {
    int owned;
    bool playing;
  };
  for (Case c : {Case{1, true}, Case{0, true}, Case{5, false}}) {
    // The lists outlive one round of the loop, so they are emptied to keep planets from the case
    // before out of this one.
    players.Home = HomePlanetLists{};
    settings.OwnedPlanets[1] = c.owned;
    settings.RaceIsPlaying[1] = c.playing;
    settings.OwnedPlanets[2] = 2;
    AssignHomes();
    EXPECT_EQ(HomeList(1, 3), (std::vector<uint16_t>{0, 0, 0})) << c.owned << c.playing;
    EXPECT_EQ(players.Home[2][1], 3) << "race 2 then takes the shared nearest planet";
  }
}

// Seven planets less two homeworlds leave five, but the races ask for 4 + 3 = 7. Passes 1 and 2
// use up 3, 5, 4 and 6, and race 1 takes 7 in pass 3. Race 2 then misses its place 3, and race 1
// its place 4 in the next pass, which fixes the order of the warnings. Each missed place gives two
// lines.
TEST_F(HomePlanetsTest, RunningOutWarnsTwiceForEveryPlaceLeftEmpty) {
  settings.OwnedPlanets[1] = 5;
  settings.OwnedPlanets[2] = 4;
  AssignHomes();
  EXPECT_EQ(HomeList(1, 4), (std::vector<uint16_t>{3, 4, 7, 0}));
  EXPECT_EQ(HomeList(2, 3), (std::vector<uint16_t>{5, 6, 0}));
  EXPECT_EQ(PrintedText(said),
            "Warning: HomePlanet #3 for race 2 will be not assigned.\n"
            "Warning: All 7 planets already assigned.\n"
            "Warning: HomePlanet #4 for race 1 will be not assigned.\n"
            "Warning: All 7 planets already assigned.\n");
  EXPECT_EQ(Console(), "") << "the warnings are said, not printed";
}

// Checks the distance limit from both sides: 10000000 is refused and 9999999 is still accepted. Of
// the planets left, 2 is 400 away and comes before 7.
TEST_F(HomePlanetsTest, AbsentAndTooDistantPlanetsAreNeverTaken) {
  settings.OwnedPlanets[1] = 3;
  settings.RaceIsPlaying[2] = false;
  universe.Present[3] = false;
  // The distance table holds each pair twice, so both entries are changed and the result does not
  // depend on which way round it is read.
  for (uint16_t id : {4, 5, 6}) universe.Distances[id][1] = universe.Distances[1][id] = 10000000;
  universe.Distances[7][1] = universe.Distances[1][7] = 9999999;
  AssignHomes();
  EXPECT_EQ(HomeList(1, 2), (std::vector<uint16_t>{2, 7})) << "race 2 does not play, so its homeworld is free";
}

// Adds lists and natives but stops before SetUpHomes, so that each test can still choose its
// templates and settings. The natives get values that differ from both the defaults and an empty
// planet, which makes it visible whether set-up kept, replaced or removed them.
class HomePlanetSetUpTest : public HomePlanetsTest {
 protected:
  void SetUp() override {
    HomePlanetsTest::SetUp();
    settings.OwnedPlanets[1] = 3;
    settings.OwnedPlanets[2] = 3;
    AssignHomes();  // race 1: 3, 4; race 2: 5, 6
    for (uint16_t id = 3; id <= 7; ++id) {
      data->Planets.At(id).NativeRace = 2;
      data->Planets.At(id).NativeGovernment = 4;
      SetNatives(data->Planets.At(id), 12300);
      SetNativeTax(data->Planets.At(id), 7);
    }
  }
  // Removing natives clears the race, government and tax along with the people, but happiness goes
  // back to its configured default and not to 0.
  void ExpectNoNatives(uint16_t id) const {
    EXPECT_EQ(NativesOf(data->Planets.At(id)), 0u) << id;
    EXPECT_EQ(data->Planets.At(id).NativeRace, 0u) << id;
    EXPECT_EQ(data->Planets.At(id).NativeGovernment, 0u) << id;
    EXPECT_EQ(data->Planets.At(id).NativeTax, 0u) << id;
    EXPECT_EQ(data->Planets.At(id).NativeHappy, settings.DefaultNativesHappy) << id;
  }
};

// With no template in use, colonists and buildings come from built-in defaults while natives,
// temperature and friendly code stay as they were. Planet 7 is in no list and so must come through
// untouched.
TEST_F(HomePlanetSetUpTest, PlacesWithoutTemplateGetDefaultHomePlanetAndKeepTheirNatives) {
  SetUpHomes();
  for (uint16_t id : {3, 4, 5, 6}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(data->Planets.At(id).Owner, id <= 4 ? 1u : 2u);
    EXPECT_EQ(CargoOf(data->Planets.At(id), CargoColonists), 100000u);
    EXPECT_EQ(data->Planets.At(id).Mines, 10);
    EXPECT_EQ(data->Planets.At(id).Factories, 100);
    EXPECT_EQ(data->Planets.At(id).Defence, 5);
    EXPECT_EQ(CargoOf(data->Planets.At(id), CargoMegacredits), 0u);
    EXPECT_EQ(CargoOf(data->Planets.At(id), CargoSupplies), 0u);
    EXPECT_EQ(data->Planets.At(id).ColonistHappy, 80);
    EXPECT_EQ(data->Planets.At(id).ColonistTax, 6);
    EXPECT_EQ(TemperatureOf(data->Planets.At(id)), id % 100) << "BioSupport off keeps the temperature";
    EXPECT_EQ(data->Planets.At(id).NativeRace, 2u);
    EXPECT_EQ(NativesOf(data->Planets.At(id)), 12300u);
    EXPECT_EQ(FriendlyCodeText(data->Planets.At(id)), std::string("abc"));
  }
  EXPECT_EQ(data->Planets.At(7).Owner, 0u) << "a planet nobody was given stays unowned";
  EXPECT_EQ(data->Planets.At(7).Mines, 0);
}

// A template is chosen by place and not by race: index 2 reaches planet 4, the second place of
// race 1, and planet 6, the second place of race 2. The first value counts colonists in hundreds,
// so 7 becomes 700. Planet 3 is in place 1 and keeps the default 10 mines.
TEST_F(HomePlanetSetUpTest, TheTemplateOfThePlaceInTheListIsUsed) {
  templates.HomePlanets[2] = {7, 1, 2, 3, 4, 5, 6, 100};
  SetUpHomes();
  for (uint16_t id : {4, 6}) {
    EXPECT_EQ(CargoOf(data->Planets.At(id), CargoColonists), 700u);
    EXPECT_EQ(data->Planets.At(id).Mines, 1);
    EXPECT_EQ(data->Planets.At(id).Factories, 2);
    EXPECT_EQ(data->Planets.At(id).Defence, 3);
    EXPECT_EQ(CargoOf(data->Planets.At(id), CargoMegacredits), 4u);
    EXPECT_EQ(CargoOf(data->Planets.At(id), CargoSupplies), 5u);
    EXPECT_EQ(data->Planets.At(id).ColonistHappy, 6);
    EXPECT_EQ(data->Planets.At(id).ColonistTax, 100);
  }
  EXPECT_EQ(data->Planets.At(3).Mines, 10);
}

// The template values are race, government, people in hundreds, happiness and tax, so 40 means
// 4000 people. A -1 for happiness or tax falls back to the default, while -2 throughout means
// there is no template. Population adjustment is off so that the climate cannot change the
// expected numbers.
TEST_F(HomePlanetSetUpTest, PlanetTemplatesSetOrRemoveNatives) {
  settings.AdjustPopulations = false;
  struct Case {
    PlanetTemplate natives;
    uint32_t race, government, people;
    int16_t happy;
    uint16_t tax;
  };
  const Case cases[] = {
      {{3, 2, 40, 50, 10}, 3, 2, 4000, 50, 10},
      {{3, 2, 40, -1, -1}, 3, 2, 4000, 80, 0},  // DefaultNativesHappy, tax 0
      {{3, 2, 0, 50, 10}, 0, 0, 0, 80, 0},      // a race without clans: no natives
      {{0, 0, 0, 0, 0}, 0, 0, 0, 80, 0},
      {{-2, -2, -2, -2, -2}, 2, 4, 12300, 0, 7},  // no template: generated natives stay
  };
  for (const Case& c : cases) {
    // SetUpHomes writes over the planet, so its natives are restored for each case. Happiness
    // starts at 0, not at the default of 80, so the last case can tell a kept value from a default
    // one.
    SetNativeHappy(data->Planets.At(3), 0);
    data->Planets.At(3).NativeRace = 2;
    data->Planets.At(3).NativeGovernment = 4;
    SetNatives(data->Planets.At(3), 12300);
    SetNativeTax(data->Planets.At(3), 7);
    templates.Planets[1] = c.natives;
    SetUpHomes();
    SCOPED_TRACE(testing::Message() << c.natives[0] << "," << c.natives[2]);
    EXPECT_EQ(data->Planets.At(3).NativeRace, c.race);
    EXPECT_EQ(data->Planets.At(3).NativeGovernment, c.government);
    EXPECT_EQ(NativesOf(data->Planets.At(3)), c.people);
    EXPECT_EQ(data->Planets.At(3).NativeHappy, c.happy);
    EXPECT_EQ(data->Planets.At(3).NativeTax, c.tax);
  }
}

// A -1 for race, government and people makes set-up draw them. The test replays the same seed by
// hand, so a draw added, dropped or moved in set-up shows up as different natives or a different
// next number.
TEST_F(HomePlanetSetUpTest, DrawnNativesComeInTheirOrderAfterTheTemperature) {
  settings.BioSupport = true;
  settings.OwnedPlanetsTempRange = {50, 50};
  settings.AdjustPopulations = false;
  templates.Planets[1] = {-1, -1, -1, -1, -1};
  random.Seed(99);
  SetUpHomes();
  const int32_t after = NextDraw();

  // The model: two temperature draws, race, population, government, for
  // planet 3 and then planet 5 (the first places of races 1 and 2); the
  // other places draw their temperatures.
  random.Seed(99);
  struct Drawn {
    uint32_t race, people, government;
  } drawn[2];
  // Each round covers one race: its first place with temperature and natives, then its second
  // place with temperature only. Set-up therefore has to finish race 1 (planets 3, 4) before it
  // starts race 2 (5, 6).
  for (Drawn& d : drawn) {
    // A range of 50 to 50 has one possible value, yet the draw still uses up a number. The results
    // of the temperature draws are dropped here because only their place in the sequence matters.
    random.Below(1);
    random.Below(101);
    d.race = PickWeighted(random, settings.NativeTypeFrequencies);
    // Both ends of the range can occur: Below(9751) gives 0 to 9750, so the people number from
    // 250000 to 10000000 in steps of 1000.
    d.people = static_cast<uint32_t>(250 + random.Below(10000 - 250 + 1)) * 1000;
    d.government = PickWeighted(random, settings.NativeGovFrequencies);
    random.Below(1);
    random.Below(101);
  }
  // Equal next numbers show that set-up used exactly as many draws as the model, including those
  // after the last natives.
  EXPECT_EQ(NextDraw(), after);
  for (int i = 0; i < 2; ++i) {
    const uint16_t id = i == 0 ? 3 : 5;
    EXPECT_EQ(TemperatureOf(data->Planets.At(id)), 50);
    EXPECT_EQ(data->Planets.At(id).NativeRace, drawn[i].race);
    EXPECT_EQ(NativesOf(data->Planets.At(id)), drawn[i].people);
    EXPECT_EQ(data->Planets.At(id).NativeGovernment, drawn[i].government);
    EXPECT_EQ(data->Planets.At(id).NativeHappy, 80);
    EXPECT_EQ(data->Planets.At(id).NativeTax, 0);
  }
}

TEST_F(HomePlanetSetUpTest, BioSupportWithOneTemperatureDrawsTwiceForEachPlanet) {
  settings.BioSupport = true;
  settings.OwnedPlanetsTempRange = {50, 50};
  random.Seed(5);
  SetUpHomes();
  const int32_t after = NextDraw();
  // Four planets with two draws each make 8, even though the range leaves nothing to choose.
  EXPECT_EQ(after, DrawAfter(5, 8));
  for (uint16_t id : {3, 4, 5, 6}) EXPECT_EQ(TemperatureOf(data->Planets.At(id)), 50);
}

// Both ends of the range are allowed results. The 50 seeds with 20 draws each give 1000 samples,
// and the first one outside the range ends the test.
TEST_F(HomePlanetSetUpTest, BioSupportTemperaturesStayInTheRange) {
  settings.BioSupport = true;
  settings.OwnedPlanetsTempRange = {15, 84};
  settings.BioSupportLevel = 100;
  for (int32_t seed = 1; seed <= 50; ++seed) {
    random.Seed(seed);
    for (int i = 0; i < 20; ++i) {
      const uint16_t t = DrawHomePlanetTemperature(random, settings);
      ASSERT_GE(t, 15);
      ASSERT_LE(t, 84);
    }
  }
}

// Planets 3 and 5 are both in place 1 and share a template for 4000 people, so only their
// temperature separates them. At 0 degrees the cap takes the people to 0, and the race and
// government then go too.
TEST_F(HomePlanetSetUpTest, PopulationIsCappedByTheClimateAndAmorphousCanBeBarred) {
  settings.AdjustPopulations = true;
  SetTemperature(data->Planets.At(3), 0);  // the cap at 0 degrees is 0 for every race but 9
  templates.Planets[1] = {3, 2, 40, -1, -1};
  SetTemperature(data->Planets.At(5), 50);
  SetUpHomes();
  ExpectNoNatives(3);
  EXPECT_EQ(data->Planets.At(5).NativeRace, 3u);
  EXPECT_EQ(NativesOf(data->Planets.At(5)), 4000u);

  // Race 5 is the one this setting bars. Planet 4 is in place 2, which has no native template, so
  // its natives stay.
  settings.NoAmorphousOnHomePlanets = true;
  templates.Planets[1] = {5, 2, 40, -1, -1};
  SetUpHomes();
  ExpectNoNatives(5);
  EXPECT_EQ(data->Planets.At(4).NativeRace, 2u) << "other natives are kept";
}

// Which planet each home planet of races 1 and 2 ends up a copy of.
TEST_F(HomePlanetSetUpTest, CopyRulesCopyEveryFieldButOwnerAndFriendlyCode) {
  struct Case {
    bool allOwned, allPlayer;
    std::array<uint16_t, 4> sources;  // for planets 3, 4, 5, 6
  };
  const Case cases[] = {
      {false, false, {3, 4, 5, 6}},
      {true, false, {3, 4, 3, 4}},
      {false, true, {3, 3, 5, 5}},
      {true, true, {3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.allOwned << c.allPlayer);
    // The previous case has overwritten planets with copies, so each gets its own values back
    // before the next set-up.
    for (uint16_t id = 3; id <= 6; ++id) GiveOwnValues(id);
    // Only place 1 has a template, with 11 mines against the default 10. The mines expected below
    // therefore tell whether the source was a first place (3 or 5) or a second one.
    templates.HomePlanets[1] = {10, 11, 12, 13, 14, 15, 16, 17};
    settings.AllOwnedPlanetsTheSame = c.allOwned;
    settings.AllPlayerPlanetsTheSame = c.allPlayer;
    SetUpHomes();
    const uint16_t planets[4] = {3, 4, 5, 6};
    for (int i = 0; i < 4; ++i) {
      const uint16_t id = planets[i], from = c.sources[i];
      EXPECT_EQ(TemperatureOf(data->Planets.At(id)), from % 100) << id;
      EXPECT_EQ(data->Planets.At(id).*kPlanetCoreFields[2], from * 100u + 2) << id;
      EXPECT_EQ(CargoOf(data->Planets.At(id), CargoTritanium), from * 10u + 1) << id;
      EXPECT_EQ(data->Planets.At(id).*kPlanetDensityFields[3], 1 + (from + 3) % 100) << id;
      EXPECT_EQ(data->Planets.At(id).Mines, from == 3 || from == 5 ? 11 : 10) << id;
      EXPECT_EQ(data->Planets.At(id).Owner, id <= 4 ? 1u : 2u) << id;
      EXPECT_EQ(FriendlyCodeText(data->Planets.At(id)), std::string("abc"));
    }
  }
}

// Races 1, 2 and 11 play, their homeworlds at planets 1, 2 and 3. Race 1
// has all 99 places (planets 10..108), race 2 two (300, 301), race 11 all 99
// (200..298). Every planet starts with values of its own in every field the
// copy rules copy, and every place has its own HOMEPLANET template, so a
// field that is not copied, or copied from the wrong planet, shows. Race 2's
// planets come last, so that copies of them could not pass on race 1's
// values by chance.
class CopyRulesTest : public SetupFixture {
 protected:
  // The lists are written directly and AssignHomes is not run, so distances play no part and the
  // planets simply sit on a grid 25 wide with steps of 60.
  void SetUp() override {
    SetupFixture::SetUp();
    SetOnlyPlaying({});
    std::vector<PlacedPlanet> planets;
    for (uint16_t id : Planets())
      planets.push_back(
          {id, static_cast<uint16_t>(1000 + 60 * (id % 25)), static_cast<uint16_t>(1000 + 60 * (id / 25))});
    BuildMap(planets);
    GiveHomeworld(1, 1);
    GiveHomeworld(2, 2);
    GiveHomeworld(11, 3);
    for (int k = 1; k <= kMaxHomePlanets; ++k) {
      players.Home[1][k] = static_cast<uint16_t>(9 + k);
      players.Home[11][k] = static_cast<uint16_t>(199 + k);
      // Every value depends on the place: place 1 has happiness 99 and tax 1, place 99 has
      // happiness 1 and tax 99.
      templates.HomePlanets[k] = {100 + k, 200 + k, 300 + k, 400 + k, 500 + k, 600 + k, 100 - k, k};
    }
    players.Home[2][1] = 300;
    players.Home[2][2] = 301;
  }

  std::vector<uint16_t> Planets() {
    std::vector<uint16_t> ids = {1, 2, 3, 300, 301};
    for (uint16_t k = 1; k <= kMaxHomePlanets; ++k) {
      ids.push_back(static_cast<uint16_t>(9 + k));
      ids.push_back(static_cast<uint16_t>(199 + k));
    }
    return ids;
  }

  void GiveDistinctValues(uint16_t id) {
    // Ids less than 101 apart get different temperatures. Equal places of races 1 and 11 are 190
    // ids apart, which is no multiple of 101, so they differ as well.
    SetTemperature(data->Planets.At(id), static_cast<uint16_t>(id * 37 % 101));
    for (uint32_t m = 0; m < 4; ++m) {
      SetCargo(data->Planets.At(id), m, id * 10u + m);
      data->Planets.At(id).*kPlanetCoreFields[m] = id * 100u + m;
      SetDensity(data->Planets.At(id), m, static_cast<uint16_t>(1 + (id * 7 + m) % 100));
    }
    SetNatives(data->Planets.At(id), ((id + 1) * 100u));
    data->Planets.At(id).NativeGovernment = 1 + id % 9;
    data->Planets.At(id).NativeRace = 1 + id * 5 % 9;
    SetNativeTax(data->Planets.At(id), id % 97);
    SetNativeHappy(data->Planets.At(id), id % 89 - 40);
    // The first two letters count in base 26, which keeps the codes distinct for these ids: planet
    // 10 gets "kax" and planet 301 "plx".
    const std::string code = {static_cast<char>('a' + id % 26), static_cast<char>('a' + id / 26 % 26), 'x'};
    SetFriendlyCode(data->Planets.At(id), code.c_str());
  }

  // Every field the copy rules copy, in their order.
  std::vector<int64_t> CopiedFields(uint16_t id) {
    std::vector<int64_t> fields = {TemperatureOf(data->Planets.At(id))};
    for (uint32_t m = 0; m < 4; ++m) fields.push_back(CargoOf(data->Planets.At(id), m));
    for (uint32_t m = 0; m < 4; ++m) fields.push_back(data->Planets.At(id).*kPlanetCoreFields[m]);
    for (uint32_t m = 0; m < 4; ++m) fields.push_back(data->Planets.At(id).*kPlanetDensityFields[m]);
    // The fields have different types and happiness can be negative, so all are widened to one
    // signed type that holds them unchanged and allows whole planets to be compared at once.
    for (int64_t value : std::initializer_list<int64_t>{
             NativesOf(data->Planets.At(id)), data->Planets.At(id).NativeGovernment, data->Planets.At(id).NativeRace,
             data->Planets.At(id).NativeTax, data->Planets.At(id).NativeHappy, data->Planets.At(id).Mines,
             data->Planets.At(id).Factories, data->Planets.At(id).Defence, data->Planets.At(id).ColonistHappy,
             data->Planets.At(id).ColonistTax, CargoOf(data->Planets.At(id), CargoColonists),
             CargoOf(data->Planets.At(id), CargoSupplies), CargoOf(data->Planets.At(id), CargoMegacredits)})
      fields.push_back(value);
    return fields;
  }
};

TEST_F(CopyRulesTest, EveryCopiedFieldEqualsItsSource) {
  // Each planet as the set-up leaves it without copies.
  for (uint16_t id : Planets()) GiveDistinctValues(id);
  SetUpHomes();
  // Expected values are recorded from a run without copies and not calculated, so whatever set-up
  // itself changes is already in them.
  std::map<uint16_t, std::vector<int64_t>> own;
  std::map<uint16_t, std::string> codes;
  for (uint16_t id : Planets()) {
    own[id] = CopiedFields(id);
    codes[id] = FriendlyCodeText(data->Planets.At(id));
  }
  // If two possible sources looked alike, a copy taken from the wrong one would pass unnoticed.
  ASSERT_NE(own[10], own[11]);
  ASSERT_NE(own[108][0], own[208][0]) << "the 99th places differ in temperature";

  const int races[] = {1, 2, 11};
  // The source of race p's place k: the planet itself; place k of race 1,
  // the lowest race that has it; the race's own first place; the first place
  // of race 1.
  struct Case {
    bool allOwned, allPlayer;
    uint16_t (*source)(const HomePlanetLists& home, int p, int k);
  };
  const Case cases[] = {
      {false, false, [](const HomePlanetLists& home, int p, int k) { return home[p][k]; }},
      {true, false, [](const HomePlanetLists& home, int, int k) { return home[1][k]; }},
      {false, true, [](const HomePlanetLists& home, int p, int) { return home[p][1]; }},
      {true, true, [](const HomePlanetLists& home, int, int) { return home[1][1]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "AllOwnedPlanetsTheSame " << c.allOwned << ", AllPlayerPlanetsTheSame "
                                    << c.allPlayer);
    for (uint16_t id : Planets()) GiveDistinctValues(id);
    settings.AllOwnedPlanetsTheSame = c.allOwned;
    settings.AllPlayerPlanetsTheSame = c.allPlayer;
    SetUpHomes();
    for (int p : races) {
      for (int k = 1; k <= kMaxHomePlanets; ++k) {
        const uint16_t id = players.Home[p][k];
        // Race 2 has only two places; the rest of its list is 0.
        if (id == 0) continue;
        const uint16_t from = c.source(players.Home, p, k);
        EXPECT_EQ(CopiedFields(id), own[from])
            << "race " << p << " place " << k << " (planet " << id << ") is a copy of planet " << from;
        EXPECT_EQ(data->Planets.At(id).Owner, static_cast<uint32_t>(p)) << id;
        EXPECT_EQ(FriendlyCodeText(data->Planets.At(id)), codes[id]) << id;
      }
    }
    // Homeworlds are in no list, so no rule may change them.
    for (uint16_t homeworld : {1, 2, 3}) EXPECT_EQ(CopiedFields(homeworld), own[homeworld]) << homeworld;
  }
}

// With a count of 1, race 1 has no places and cannot be the source. Race 2 takes planets 3 and 5,
// so planet 3 becomes the source for both, and planet 5 ends up with its 300.
TEST_F(HomePlanetSetUpTest, CopyReferenceIsTheLowestRaceThatHasAPlace) {
  players.Home = HomePlanetLists{};
  settings.OwnedPlanets[1] = 1;
  AssignHomes();  // race 2 now takes 3 and 5
  ASSERT_EQ(HomeList(2, 2), (std::vector<uint16_t>{3, 5}));
  settings.AllOwnedPlanetsTheSame = true;
  settings.AllPlayerPlanetsTheSame = true;
  SetUpHomes();
  EXPECT_EQ(data->Planets.At(5).*kPlanetCoreFields[0], 300u);
  EXPECT_EQ(data->Planets.At(3).*kPlanetCoreFields[0], 300u);
  EXPECT_EQ(data->Planets.At(1).Owner, 1u) << "the homeworld takes no part";
  EXPECT_EQ(data->Planets.At(1).*kPlanetCoreFields[0], 100u);
}

}  // namespace

}  // namespace zenomap
