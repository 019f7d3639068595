/*
 * Runs the player set-up steps on small hand-placed maps and checks where starbases end up, what
 * they are given and how hops move them. Tests of the finished bases go through all four steps
 * with RunSetUp; tests of the hops stop after ChooseBases and look at the home and base lists, or
 * at the generator's next draw to see how many draws were made. The settings have to be in place
 * before the steps run. Loops over cases or seeds empty the lists first, because the steps work on
 * what the fixture holds.
 */
#include "players/starbases_setup.h"

#include <algorithm>
#include <cmath>

#include "gamedata/starbases.h"
#include "setup_fixture.h"

namespace zenomap {

namespace {

// Race 1 alone, its homeworld at planet 1; planets 2..7 lie 20, 40, ... 120
// light years east of it.
class StarbasesTest : public SetupFixture {
 protected:
  // The ids rise with the distance from the homeworld, so a home list in order of nearness reads
  // 2, 3, 4 and so on. Planet id lies 20 x (id - 1) light years away, planet 7 at 120.
  void SetUp() override {
    SetupFixture::SetUp();
    SetOnlyPlaying({});
    std::vector<PlacedPlanet> planets = {{1, 1500, 2000}};
    for (uint16_t id = 2; id <= 7; ++id) planets.push_back({id, static_cast<uint16_t>(1500 + 20 * (id - 1)), 2000});
    BuildMap(planets);
    GiveHomeworld(1, 1);
  }
  // Both counts include the homeworld: Own(5, 3) means four places in the home list and two in the
  // base list.
  void Own(int planets, int bases) {
    settings.OwnedPlanets[1] = planets;
    settings.OwnedBases[1] = bases;
  }
  // The order matters: the bases are chosen from the assigned home planets, and binding may
  // reorder the home list, which decides the template each planet gets in SetUpHomes.
  void RunSetUp() {
    AssignHomes();
    ChooseBases();
    SetUpHomes();
    CreateBases();
  }
  // Lists the starbases that exist, the homeworld's included, by rising planet id; BaseList
  // instead gives the chosen places in their own order, without the homeworld.
  std::vector<uint16_t> Bases() {
    std::vector<uint16_t> bases;
    for (uint16_t id = 1; id <= kPlanetCount; ++id)
      if (data->Starbases.Has(id)) bases.push_back(id);
    return bases;
  }
  void ExpectTechs(uint16_t base, std::array<uint16_t, 4> levels) {
    EXPECT_EQ(TechOf(data->Starbases.At(base), TechEngine), levels[0]) << base;
    EXPECT_EQ(TechOf(data->Starbases.At(base), TechHull), levels[1]) << base;
    EXPECT_EQ(TechOf(data->Starbases.At(base), TechBeam), levels[2]) << base;
    EXPECT_EQ(TechOf(data->Starbases.At(base), TechTorpedo), levels[3]) << base;
  }
  // The slots expected to be 0 lie beside filled ones, so parts stored one slot off are noticed.
  // Without free parts every slot checked here must be 0.
  void ExpectFreeParts(uint16_t base, bool given) {
    const uint16_t one = given ? 1 : 0;
    EXPECT_EQ(StorageSlot(data->Starbases.At(base).HullStorage, 1), one);
    EXPECT_EQ(StorageSlot(data->Starbases.At(base).HullStorage, 2), one);
    EXPECT_EQ(StorageSlot(data->Starbases.At(base).HullStorage, 3), 0);
    EXPECT_EQ(StorageSlot(data->Starbases.At(base).EngineStorage, 1), 4 * one);
    EXPECT_EQ(StorageSlot(data->Starbases.At(base).EngineStorage, 3), 2 * one);
    EXPECT_EQ(StorageSlot(data->Starbases.At(base).EngineStorage, 2), 0);
    EXPECT_EQ(StorageSlot(data->Starbases.At(base).BeamStorage, 2), 8 * one);
    EXPECT_EQ(StorageSlot(data->Starbases.At(base).LauncherStorage, 2), 3 * one);
    EXPECT_EQ(StorageSlot(data->Starbases.At(base).TorpStorage, 2), 20 * one);
  }
};

TEST_F(StarbasesTest, OwnedBasesDecidesWhereBasesStand) {
  struct Case {
    int planets, bases;
    std::vector<uint16_t> expected;
  };
  const Case cases[] = {
      {5, 0, {}},        {5, 1, {1}}, {5, 3, {1, 2, 3}}, {5, 5, {1, 2, 3, 4, 5}},
      {3, 7, {1, 2, 3}},  // no more bases than planets
      {1, 1, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.planets << " planets, " << c.bases << " bases");
    players = PlayerPlanets{};
    data->Starbases.Clear();
    // Takes the planets back from race 1, so that a case does not start with owners left by the
    // one before.
    for (uint16_t id = 2; id <= 7; ++id) (data->Planets.At(id).Owner = 0);
    Own(c.planets, c.bases);
    RunSetUp();
    EXPECT_EQ(Bases(), c.expected);
    for (uint16_t base : Bases()) EXPECT_EQ(data->Starbases.At(base).Owner, 1u);
    EXPECT_EQ(Bases().size(), static_cast<std::size_t>(std::min(c.planets, c.bases)));
  }
}

TEST_F(StarbasesTest, EveryHomePlanetWithABaseMeansNoHopsAndNoDraws) {
  Own(5, 5);
  settings.BaseHopsNumber = 50;
  AssignHomes();
  random.Seed(3);
  ChooseBases();
  const int32_t after = NextDraw();
  // No draws after the seed means ChooseBases left the generator untouched, although 50 hops were
  // asked for: all four home planets already carry a base.
  EXPECT_EQ(after, DrawAfter(3, 0));
  EXPECT_EQ(BaseList(1, 4), (std::vector<uint16_t>{2, 3, 4, 5}));
  EXPECT_EQ(HomeList(1, 4), (std::vector<uint16_t>{2, 3, 4, 5}));
}

TEST_F(StarbasesTest, HomeworldBaseWithTheDefaultSettings) {
  Own(1, 1);
  RunSetUp();
  EXPECT_EQ(data->Starbases.At(1).Defence, 10);
  EXPECT_EQ(data->Starbases.At(1).Fighters, 20);
  EXPECT_EQ(data->Starbases.At(1).Mission, 0u);
  ExpectTechs(1, {7, 1, 1, 1});
  ExpectFreeParts(1, true);
}

TEST_F(StarbasesTest, FreePartsFollowTheirSwitches) {
  Own(1, 1);
  settings.BaseFreeHulls[1] = false;
  // This one switch covers the launchers as well as the torpedoes, while engines and beams stay.
  settings.BaseFreeTorps[1] = false;
  settings.StartingHullTech[1] = 3;
  settings.BaseFreeDefence[1] = 200;
  RunSetUp();
  EXPECT_EQ(StorageSlot(data->Starbases.At(1).HullStorage, 1), 0);
  EXPECT_EQ(StorageSlot(data->Starbases.At(1).EngineStorage, 1), 4);
  EXPECT_EQ(StorageSlot(data->Starbases.At(1).BeamStorage, 2), 8);
  EXPECT_EQ(StorageSlot(data->Starbases.At(1).LauncherStorage, 2), 0);
  EXPECT_EQ(StorageSlot(data->Starbases.At(1).TorpStorage, 2), 0);
  EXPECT_EQ(data->Starbases.At(1).Defence, 200);
  ExpectTechs(1, {7, 3, 1, 1});
}

TEST_F(StarbasesTest, FurtherBasesTakeTechsFromTheirNativesOrTheHomeworld) {
  struct Case {
    uint32_t natives;
    bool adjust, allSame;
    std::array<uint16_t, 4> techs;  // engine, hull, beam, torpedo
  };
  // With adjustment on, natives 9, 8, 1 and 7 each raise one tech to 10 and natives 2 raise none.
  // In the last case AllBasesTheSame wins over the natives: the base gets the homeworld's 7, 1, 1,
  // 1.
  const Case cases[] = {
      {9, true, false, {1, 1, 1, 10}}, {8, true, false, {10, 1, 1, 1}}, {1, true, false, {1, 10, 1, 1}},
      {7, true, false, {1, 1, 10, 1}}, {2, true, false, {1, 1, 1, 1}},  {9, false, false, {1, 1, 1, 1}},
      {9, true, true, {7, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "natives " << c.natives << " adjust " << c.adjust << " same " << c.allSame);
    players = PlayerPlanets{};
    data->Starbases.Clear();
    Own(2, 2);
    settings.AdjustBasesTechs = c.adjust;
    settings.AllBasesTheSame = c.allSame;
    data->Planets.At(2).NativeRace = c.natives;
    SetNatives(data->Planets.At(2), 1000);
    RunSetUp();
    ASSERT_EQ(Bases(), (std::vector<uint16_t>{1, 2}));
    ExpectTechs(2, c.techs);
    EXPECT_EQ(data->Starbases.At(2).Defence, c.allSame ? 10 : 0);
    EXPECT_EQ(data->Starbases.At(2).Fighters, c.allSame ? 20 : 0);
    EXPECT_EQ(data->Starbases.At(2).Mission, 0u);
    ExpectFreeParts(2, c.allSame);
  }
}

TEST_F(StarbasesTest, HopsNumberOneMakesNoHopAndFactorZeroNeverMoves) {
  // One hop fewer than the number is made, so 1 and 0 both give none. The third case does try its
  // hops, but factor 0 lets none succeed.
  for (auto [hops, factor] : {std::pair{1, 100}, std::pair{0, 100}, std::pair{60, 0}}) {
    SCOPED_TRACE(testing::Message() << hops << " hops, factor " << factor);
    players = PlayerPlanets{};
    Own(6, 3);
    settings.BaseHopsNumber = hops;
    settings.BaseHopsFactor = factor;
    AssignHomes();
    ChooseBases();
    // Three bases fill two places beside the homeworld's; the third place read here must still be
    // 0.
    EXPECT_EQ(BaseList(1, 3), (std::vector<uint16_t>{2, 3, 0}));
    EXPECT_EQ(HomeList(1, 5), (std::vector<uint16_t>{2, 3, 4, 5, 6}));
  }
}

TEST_F(StarbasesTest, HopsNumberTwoMakesExactlyOneHop) {
  Own(4, 2);
  settings.BaseHopsNumber = 2;
  AssignHomes();  // 2, 3, 4; the base stands on 2
  for (int32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    players.Bases = HomePlanetLists{};
    // Restores the order 2, 3, 4, since binding may have moved another planet to the front for the
    // seed before.
    for (int k = 1; k <= 3; ++k) players.Home[1][k] = static_cast<uint16_t>(k + 1);
    random.Seed(seed);
    ChooseBases();
    const int32_t after = NextDraw();
    // The model of one hop: the base place, candidates until one without a
    // base, the move draw.
    random.Seed(seed);
    // There is just one base place to pick, but picking it still uses up a draw.
    random.Below(1);
    int c = 1;
    while (c == 1) c = 1 + random.Below(3);
    const uint16_t candidate = static_cast<uint16_t>(c + 1);
    // Neighbouring ids lie 20 light years apart. Planet 3 gives about 8187.3, so draws 0..8187
    // move the base; planet 4 gives about 6703.2.
    const double chance = std::exp(-20.0 * (candidate - 2) / 100) * 10000;
    const bool moves = chance > random.Below(10000);
    EXPECT_EQ(NextDraw(), after);
    const uint16_t base = moves ? candidate : 2;
    EXPECT_EQ(players.Bases[1][1], base);
    EXPECT_EQ(players.Home[1][1], base) << "bound to the front of the list";
  }
}

TEST_F(StarbasesTest, HopLimitOfTheFarthestOnlyLetsBasesMoveThere) {
  Own(5, 2);
  // Only planets at exactly the largest distance qualify, here planet 5. Moving there from planet
  // 2 is 60 light years, a chance of about 9981.7 in 10000 at this factor, and 19 hops leave ample
  // tries. Once there, the base has nowhere else to go.
  settings.BaseHopsLimit = {100, 100};
  settings.BaseHopsNumber = 20;
  settings.BaseHopsFactor = 32767;
  settings.BindPlanetsToBases = false;
  AssignHomes();
  ChooseBases();
  EXPECT_EQ(players.Bases[1][1], 5);
  EXPECT_EQ(HomeList(1, 4), (std::vector<uint16_t>{2, 3, 4, 5})) << "nothing reordered without binding";
}

TEST_F(StarbasesTest, BindingPutsBasePlanetsFirstAndGivesThemTheFirstTemplates) {
  Own(5, 3);
  // The farthest squared distance is 6400, so the lower bound is 8100 x 6400 / 10000 = 5184;
  // planet 4 with 3600 falls short.
  settings.BaseHopsLimit = {90, 100};  // only planet 5 is far enough
  settings.BaseHopsNumber = 20;
  settings.BaseHopsFactor = 32767;
  templates.HomePlanets[1][1] = 41;
  templates.HomePlanets[2][1] = 42;
  templates.HomePlanets[3][1] = 43;
  templates.HomePlanets[4][1] = 44;
  random.Seed(11);
  RunSetUp();
  const std::vector<uint16_t> bases = BaseList(1, 2);
  // Whichever of the bases on 2 and 3 hops first takes planet 5, and the other then has no free
  // candidate. Sorting by distance puts 5 second either way.
  ASSERT_TRUE(bases == (std::vector<uint16_t>{2, 5}) || bases == (std::vector<uint16_t>{3, 5}))
      << bases[0] << "," << bases[1];
  // The planet the moved base left. It follows the base planets in the home list and so gets the
  // third template, ahead of planet 4.
  const uint16_t other = bases[0] == 2 ? 3 : 2;
  EXPECT_EQ(HomeList(1, 4), (std::vector<uint16_t>{bases[0], 5, other, 4}));
  EXPECT_EQ(data->Planets.At(bases[0]).Mines, 41);
  EXPECT_EQ(data->Planets.At(5).Mines, 42);
  EXPECT_EQ(data->Planets.At(other).Mines, 43);
  EXPECT_EQ(data->Planets.At(4).Mines, 44);
  EXPECT_EQ(Bases(), (std::vector<uint16_t>{1, bases[0], 5}));
}

// Race 1 at planet 1 with four home planets: planet 2 (the base, 10 LY
// away), the farthest at a squared distance of 10001, and one planet exactly
// at a bound of BaseHopsLimit and one a squared light year beyond it. With
// one hop, the base can only move to an eligible planet.
class BaseHopBandTest : public SetupFixture {};

TEST_F(BaseHopBandTest, BandIncludesItsBoundsExactly) {
  struct Case {
    int lo, hi;
    PlacedPlanet at, beyond;  // offsets from the homeworld
  };
  // In the first case planet 4 has a squared distance of 10000, one below a band that is just
  // 10001. In the second it has 2501, one above the upper bound of 2500.
  const Case cases[] = {
      // hi x hi x Dmax / 10000 = Dmax = 10001
      {100, 100, {3, 100, 1}, {4, 100, 0}},
      // floor(2500 x 10001 / 10000) = 2500
      {0, 50, {3, 50, 0}, {4, 50, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "BaseHopsLimit " << c.lo << "," << c.hi);
    SetOnlyPlaying({});
    // The x and y of the case's planets are offsets; this turns them into map positions around the
    // homeworld at (1500, 2000).
    const auto placed = [](uint16_t id, int dx, int dy) {
      return PlacedPlanet{id, static_cast<uint16_t>(1500 + dx), static_cast<uint16_t>(2000 + dy)};
    };
    BuildMap({placed(1, 0, 0), placed(2, 10, 0), placed(c.at.id, c.at.x, c.at.y),
              placed(c.beyond.id, c.beyond.x, c.beyond.y), placed(5, 1, 100)});
    ASSERT_EQ(universe.Distances[1][5], 10001u);
    GiveHomeworld(1, 1);
    settings.OwnedPlanets[1] = 5;
    settings.OwnedBases[1] = 2;
    settings.BaseHopsLimit = {c.lo, c.hi};
    settings.BaseHopsNumber = 2;
    settings.BaseHopsFactor = 32767;
    settings.BindPlanetsToBases = false;
    std::vector<uint16_t> reached;
    for (int32_t seed = 1; seed <= 40; ++seed) {
      players = PlayerPlanets{};
      // Filled by hand instead of by AssignHomes, so that place k holds planet k + 1 in both cases
      // whatever the distances, and the base starts on planet 2.
      for (uint16_t k = 1; k <= 4; ++k) players.Home[1][k] = static_cast<uint16_t>(k + 1);
      random.Seed(seed);
      ChooseBases();
      reached.push_back(players.Bases[1][1]);
    }
    const auto times = [&](uint16_t id) { return std::count(reached.begin(), reached.end(), id); };
    EXPECT_GT(times(c.at.id), 0) << "the planet at the bound is eligible";
    // A single seed could miss an eligible planet by chance; over 40 seeds the planet at the bound
    // must turn up, while one visit to the other is enough to fail.
    EXPECT_EQ(times(c.beyond.id), 0) << "the planet beyond the bound is not";
  }
}

// With three planets to be had for five home places, places 4 and 5 stay 0. The many hops at a
// factor that hardly ever refuses a move give those empty places every chance to be picked.
TEST_F(StarbasesTest, EmptyHomePlanetPlacesNeverReceiveABase) {
  for (uint16_t id : {5, 6, 7}) universe.Present[id] = false;
  Own(6, 3);  // only 2, 3 and 4 can be had
  settings.BaseHopsNumber = 200;
  settings.BaseHopsFactor = 32767;
  for (int32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    players = PlayerPlanets{};
    data->Starbases.Clear();
    for (uint16_t id = 2; id <= 4; ++id) (data->Planets.At(id).Owner = 0);
    random.Seed(seed);
    RunSetUp();
    EXPECT_EQ(Bases().size(), 3u);
    for (int k = 1; k <= 2; ++k) EXPECT_NE(players.Bases[1][k], 0) << k;
    // The zeros must also stay at the end when binding sorts the list, instead of coming forward
    // as if they were near planets.
    EXPECT_EQ(players.Home[1][4], 0);
    EXPECT_EQ(players.Home[1][5], 0);
  }
}

}  // namespace

}  // namespace zenomap
