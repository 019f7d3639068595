// The -n and -d reports on the hand-made universe.
#include <gtest/gtest.h>

#include <string>

#include "gamedata/hostconfig.h"
#include "gamedata/ships.h"
#include "gamedata/starbases.h"
#include "report_universe.h"
#include "reports/player_summaries.h"
#include "settings/zconfig.h"

namespace zenomap {

namespace {

// Race 1: homeworld 12 with a base, a base at 45, planets 7 and 33, two
// ships. Race 2: homeworld 20 without a base, planet 30, one ship. Race 3
// plays and owns nothing; its homeworld 60 belongs to nobody. Race 4 does
// not play, yet owns planet 50 with a base and a ship.
class PlayerSummaries : public ReportUniverse {
 protected:
  void SetUp() override {
    ReportUniverse::SetUp();
    SetAllDefaults(*data);
    data->Starbases.Clear();
    data->Ships.Clear();
    universe.ChosenHomeworld[1] = 12;
    universe.ChosenHomeworld[2] = 20;
    Own(1, {12, 45, 7, 33});
    Own(2, {20, 30});
    Own(4, {50});
    for (uint16_t base : {45, 12, 50}) CreateStarbase(*data, base);
    for (uint32_t owner : {1u, 2u, 4u, 1u}) ASSERT_NE(CreateShip(*data, owner), 0);
  }
  void Own(uint32_t race, std::initializer_list<uint16_t> planets) {
    for (uint16_t planet : planets) data->Planets.At(planet).Owner = race;
  }
  std::string Report(void (*report)(const UniverseUnderConstruction&, const GameData&, const GeneratorSettings&,
                                    MessageSink&)) {
    return SaidBy([&](MessageSink& out) { report(universe, *data, settings, out); });
  }
};

TEST_F(PlayerSummaries, PlanetIdsWithBasesFirstAndTheHomeworldMarked) {
  EXPECT_EQ(Report(PrintPlayerPlanetIds),
            "Players HomeWorlds and HomePlanets IDs :\n"
            "Race  1 :  12BH,  45B,   7,  33\n"
            "Race  2 :  20H,  30\n"
            "Race  3 : \n");
}

// A homeworld without a base that is not the race's first planet still
// leads its list; a race with bases only ends without a separator.
TEST_F(PlayerSummaries, PlanetIdsOrderAndSeparators) {
  universe.ChosenHomeworld[2] = 30;
  data->Planets.At(7).Owner = 3;
  CreateStarbase(*data, 7);
  EXPECT_EQ(Report(PrintPlayerPlanetIds),
            "Players HomeWorlds and HomePlanets IDs :\n"
            "Race  1 :  12BH,  45B,  33\n"
            "Race  2 :  30H,  20\n"
            "Race  3 :   7B\n");
}

TEST_F(PlayerSummaries, CountsBesideTheSettings) {
  settings.FreeShips = true;
  settings.FreeShipsOnBases[1] = true;
  settings.FreeShipsNumber[1] = 2;
  settings.OwnedBases[1] = 3;  // expects 2 x 3 ships
  settings.FreeShipsOnBases[2] = true;
  settings.OwnedBases[2] = 0;  // expects 2 x 1 ships
  settings.FreeShipsNumber[3] = 5;
  EXPECT_EQ(Report(PrintPlayerCounts),
            "Players planets, bases and ships numbers:\n"
            "            Planets       Bases       Ships\n"
            "Race  1 :   4 of   1     2 of   3     2 of   6\n"
            "Race  2 :   2 of   1     0 of   0     1 of   2\n"
            "Race  3 :   0 of   1     0 of   1     0 of   5\n"
            "Total player planets : 6\n"
            "Total player bases   : 2\n"
            "Total player ships   : 3\n");
}

TEST_F(PlayerSummaries, ExpectedShips) {
  const struct {
    const char* what;
    bool freeShips, onBases;
    int32_t number, bases;
    const char* shown;
  } cases[] = {
      {"no free ships", false, true, 2, 3, "0 of   0"},     {"per race", true, false, 4, 3, "0 of   4"},
      {"per base", true, true, 2, 3, "0 of   6"},           {"per base without bases", true, true, 2, 0, "0 of   2"},
      {"modulo 65536", true, true, 40000, 2, "0 of 14464"},
  };
  for (const auto& c : cases) {
    settings.FreeShips = c.freeShips;
    settings.FreeShipsOnBases[3] = c.onBases;
    settings.FreeShipsNumber[3] = c.number;
    settings.OwnedBases[3] = c.bases;
    const std::string report = Report(PrintPlayerCounts);
    const std::size_t line = report.find("Race  3 :");
    ASSERT_NE(line, std::string::npos) << c.what;
    const std::string race3 = report.substr(line, report.find('\n', line) - line);
    EXPECT_EQ(race3.substr(race3.size() - std::string(c.shown).size()), c.shown) << c.what << ": " << race3;
  }
}

}  // namespace

}  // namespace zenomap
